#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace orvex {

// Runs the rest of the window's start (the parts the first frame does not
// show) once, right after the window's first frame: on the turn of the event
// loop after the window first painted, so the frame reaches the screen
// first. Input reaching the application before then runs it at once, before
// the input is delivered, so no click or key ever finds those parts missing;
// and it runs at the latest after kLatestMs, should the window never be
// painted (started minimised), well before the first device supervision.
class DeferredStart : public QObject {
    Q_OBJECT

public:
    static constexpr int kLatestMs = 1000;

    DeferredStart(QWidget& window, std::function<void()> finish, QObject* parent = nullptr);
    ~DeferredStart() override;

    // Runs it now, unless it ran.
    void RunNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class InputGuard;

    QWidget& m_window;
    InputGuard* m_inputGuard;
    std::function<void()> m_finish;
    QTimer m_latest;
    bool m_painted = false;
    bool m_done = false;
};

}  // namespace orvex
