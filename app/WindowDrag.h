#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QMouseEvent;
class QWidget;

namespace orvex {

// Dragging the borderless window by its drag areas (the page backgrounds, the
// engineer page's logo strip and notebook) with any mouse button.
//
// The move starts only once the pointer has really moved, so clicks and
// double clicks on a drag area still reach it: the engineer unlock gesture is
// a double click on the logo strip, and a window manager's move started on
// the press would swallow it. A left-button drag is handed to the window
// manager (snapping, edges); any other button is followed here, because a
// window manager ends its move on the left button's release only, which
// would leave the window stuck to the pointer. Either way the move ends with
// the release of the button that started it.
class WindowDrag : public QObject {
    Q_OBJECT

public:
    // How far (in pixels) the pointer must move from the press before the
    // window moves.
    static constexpr int kThreshold = 4;

    explicit WindowDrag(QWidget* window, QObject* parent = nullptr);

    // Presses on area (not on its children) may drag the window.
    void AddArea(QWidget* area);

    // Hands a move to the window manager; false when the platform cannot,
    // and the window is then followed here. Tests replace it.
    void SetSystemMove(std::function<bool()> systemMove) { m_systemMove = std::move(systemMove); }

    // A button is held on a drag area (the move may not have started yet).
    bool Tracking() const { return m_button != Qt::NoButton; }
    // The window follows the pointer here.
    bool Following() const { return m_following; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(const QMouseEvent* event);
    void Move(const QMouseEvent* event);
    void Stop();

    QWidget* m_window;
    std::function<bool()> m_systemMove;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressGlobal;
    QPoint m_windowAtPress;
    bool m_following = false;
};

}  // namespace orvex
