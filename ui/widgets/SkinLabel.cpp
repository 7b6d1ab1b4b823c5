#include "ui/widgets/SkinLabel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>

#include "ui/widgets/CaptionDrawing.h"
#include "ui/widgets/CaptionsDrawnAhead.h"

namespace orvex {
namespace {

// The one document that lays out the caption being drawn, shared by the
// skin labels of the main thread.
QTextDocument& SharedCaptionDocument()
{
    static QPointer<QTextDocument> document;
    if (!document) {
        document = new QTextDocument(QCoreApplication::instance());
        document->setUndoRedoEnabled(false);
        // No margin around the text, kept through every new text.
        document->setDocumentMargin(0);
    }
    return *document;
}

}  // namespace

SkinLabel::SkinLabel(const QString& objectName, QWidget* parent)
    : SkinControl(objectName, parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

bool SkinLabel::event(QEvent* event)
{
    // Qt's label would make its text document when it is polished; the
    // caption is drawn without it.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return SkinControl::event(event);
}

void SkinLabel::PaintContent(QPaintEvent* event)
{
    // A label that takes no focus is drawn by Qt's label, which has no
    // document for it either; its caption may have been drawn ahead.
    const bool ownCaption = focusPolicy() != Qt::NoFocus;
    if (!ownCaption && !CaptionsAreDrawnAhead()) {
        SkinControl::PaintContent(event);
        return;
    }
    const std::optional<Caption> caption = CaptionOf(*this);
    if (caption) {
        if (const std::optional<QImage> drawn = TakeCaptionDrawnAhead(*this, *caption)) {
            QPainter painter(this);
            painter.drawImage(0, 0, *drawn);
            return;
        }
    }
    if (!ownCaption || !caption) {
        SkinControl::PaintContent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    DrawCaption(painter, *caption, SharedCaptionDocument());
}

void SkinLabel::enterEvent(QEnterEvent* event)
{
    Q_EMIT entered();
    SkinControl::enterEvent(event);
}

void SkinLabel::leaveEvent(QEvent* event)
{
    Q_EMIT left();
    SkinControl::leaveEvent(event);
}

void SetLabelText(QLabel* label, const QString& text)
{
    if (!label || label->text() == text)
        return;
    if (!qobject_cast<SkinLabel*>(label)) {
        label->setText(text);
        return;
    }
    // Qt's label makes a text document for the text of a label that takes
    // the focus; a skin label draws it without one.
    const Qt::FocusPolicy policy = label->focusPolicy();
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(text);
    label->setFocusPolicy(policy);
}

}  // namespace orvex
