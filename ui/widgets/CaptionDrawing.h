#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QPainter;
class QTextDocument;

namespace orvex {

// Everything a label's caption looks like, taken from the label, so that the
// caption can be drawn without the label: onto a picture of the label's
// size, on another thread, and matched to the label later.
struct Caption {
    // How the text is laid out: as a focusable label's text document (a
    // skin label that takes the focus draws it so itself), or as Qt's label
    // draws the text of a label without the focus.
    enum class Layout { Document, Plain };

    Layout layout = Layout::Plain;
    QString text;
    QFont font;
    QColor colour;
    QSize size;    // the label's
    QRect area;    // where the text goes in the label
    int flags = 0; // the text flags (Plain)
    Qt::Alignment alignment;  // Document
    bool wordWrap = false;    // Document
    int dpiX = 0;  // the label's logical resolution
    int dpiY = 0;

    friend bool operator==(const Caption&, const Caption&) = default;
};

// The caption a label shows as the skin label draws it: as a document for a
// label that takes the focus, else as Qt's label draws it. None when the
// label draws no text (empty, a picture), or draws it in a way that cannot
// be repeated away from it: a plain caption of a disabled label (the style
// etches it), behind a buddy's mnemonic, indented, framed, styled by a
// style sheet, on a high-resolution screen, or in a patterned colour.
std::optional<Caption> CaptionOf(const QLabel& label);

// Draws a caption with a painter set up on its label, or on a picture of
// the label's size. A Document caption is laid out with document, which is
// set up anew for it and may be shared by the captions drawn in turn.
void DrawCaption(QPainter& painter, const Caption& caption, QTextDocument& document);

// The caption alone on a transparent picture of its label's size and
// resolution, as it lies over what is under the label; any thread may draw
// one. A null picture when the resolution cannot be matched.
QImage CaptionPicture(const Caption& caption, QTextDocument& document);

// The caption with a font of its own, equal to its label's but sharing no
// state with it, for another thread to draw it; none when such a copy is not
// equal to the label's font.
std::optional<Caption> DetachedCaption(const Caption& caption);

}  // namespace orvex
