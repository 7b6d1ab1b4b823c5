/*
 * Feeds synthetic presses, moves and releases straight to drag areas of the window and checks how
 * controller->Drag() handles them. The window manager's move is replaced by a stub that counts
 * calls. A left drag past WindowDrag::kThreshold is handed to that stub once and not followed
 * further, while a smaller jitter or a double click stays a click. Right and middle drags move the
 * window here until their release, and a press without the tracked button ends a drag whose
 * release was lost. When the stub reports failure, a left drag is followed here instead.
 */
#include <QDialog>
#include <QMouseEvent>

#include "WindowFixture.h"
#include "app/WindowDrag.h"

namespace orvex::testing {
namespace {

// The window on a drag area: a press, moves and releases at screen positions.
class WindowDragTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The base set-up runs first. The window manager's move is then replaced by a stub that
        // counts calls and returns systemMoveWorks, so no real window manager is asked.
        controller->Drag().SetSystemMove([this] {
            ++systemMoves;
            return systemMoveWorks;
        });
    }

    static void Send(QWidget* area, QEvent::Type type, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons held)
    {
        // The local position is worked out from the global one, and sendEvent delivers at once, so
        // each helper's effect is visible when it returns.
        QMouseEvent event(type, area->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }
    static void Press(QWidget* area, QPoint global, Qt::MouseButton button)
    {
        Send(area, QEvent::MouseButtonPress, global, button, button);
    }
    static void MoveHeld(QWidget* area, QPoint global, Qt::MouseButtons held)
    {
        Send(area, QEvent::MouseMove, global, Qt::NoButton, held);
    }
    static void Release(QWidget* area, QPoint global, Qt::MouseButton button)
    {
        // A release lists no button as still held.
        Send(area, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
    }

    int systemMoves = 0;
    bool systemMoveWorks = true;
};

TEST_F(WindowDragTest, DoubleClicksOnTheLogoStripReachTheUnlockGesture)
{
    window->ShowOnlyPage(6);
    QWidget* logo = Find<QWidget>(QStringLiteral("Img_Logo4"));
    const QPoint before = window->pos();
    for (int i = 0; i < 5; ++i)
        QTest::mouseDClick(logo, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    auto* prompt = window->findChild<QDialog*>(QStringLiteral("dlgPass"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(systemMoves, 0);
    EXPECT_EQ(window->pos(), before);
    // Closes the prompt so that it does not outlive the test.
    prompt->reject();
}

TEST_F(WindowDragTest, AJitterBelowTheThresholdIsAClickNotAMove)
{
    window->ShowOnlyPage(6);
    QWidget* logo = Find<QWidget>(QStringLiteral("Img_Logo4"));
    const QPoint start = logo->mapToGlobal(QPoint(200, 20));
    const QPoint before = window->pos();
    Press(logo, start, Qt::LeftButton);
    // The test relies on a (2, 1) shift lying under WindowDrag::kThreshold.
    MoveHeld(logo, start + QPoint(2, 1), Qt::LeftButton);
    Release(logo, start + QPoint(2, 1), Qt::LeftButton);
    EXPECT_EQ(systemMoves, 0);
    EXPECT_EQ(window->pos(), before);
    EXPECT_FALSE(controller->Drag().Tracking());
}

TEST_F(WindowDragTest, ALeftDragIsHandedToTheWindowManagerOnceThePointerMoved)
{
    for (const char* area : {"Img_Base_1", "Img_Logo4", "Pg_Parameter"}) {
        window->ShowOnlyPage(QLatin1String(area) == QLatin1String("Img_Base_1") ? 1 : 6);
        systemMoves = 0;
        QWidget* widget = Find<QWidget>(QLatin1String(area));
        const QPoint start = widget->mapToGlobal(QPoint(300, 5));
        Press(widget, start, Qt::LeftButton);
        EXPECT_EQ(systemMoves, 0) << area;
        // Two pixels past the threshold, the drag is handed over exactly once.
        MoveHeld(widget, start + QPoint(WindowDrag::kThreshold + 2, 0), Qt::LeftButton);
        EXPECT_EQ(systemMoves, 1) << area;
        // The window manager has it now: later moves are not followed here.
        const QPoint handedOver = window->pos();
        MoveHeld(widget, start + QPoint(40, 40), Qt::LeftButton);
        EXPECT_EQ(window->pos(), handedOver) << area;
        EXPECT_FALSE(controller->Drag().Tracking()) << area;
    }
}

TEST_F(WindowDragTest, AnyOtherButtonDragsUntilItsReleaseAndNoFurther)
{
    QWidget* background = Find<QWidget>(QStringLiteral("Img_Base_1"));
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const QPoint before = window->pos();
        const QPoint start = background->mapToGlobal(QPoint(200, 300));
        Press(background, start, button);
        MoveHeld(background, start + QPoint(30, 20), button);
        // Right and middle drags move the window by the pointer's own offset.
        EXPECT_EQ(window->pos(), before + QPoint(30, 20));
        EXPECT_TRUE(controller->Drag().Following());
        Release(background, start + QPoint(30, 20), button);
        // After the release the window stays where it is, however the pointer moves.
        MoveHeld(background, start + QPoint(90, 90), Qt::NoButton);
        EXPECT_EQ(window->pos(), before + QPoint(30, 20));
        EXPECT_FALSE(controller->Drag().Tracking());
    }
    EXPECT_EQ(systemMoves, 0);
}

TEST_F(WindowDragTest, ALostReleaseEndsTheDragAtTheNextPress)
{
    QWidget* background = Find<QWidget>(QStringLiteral("Img_Base_1"));
    const QPoint before = window->pos();
    const QPoint start = background->mapToGlobal(QPoint(200, 300));
    Press(background, start, Qt::RightButton);
    // The window has followed 10 pixels, and the right release is never sent.
    MoveHeld(background, start + QPoint(10, 0), Qt::RightButton);
    // The release went elsewhere: the next press comes without the button,
    // and is a click of its own.
    const QPoint click = background->mapToGlobal(QPoint(100, 100));
    Press(background, click, Qt::LeftButton);
    MoveHeld(background, click + QPoint(1, 1), Qt::LeftButton);
    Release(background, click + QPoint(1, 1), Qt::LeftButton);
    // Only the first 10-pixel move counts. The left press ended the right drag, and its (1, 1)
    // jitter stays a click.
    EXPECT_EQ(window->pos(), before + QPoint(10, 0));
    EXPECT_FALSE(controller->Drag().Tracking());
}

TEST_F(WindowDragTest, ALeftDragFollowsThePointerWhereThePlatformCannotMoveWindows)
{
    systemMoveWorks = false;
    QWidget* background = Find<QWidget>(QStringLiteral("Img_Base_2"));
    window->ShowOnlyPage(2);
    const QPoint before = window->pos();
    const QPoint start = background->mapToGlobal(QPoint(200, 300));
    Press(background, start, Qt::LeftButton);
    // With the stub reporting failure, the window follows the pointer's (-25, 15) offset itself
    // after one handover attempt.
    MoveHeld(background, start + QPoint(-25, 15), Qt::LeftButton);
    Release(background, start + QPoint(-25, 15), Qt::LeftButton);
    EXPECT_EQ(window->pos(), before + QPoint(-25, 15));
    EXPECT_EQ(systemMoves, 1);
}

}  // namespace
}  // namespace orvex::testing
