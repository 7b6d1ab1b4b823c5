/*
 * Checks how InstallAccessibleControls and the SetControlRole and SetControlChecked marks make
 * skinned labels and pictures operable for assistive technology. Each test gets a 200 by 100 page
 * holding one SkinLabel whose caption has leading spaces. Until a role is set, the label stays
 * static text and Return does nothing on it. Once marked, it exposes its role, a trimmed name and
 * a press action that emits clicked, and it responds to Return and Space. When disabled, it offers
 * no action at all. The last test checks when ShowsFocusFrame reports a focus frame for a focus
 * event.
 */
#include <QAccessible>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

class AccessibleControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before any widget is created or queried, so every test sees the marked-control
        // behaviour.
        InstallAccessibleControls();
        page.resize(200, 100);
        label = new SkinLabel(QStringLiteral("Btn_Apply_1"), &page);
        label->setGeometry(10, 10, 80, 20);
        // The leading spaces must not reach the accessible name, which the marked-label test
        // expects to be exactly "Apply".
        label->setText(QStringLiteral("    Apply"));
        page.show();
    }

    QWidget page;
    SkinLabel* label = nullptr;
};

TEST_F(AccessibleControlTest, UnmarkedLabelStaysStaticText)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
}

TEST_F(AccessibleControlTest, MarkedLabelIsAButtonNamedByItsCaptionAndPressable)
{
    SetControlRole(label, QAccessible::Button);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Apply"));
    QSignalSpy clicks(label, &SkinLabel::clicked);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Doing the press action must emit clicked exactly once, as a mouse click would.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(AccessibleControlTest, PictureOnlyControlTakesItsGivenNameAndCheckedState)
{
    auto* mark = new SkinPicture(QStringLiteral("Img_Mark"), &page);
    // A picture has no caption, so the name passed here becomes its accessible name, and the
    // checked mark makes it checkable with a toggle action.
    SetControlRole(mark, QAccessible::CheckBox, QStringLiteral("LED on"));
    SetControlChecked(mark, true);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(mark);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("LED on"));
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_TRUE(iface->state().checked);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

TEST_F(AccessibleControlTest, EnterAndSpacePressAMarkedControlOnly)
{
    QSignalSpy clicks(label, &SkinLabel::clicked);
    // Return on an unmarked label is ignored; after SetControlRole, both Return and Space press
    // it, giving two clicks in all.
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    SetControlRole(label, QAccessible::Button);
    QTest::keyClick(label, Qt::Key_Return);
    QTest::keyClick(label, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(AccessibleControlTest, DisabledControlOffersNoAction)
{
    SetControlRole(label, QAccessible::Button);
    label->setEnabled(false);
    QSignalSpy clicks(label, &SkinLabel::clicked);
    // Neither PressControl nor the action list may act on a disabled control.
    PressControl(label);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(label)->actionInterface()->actionNames().isEmpty());
}

TEST_F(AccessibleControlTest, TheFocusFrameShowsOnlyWhileTheKeyboardIsInUse)
{
    const QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    const QFocusEvent activation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Tab puts the keyboard in use, so focus gained by Tab shows the frame while focus from window
    // activation does not.
    QTest::keyClick(&page, Qt::Key_Tab);
    EXPECT_TRUE(ShowsFocusFrame(&tab));
    EXPECT_FALSE(ShowsFocusFrame(&activation));
    // A click that hides the focused control hands the focus on as Tab would.
    QTest::mousePress(&page, Qt::LeftButton);
    QTest::mouseRelease(&page, Qt::LeftButton);
    // After a mouse press and release the keyboard is no longer in use, so even focus that arrived
    // by Tab shows no frame.
    EXPECT_FALSE(ShowsFocusFrame(&tab));
}

}  // namespace
}  // namespace orvex
