#include "app/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace orvex {

WindowDrag::WindowDrag(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    m_systemMove = [this] {
        QWindow* handle = m_window->windowHandle();
        return handle && handle->startSystemMove();
    };
}

void WindowDrag::AddArea(QWidget* area)
{
    if (area)
        area->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // The area's own handlers still see every event: a press still closes
    // the menus, a double click still counts for the unlock gesture.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        Move(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == m_button)
            Stop();
        break;
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        Stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowDrag::Press(const QMouseEvent* event)
{
    // A second button pressed during a drag does not take it over; a press
    // without the drag's button means its release went elsewhere.
    if (m_button != Qt::NoButton && (event->buttons() & m_button))
        return;
    m_button = event->button();
    m_pressGlobal = event->globalPosition().toPoint();
    m_windowAtPress = m_window->pos();
    m_following = false;
}

void WindowDrag::Move(const QMouseEvent* event)
{
    if (m_button == Qt::NoButton)
        return;
    // The release can get lost (a grab taken elsewhere): the drag ends with
    // the button, not with the next click.
    if (!(event->buttons() & m_button)) {
        Stop();
        return;
    }
    const QPoint moved = event->globalPosition().toPoint() - m_pressGlobal;
    if (!m_following) {
        if (moved.manhattanLength() < kThreshold)
            return;
        if (m_button == Qt::LeftButton && m_systemMove()) {
            // The window manager has the pointer now and ends the move on
            // the release; this side sees no more of it.
            Stop();
            return;
        }
        m_following = true;
    }
    m_window->move(m_windowAtPress + moved);
}

void WindowDrag::Stop()
{
    m_button = Qt::NoButton;
    m_following = false;
}

}  // namespace orvex
