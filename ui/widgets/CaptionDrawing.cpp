#include "ui/widgets/CaptionDrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace orvex {
namespace {

constexpr qreal kMetresPerInch = 0.0254;

// As Qt's focusable label colours its text: the label's text colour, or
// its foreground's while it is enabled.
QColor DocumentColour(const QLabel& label)
{
    const QPalette& palette = label.palette();
    if (label.foregroundRole() != QPalette::Text && label.isEnabled())
        return palette.color(label.foregroundRole());
    return palette.color(QPalette::Text);
}

// The text of a label without the focus, as Qt's label draws it: in its
// contents less its margin, with its alignment made absolute for the text's
// direction (tabs expanded, words wrapped if it wraps them), coloured by its
// foreground. None where Qt's label or its style would draw more than that.
std::optional<Caption> PlainCaptionOf(const QLabel& label)
{
    if (!label.isEnabled() || label.buddy() || label.indent() > 0)
        return std::nullopt;
    const QBrush& brush = label.palette().brush(label.foregroundRole());
    if (brush.style() != Qt::SolidPattern)
        return std::nullopt;
    const Qt::LayoutDirection direction =
        label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(
        direction, Qt::Alignment(QFlag(int(label.alignment()) | Qt::TextExpandTabs |
                                       (label.wordWrap() ? int(Qt::TextWordWrap) : 0))));
    Caption caption;
    caption.layout = Caption::Layout::Plain;
    caption.colour = brush.color();
    caption.flags = int(alignment) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    return caption;
}

}  // namespace

std::optional<Caption> CaptionOf(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return std::nullopt;
    std::optional<Caption> caption;
    if (label.focusPolicy() != Qt::NoFocus) {
        caption.emplace();
        caption->layout = Caption::Layout::Document;
        caption->colour = DocumentColour(label);
        caption->alignment = label.alignment();
        caption->wordWrap = label.wordWrap();
    } else {
        caption = PlainCaptionOf(label);
        if (!caption)
            return std::nullopt;
    }
    const int margin = label.margin();
    caption->text = label.text();
    caption->font = label.font();
    caption->size = label.size();
    caption->area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    caption->dpiX = label.logicalDpiX();
    caption->dpiY = label.logicalDpiY();
    return caption;
}

void DrawCaption(QPainter& painter, const Caption& caption, QTextDocument& document)
{
    if (caption.layout == Caption::Layout::Plain) {
        painter.setFont(caption.font);
        painter.setPen(caption.colour);
        painter.drawText(caption.area, caption.flags, caption.text);
        return;
    }

    // Set up in the order Qt's label sets up the document of a focusable
    // label: the font, the alignment, as wide as the label's contents, and
    // the text last, so that it is laid out once, with everything else set.
    document.setDefaultFont(caption.font);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(caption.alignment);
    option.setWrapMode(caption.wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(caption.area.width());
    document.setPlainText(caption.text);

    // Where Qt's label puts it: centred (or put at the bottom) by the
    // document's height, on whole pixels.
    const QRect& area = caption.area;
    const qreal height = document.documentLayout()->documentSize().height();
    qreal top = 0;
    if (caption.alignment & Qt::AlignVCenter)
        top = qMax((area.height() - height) / 2, qreal(0));
    else if (caption.alignment & Qt::AlignBottom)
        top = qMax(area.height() - height, qreal(0));
    const QRectF placed = QRectF(area.x(), area.y() + top, area.width(), area.height()).toAlignedRect();

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, caption.colour);
    painter.save();
    painter.translate(placed.topLeft());
    painter.setClipRect(placed.translated(-placed.x(), -placed.y()));
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

QImage CaptionPicture(const Caption& caption, QTextDocument& document)
{
    QImage picture(caption.size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    picture.setDotsPerMeterX(qRound(caption.dpiX / kMetresPerInch));
    picture.setDotsPerMeterY(qRound(caption.dpiY / kMetresPerInch));
    if (picture.logicalDpiX() != caption.dpiX || picture.logicalDpiY() != caption.dpiY)
        return {};
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawCaption(painter, caption, document);
    return picture;
}

std::optional<Caption> DetachedCaption(const Caption& caption)
{
    // A font made from its description has state of its own; the label's
    // font keeps the engines Qt loaded for it on the label's thread.
    QFont font(caption.font.family(), -1);
    if (!font.fromString(caption.font.toString()))
        return std::nullopt;
    font.setFamilies(caption.font.families());
    font.setHintingPreference(caption.font.hintingPreference());
    font.setKerning(caption.font.kerning());
    if (!(font == caption.font))
        return std::nullopt;
    Caption detached = caption;
    detached.font = font;
    return detached;
}

}  // namespace orvex
