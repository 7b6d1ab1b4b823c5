#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

#include "keys/KeyTestCountdown.h"

class QAbstractButton;

namespace orvex {

class DeviceController;
class KeyPoller;
class MainWindow;

// The engineer page's key test (btn_TestKeys): the mouse is told a
// transaction begins, the key-state poller runs on its own thread and every
// pressed button blinks in the Mode A row (btn_Key101 .. btn_Key109); the
// test button counts down once a second (TestTimer) and the test ends after
// six quiet ticks in a row with SystemReloadCmd and EndCmd. Meanwhile the
// supervision timer DevTimer is off and no other flow starts. The device
// work runs on the device thread, never on the window's.
class KeyTestController : public QObject {
    Q_OBJECT

public:
    KeyTestController(MainWindow& window, DeviceController& device, QObject* parent = nullptr);
    ~KeyTestController() override;

    // btn_TestKeysClick; nothing happens while a test or another flow runs.
    void btn_TestKeysClick();
    // TestTimerTimer: one tick of the countdown (tests drive it directly).
    void TestTimerTimer();

    bool Running() const { return m_running; }
    QTimer& TestTimer() { return m_testTimer; }

Q_SIGNALS:
    // A button of the Mode A row (1..9) was hidden or shown by the blinking.
    void blinked(int button, bool visible);
    // The test ended: the mouse got SystemReloadCmd and EndCmd, DevTimer runs.
    void testEnded();

private:
    void Finish();
    void ShowBlink(int button, bool visible);
    void SetRowButtonVisible(int button, bool visible);
    QAbstractButton* TestButton() const;

    MainWindow& m_window;
    DeviceController& m_device;
    std::unique_ptr<KeyPoller> m_poller;
    QTimer m_testTimer;
    KeyTestCountdown m_countdown;
    QString m_caption;
    int m_captionMinimumWidth = 0;
    // Set by the poller's thread when a key was pressed; read by each tick.
    std::atomic<bool> m_keyHit{false};
    bool m_running = false;
    bool m_finishing = false;
};

}  // namespace orvex
