#pragma once

#include <QPoint>
#include <QString>

struct _XDisplay;

namespace orvex::testing {

// Keys and clicks sent to the X server with the XTest extension, through a
// connection of its own: what a keyboard and a mouse would do.
class XServerInput {
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    bool Ready() const { return m_display != nullptr; }

    // A key by its keysym name ("Control_L", "c"): pressed or released.
    void Key(const QString& keysym, bool down);
    // Pressed and released.
    void Tap(const QString& keysym);
    // The pointer to a global position, then button 1..9 pressed and released.
    void Click(const QPoint& global, int button);

private:
    void Sync();

    _XDisplay* m_display = nullptr;
};

}  // namespace orvex::testing
