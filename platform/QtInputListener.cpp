#include "platform/QtInputListener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/EvdevVirtualKeys.h"
#include "platform/QtVirtualKeys.h"

namespace orvex {
namespace {

struct ButtonRow {
    Qt::MouseButton qtButton;
    RecordedButton button;
};

// Buttons 1 .. 5: XBUTTON1 (Qt's BackButton) is "Backward", XBUTTON2 "Forward".
constexpr ButtonRow kButtons[] = {
    {Qt::LeftButton, RecordedButton::Left},       {Qt::RightButton, RecordedButton::Right},
    {Qt::MiddleButton, RecordedButton::Middle},   {Qt::BackButton, RecordedButton::Backward},
    {Qt::ForwardButton, RecordedButton::Forward},
};

// The platforms whose native scan code is the X key code of the key's place.
bool NativeCodesAreXKeyCodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

QtInputListener::QtInputListener(bool report, QObject* parent)
    : InputListener(parent)
    , m_report(report)
{
}

QtInputListener::~QtInputListener()
{
    SetEnabled(false);
}

void QtInputListener::SetEnabled(bool on)
{
    if (on == m_enabled || !QCoreApplication::instance())
        return;
    m_enabled = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

int QtInputListener::VirtualKeyOf(const QKeyEvent& event)
{
    int virtualKey = 0;
    if (NativeCodesAreXKeyCodes())
        virtualKey = VirtualKeyForXKeyCode(int(event.nativeScanCode()));
    if (virtualKey == 0)
        virtualKey = VirtualKeyForEvent(event);
    return GenericVirtualKey(virtualKey);
}

bool QtInputListener::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool button = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
    // Input reaches a window first and then goes on to its widgets: taking it
    // at the window hears every event once.
    if ((!key && !button) || !qobject_cast<QWindow*>(watched))
        return false;

    if (key) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        // The keyboard's repeat may come as release-press pairs; only the
        // presses are told, as repeats.
        const bool repeatRelease = type == QEvent::KeyRelease && keyEvent->isAutoRepeat();
        if (m_report && !repeatRelease) {
            if (const int virtualKey = VirtualKeyOf(*keyEvent))
                Q_EMIT input(RecorderInput::Key(type == QEvent::KeyPress, virtualKey, qint64(keyEvent->timestamp()),
                                                keyEvent->isAutoRepeat()));
        }
        return true;
    }

    // Clicks go on to the window: Stop must stay clickable.
    if (m_report) {
        const auto* mouseEvent = static_cast<const QMouseEvent*>(event);
        for (const ButtonRow& row : kButtons) {
            if (row.qtButton == mouseEvent->button())
                Q_EMIT input(RecorderInput::Button(type == QEvent::MouseButtonPress, row.button,
                                                   qint64(mouseEvent->timestamp())));
        }
    }
    return false;
}

}  // namespace orvex
