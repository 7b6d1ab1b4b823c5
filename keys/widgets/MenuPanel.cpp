/*
 * Draws one cascading menu panel. Its entries are child widgets, and the panel reads their
 * geometry to place separators, the hover and open-submenu marks and a three-line frame. The
 * marked entries are held as QPointer, so a deleted entry reads as null. Both marks are cleared on
 * hide, so a reopened menu starts unmarked.
 */
#include "keys/widgets/MenuPanel.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace orvex {
namespace {

// The skin's electric cyan, and its deep shade for the frame and the mark of
// an open submenu.
const QColor kAccent(0x19, 0xE3, 0xFF);
const QColor kAccentDeep(0x00, 0x78, 0x8C);
const QColor kAccentDark(0x00, 0x46, 0x54);
const QColor kSeparator(255, 255, 255, 20);

}  // namespace

// Blur 18 and offset 4 pixels down give a soft shadow below the menu; setGraphicsEffect makes the
// menu own the effect.
void CastMenuShadow(QWidget* menu)
{
    auto* shadow = new QGraphicsDropShadowEffect(menu);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 170));
    menu->setGraphicsEffect(shadow);
}

MenuPanel::MenuPanel(const QString& objectName, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    // Qt fills the palette background before paintEvent runs, so paintEvent only draws on top of
    // it.
    setAutoFillBackground(true);
    CastMenuShadow(this);
}

void MenuPanel::SetHighlighted(QWidget* entry)
{
    // Setting the same entry again causes no repaint.
    if (m_highlighted == entry)
        return;
    m_highlighted = entry;
    update();
}

void MenuPanel::SetOpened(QWidget* entry)
{
    if (m_opened == entry)
        return;
    m_opened = entry;
    update();
}

void MenuPanel::SetHoverBackground(const QColor& colour)
{
    m_hoverBackground = colour;
    update();
}

void MenuPanel::hideEvent(QHideEvent* event)
{
    m_highlighted = nullptr;
    m_opened = nullptr;
    QFrame::hideEvent(event);
}

void MenuPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With a one-pixel pen, drawRect covers width+1 pixels, so on a 200-pixel-wide panel the outer
    // rectangle spans pixels 0..199.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = rect().adjusted(2, 2, -2, -2);

    // Lines between the entries (the arrows are not entries).
    painter.setPen(kSeparator);
    for (const QObject* child : children()) {
        const auto* entry = qobject_cast<const QWidget*>(child);
        // Non-widget children and the ST_ arrows get no separator.
        if (!entry || entry->objectName().startsWith(QLatin1String("ST_")))
            continue;
        const int y = entry->geometry().bottom() + 1;
        // A line sits one pixel below its entry and is left out near the frame: with inner bottom
        // 97, an entry ending at 95 gives y 96, which is not below 95.
        if (y < inner.bottom() - 2)
            painter.drawLine(inner.left() + 6, y, inner.right() - 6, y);
    }

    const auto mark = [&](const QWidget* entry, const QColor& fill) {
        // Clipped to the inner area, so a mark never covers the frame.
        const QRect row = entry->geometry().intersected(inner);
        painter.fillRect(row, fill);
        painter.fillRect(QRect(row.left(), row.top(), 3, row.height()), kAccent);
    };
    // The highlight is painted last and wins when one entry is both opened and hovered.
    if (m_opened && m_opened != m_highlighted)
        mark(m_opened, kAccentDark);
    if (m_highlighted)
        mark(m_highlighted, m_hoverBackground);

    // The frame: the layout's border colour outside, the accent inside, and a
    // bright accent edge along the top.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(outer);
    painter.setPen(kAccentDeep);
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    // The top accent edge is drawn over the frame lines.
    painter.fillRect(QRect(1, 1, width() - 2, 1), kAccent);
}

}  // namespace orvex
