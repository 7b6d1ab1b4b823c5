/*
 * Holds back a window close while a transfer runs, then closes the window once the transfer has
 * ended and any message box it left has been dismissed.
 */
#include "app/CloseAfterTransfer.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace orvex {

CloseAfterTransfer::CloseAfterTransfer(QWidget* window, std::function<bool()> busy, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_busy(std::move(busy))
{
    window->installEventFilter(this);
}

bool CloseAfterTransfer::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the close from reaching the window; m_pending remembers the request.
    if (watched == m_window && event->type() == QEvent::Close && m_busy()) {
        event->ignore();
        m_pending = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CloseAfterTransfer::TransferEnded()
{
    if (m_pending)
        // After the transfer's own handlers have run (they may show a message).
        QTimer::singleShot(0, this, &CloseAfterTransfer::CloseWhenReady);
}

void CloseAfterTransfer::CloseWhenReady()
{
    // A new transfer may have begun before this queued call ran; TransferEnded will call again
    // when it ends.
    if (!m_pending || m_busy())
        return;
    for (QMessageBox* box : m_window->findChildren<QMessageBox*>()) {
        if (box->isVisible()) {
            // Queued, so the check runs after the box has gone; it then looks for another visible
            // box before closing.
            connect(box, &QDialog::finished, this, &CloseAfterTransfer::CloseWhenReady, Qt::QueuedConnection);
            return;
        }
    }
    m_pending = false;
    m_window->close();
}

}  // namespace orvex
