/*
 * Drives the engineer page's key test. A click takes the device controller's hold, stops DevTimer,
 * and starts BeginCmd and the key poller on the device thread. Each one-second tick passes to the
 * countdown whether a key was hit, and shows the countdown's caption. When the countdown finishes,
 * the poller stops and the transaction ends on the device thread; only after that does the window
 * restore its row and button, release the hold and restart DevTimer.
 */
#include "app/KeyTestController.h"

#include <QAbstractButton>

#include "app/DeviceController.h"
#include "app/DeviceThread.h"
#include "app/MainWindow.h"
#include "app/WindowController.h"
#include "device/KeyPoller.h"
#include "device/Transaction.h"
#include "perf/widgets/EngineerPage.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

constexpr int kTestTickMs = 1000;

}  // namespace

KeyTestController::KeyTestController(MainWindow& window, DeviceController& device, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_device(device)
{
    m_testTimer.setObjectName(QStringLiteral("TestTimer"));
    m_testTimer.setInterval(kTestTickMs);
    connect(&m_testTimer, &QTimer::timeout, this, &KeyTestController::TestTimerTimer);
    connect(window.Engineer(), &EngineerPage::testKeysClicked, this, &KeyTestController::btn_TestKeysClick);
}

KeyTestController::~KeyTestController()
{
    // The poller's thread ends before the window it reports to.
    if (m_poller)
        m_poller->StopKeyPoller();
}

QAbstractButton* KeyTestController::TestButton() const
{
    return FindControl<QAbstractButton>(m_window.Engineer(), QStringLiteral("btn_TestKeys"));
}

void KeyTestController::btn_TestKeysClick()
{
    // The click does nothing if a test is already running or if HoldForKeyTest(true) refuses the
    // hold.
    if (m_running || !m_device.HoldForKeyTest(true))
        return;
    m_running = true;
    m_finishing = false;
    m_device.Controller().HideAllMenus();
    // Supervision stays off for the whole test; DevTimer is restarted only in Finish's completion.
    m_device.DevTimer().stop();
    if (QAbstractButton* button = TestButton()) {
        m_caption = button->text();
        // The countdown is shorter than the caption; the button keeps its
        // width so that its neighbours stay where they are.
        m_captionMinimumWidth = button->minimumWidth();
        button->setMinimumWidth(button->width());
        button->setEnabled(false);
    }
    m_countdown.Reset();
    m_keyHit = false;
    // The poller is made on the first test and kept for later ones.
    if (!m_poller)
        m_poller = std::make_unique<KeyPoller>(m_device.Backend().Link(), m_device.DeviceClock());

    // The poller reports on its own thread; the window shows it on its own.
    QPointer<KeyTestController> self(this);
    KeyPollerCallbacks callbacks;
    callbacks.onBlink = [self](int button, bool visible) {
        // The QPointer is checked twice: once on the poller's thread before queuing, and again on
        // the window's thread, because the controller may end in between.
        if (self)
            QMetaObject::invokeMethod(self, [self, button, visible] {
                if (self)
                    self->ShowBlink(button, visible);
            }, Qt::QueuedConnection);
    };
    callbacks.onHit = [this](bool hit) {
        if (hit)
            m_keyHit = true;
    };
    DeviceLink* link = &m_device.Backend().Link();
    KeyPoller* poller = m_poller.get();
    // BeginCmd is sent, then the poller is started, in that order on the device thread; the
    // returned result is ignored.
    m_device.Thread().Run<bool>(
        [link, poller, callbacks = std::move(callbacks)] {
            const bool begun = link->SendCommand(CommandCode::BeginCmd);
            poller->StartKeyPoller(callbacks);
            return begun;
        },
        [](bool) {});
    m_testTimer.start();
}

void KeyTestController::SetRowButtonVisible(int button, bool visible)
{
    if (auto* key = FindControl<QWidget>(m_window.Engineer(), QStringLiteral("btn_Key%1").arg(100 + button)))
        key->setVisible(visible);
}

void KeyTestController::ShowBlink(int button, bool visible)
{
    SetRowButtonVisible(button, visible);
    Q_EMIT blinked(button, visible);
}

void KeyTestController::TestTimerTimer()
{
    // Ticks that arrive outside a test, or while Finish waits for the device thread, change
    // nothing.
    if (!m_running || m_finishing)
        return;
    // A key pressed since the last tick, or one blinking right now.
    const bool hit = m_keyHit.exchange(false) || (m_poller && m_poller->KeyTestHit());
    // exchange clears the flag, so one press counts for one tick only, unless a key is still
    // blinking when the next tick comes.
    const KeyTestCountdown::Tick tick = m_countdown.OnTick(hit);
    QAbstractButton* button = TestButton();
    if (button)
        button->setText(tick.caption.isEmpty() ? m_caption : tick.caption);
    // After the last tick, m_finishing keeps further ticks out until the device thread reports
    // that the poller has stopped.
    if (tick.finished)
        Finish();
}

void KeyTestController::Finish()
{
    m_finishing = true;
    m_testTimer.stop();
    if (QAbstractButton* button = TestButton()) {
        button->setEnabled(true);
        button->setText(m_caption);
        button->setMinimumWidth(m_captionMinimumWidth);
    }
    DeviceLink* link = &m_device.Backend().Link();
    KeyPoller* poller = m_poller.get();
    // Stopping waits for a blink under way; that wait and the two commands
    // belong to the device thread.
    m_device.Thread().Run<bool>(
        [link, poller] {
            poller->StopKeyPoller();
            EndTransaction(*link);
            return true;
        },
        [this](bool) {
            // Every button of the row is shown again, whatever state the last blink left it in.
            for (int k = 1; k <= EngineerPage::kButtonsPerRow; ++k)
                SetRowButtonVisible(k, true);
            m_running = false;
            m_finishing = false;
            m_device.HoldForKeyTest(false);
            m_device.DevTimer().start();
            Q_EMIT testEnded();
        });
}

}  // namespace orvex
