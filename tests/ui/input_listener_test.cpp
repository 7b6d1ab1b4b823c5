// What the macro recorder hears: the application's own input listener and
// the table of key codes to virtual keys.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "keys/KeyboardHookKey.h"
#include "platform/EvdevVirtualKeys.h"
#include "platform/InputListener.h"
#include "platform/QtInputListener.h"

namespace orvex {
namespace {

// Evdev codes map to virtual keys by key position. Both 28 and 96 give 0x0D, and codes with no
// entry, negative codes and codes past the table all give 0.
TEST(EvdevVirtualKeysTest, KeysByTheirPlace)
{
    const struct {
        int evdev;
        int virtualKey;
    } cases[] = {
        {30, 'A'},   {16, 'Q'},   {44, 'Z'},   {2, '1'},     {11, '0'},    {1, 0x1B},  {57, 0x20},
        {28, 0x0D},  {96, 0x0D},  {42, 0xA0},  {54, 0xA1},   {29, 0xA2},   {97, 0xA3}, {56, 0xA4},
        {100, 0xA5}, {125, 0x5B}, {126, 0x5C}, {59, 0x70},   {88, 0x7B},   {194, 0x87}, {82, 0x60},
        {55, 0x6A},  {98, 0x6F},  {39, 0xBA},  {43, 0xDC},   {113, 0xAD},  {164, 0xB3},
        {0, 0},      {84, 0},     {-1, 0},     {100000, 0},
    };
    // Each failure prints the evdev code it came from.
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyForEvdevCode(c.evdev), c.virtualKey) << c.evdev;
    // X key codes are 8 higher.
    EXPECT_EQ(VirtualKeyForXKeyCode(38), 'A');
    // 50 - 8 = 42, which the evdev table maps to 0xA0.
    EXPECT_EQ(VirtualKeyForXKeyCode(50), 0xA0);
    // 5 - 8 = -3, below the table, so no key.
    EXPECT_EQ(VirtualKeyForXKeyCode(5), 0);
}

TEST(EvdevVirtualKeysTest, EveryKeyOfTheTableHasANamedKey)
{
    // Every code the table maps to a non-zero key must also have a hook key and a name. A new
    // table entry without them fails here.
    for (int code = 0; code < 400; ++code) {
        const int virtualKey = VirtualKeyForEvdevCode(code);
        if (virtualKey == 0)
            continue;
        EXPECT_NE(HookKeyForVirtualKey(virtualKey), TKeyboardHookKey::kh_None) << code;
        EXPECT_FALSE(VirtualKeyName(virtualKey).isEmpty()) << code;
    }
}

// A shown, focused line edit gives the simulated events a real target window. The listener is
// declared after the edit, so it is destroyed first.
class QtInputListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit.setObjectName(QStringLiteral("typed"));
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        // Lets the show, activation and focus requests take effect before any event is sent.
        QCoreApplication::processEvents();
    }
    // The native window exists only once SetUp has shown the edit.
    QWindow* Window() { return edit.windowHandle(); }

    QLineEdit edit;
    QtInputListener listener;
};

TEST_F(QtInputListenerTest, KeysAreHeardOnceAndTakenWhileEnabled)
{
    // Records each emission of the listener's input signal.
    QSignalSpy heard(&listener, &InputListener::input);
    listener.SetEnabled(true);
    QTest::keyClick(Window(), Qt::Key_A);
    QTest::keyClick(Window(), Qt::Key_Shift);
    // Each keyClick is a press and a release, so two clicks give four events.
    ASSERT_EQ(heard.count(), 4);
    // Unpacks the first signal argument of emission i.
    const auto event = [&](int i) { return heard.at(i).at(0).value<RecorderInput>(); };
    EXPECT_EQ(event(0).kind, RecorderInput::Kind::KeyDown);
    EXPECT_EQ(event(0).virtualKey, 'A');
    EXPECT_EQ(event(1).kind, RecorderInput::Kind::KeyUp);
    // Shift is told as raw input tells it: generic.
    EXPECT_EQ(event(2).virtualKey, 0x10);
    EXPECT_GE(event(1).timeMs, event(0).timeMs);
    // The edit did not get the key.
    EXPECT_EQ(edit.text(), QString());

    // Once disabled, nothing more is reported and the key reaches the edit.
    listener.SetEnabled(false);
    QTest::keyClick(Window(), Qt::Key_B);
    EXPECT_EQ(heard.count(), 4);
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
}

TEST_F(QtInputListenerTest, RepeatReleasesAreNotToldAndButtonsAre)
{
    QSignalSpy heard(&listener, &InputListener::input);
    listener.SetEnabled(true);
    // A held key: its press, the keyboard's repeat as a release-press pair,
    // its release.
    QTest::simulateEvent(Window(), true, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), false);
    QTest::simulateEvent(Window(), false, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), true);
    QTest::simulateEvent(Window(), true, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), true);
    QTest::simulateEvent(Window(), false, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), false);
    // Four events in, three out: the auto-repeat release is dropped and the repeated press is
    // kept, marked as a repeat.
    ASSERT_EQ(heard.count(), 3);
    const auto event = [&](int i) { return heard.at(i).at(0).value<RecorderInput>(); };
    EXPECT_EQ(event(0).kind, RecorderInput::Kind::KeyDown);
    EXPECT_FALSE(event(0).autoRepeat);
    EXPECT_EQ(event(1).kind, RecorderInput::Kind::KeyDown);
    EXPECT_TRUE(event(1).autoRepeat);
    EXPECT_EQ(event(2).kind, RecorderInput::Kind::KeyUp);

    heard.clear();
    QTest::mouseClick(Window(), Qt::BackButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(Window(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // Two clicks, each a down and an up. Index 0 is the back button going down and index 3 is the
    // right button coming up.
    ASSERT_EQ(heard.count(), 4);
    EXPECT_EQ(heard.at(0).at(0).value<RecorderInput>().button, RecordedButton::Backward);
    EXPECT_EQ(heard.at(0).at(0).value<RecorderInput>().kind, RecorderInput::Kind::ButtonDown);
    EXPECT_EQ(heard.at(3).at(0).value<RecorderInput>().button, RecordedButton::Right);
    EXPECT_EQ(heard.at(3).at(0).value<RecorderInput>().kind, RecorderInput::Kind::ButtonUp);
}

TEST(InputListenerTest, WithoutAnXServerTheApplicationsOwnListenerIsUsed)
{
    const std::unique_ptr<InputListener> listener = CreateInputListener();
    ASSERT_NE(listener, nullptr);
    // A new listener starts disabled and must be enabled before it reports anything.
    EXPECT_FALSE(listener->Enabled());
    // The tests run on the offscreen platform: no other window is heard.
    EXPECT_FALSE(listener->SeesOtherWindows());
}

}  // namespace
}  // namespace orvex
