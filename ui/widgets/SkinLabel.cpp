#include "ui/widgets/SkinLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>

namespace orvex {
namespace {

// The one document that lays out the caption being drawn, set up in the
// order Qt's label sets up the document of a focusable label: the label's
// font, its text, its alignment, no margin, as wide as the label.
QTextDocument& CaptionDocument(const QLabel& label, qreal width)
{
    static QPointer<QTextDocument> document;
    if (!document) {
        document = new QTextDocument(QCoreApplication::instance());
        document->setUndoRedoEnabled(false);
        // No margin around the text, kept through every new text.
        document->setDocumentMargin(0);
    }
    document->setDefaultFont(label.font());
    QTextOption option = document->defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document->setDefaultTextOption(option);
    document->setTextWidth(width);
    // The text last: it is laid out once, with everything else set.
    document->setPlainText(label.text());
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
    // document for it either.
    if (focusPolicy() == Qt::NoFocus || !pixmap().isNull() || text().isEmpty()) {
        SkinControl::PaintContent(event);
        return;
    }
    // Where Qt's label puts a text document: in the contents less the
    // margin, centred (or put at the bottom) by the document's height, on
    // whole pixels.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextDocument& document = CaptionDocument(*this, area.width());
    const qreal height = document.documentLayout()->documentSize().height();
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = qMax((area.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = qMax(area.height() - height, qreal(0));
    const QRectF placed = QRectF(area.x(), area.y() + top, area.width(), area.height()).toAlignedRect();

    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.translate(placed.topLeft());
    painter.setClipRect(placed.translated(-placed.x(), -placed.y()));
    document.documentLayout()->draw(&painter, context);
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
