#include "app/DeferredStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace orvex {
namespace {

// Events by which the user reaches the window (or the desktop tells of the
// pointer entering it): the deferred parts must exist before any of them is
// delivered.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Sees every event of the application, and runs the deferred start before
// the first input is delivered.
class DeferredStart::InputGuard : public QObject {
public:
    explicit InputGuard(DeferredStart& start)
        : QObject(&start)
        , m_start(start)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputGuard() override { Release(); }

    void Release()
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsInput(event->type()))
            m_start.RunNow();
        return QObject::eventFilter(watched, event);
    }

private:
    DeferredStart& m_start;
};

DeferredStart::DeferredStart(QWidget& window, std::function<void()> finish, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_inputGuard(new InputGuard(*this))
    , m_finish(std::move(finish))
{
    m_latest.setSingleShot(true);
    m_latest.setInterval(kLatestMs);
    connect(&m_latest, &QTimer::timeout, this, &DeferredStart::RunNow);
    m_latest.start();
    // The first paint; a probe timing the first frame, installed on the
    // window after this, sees it first.
    m_window.installEventFilter(this);
}

DeferredStart::~DeferredStart()
{
    m_window.removeEventFilter(this);
}

void DeferredStart::RunNow()
{
    if (m_done)
        return;
    m_done = true;
    m_latest.stop();
    m_inputGuard->Release();
    m_window.removeEventFilter(this);
    m_finish();
}

bool DeferredStart::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_done && event->type() == QEvent::Paint && watched == &m_window && !m_painted) {
        m_painted = true;
        // After this frame was painted and put on the screen.
        QTimer::singleShot(0, this, &DeferredStart::RunNow);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvex
