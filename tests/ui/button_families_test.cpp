/*
 * Tests the hover, leave, click and pressed pictures of the skinned button families and the
 * rolling of their captions, through the WindowTest fixture. Enter, Leave and Click act on a
 * control by object name, and Picture and Text read back the picture name or caption the window
 * then shows. The fixture's shared state and controller set the conditions between steps: the
 * no-device page, the skin switches, the language and whether a device is open. ButtonFamilies,
 * reached through the controller, owns the caption timer that the rolling checks inspect.
 */
#include "WindowFixture.h"
#include <QTimer>

#include "ui/widgets/ButtonFamilies.h"

namespace orvex::testing {
namespace {

using ButtonFamiliesTest = WindowTest;

// Hovering a label that stands for several numbered copies shows the hover picture on every copy
// for some families. For others only the copy under the mouse changes, so its neighbour keeps the
// normal picture.
TEST_F(ButtonFamiliesTest, HoverChangesTheRightCopies)
{
    // Family A changes all four copies; family B only the hovered one.
    Enter(QStringLiteral("Btn_Apply_2"));
    for (int copy = 1; copy <= 4; ++copy)
        EXPECT_EQ(Picture(QStringLiteral("Img_Apply_%1").arg(copy)), QStringLiteral("BtnS_02"));
    Leave(QStringLiteral("Btn_Apply_2"));
    for (int copy = 1; copy <= 4; ++copy)
        EXPECT_EQ(Picture(QStringLiteral("Img_Apply_%1").arg(copy)), QStringLiteral("BtnS_01"));

    Enter(QStringLiteral("Btn_Adv_2"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Adv_2")), QStringLiteral("SetS_02"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Adv_1")), QStringLiteral("SetS_01"));
    Leave(QStringLiteral("Btn_Adv_2"));

    // One row per family whose hovered label and checked picture differ in name or number.
    // Btn_Exit_3 drives Img_Exit_1, for example, so a family's pictures follow the hover on copies
    // other than the hovered one.
    const struct {
        const char* label;
        const char* picture;
        const char* over;
        const char* normal;
    } families[] = {
        {"Btn_Exit_3", "Img_Exit_1", "ExitS_02", "ExitS_01"},
        {"Btn_Mini_1", "Img_Mini_4", "MiniS_02", "MiniS_01"},
        {"Key3", "Img_Key3", "KeyS_02", "KeyS_01"},
        {"Btn_New", "Img_New", "MacroS_02", "MacroS_01"},
        {"Btn_OK", "Img_OK", "MacroBtnS_02", "MacroBtnS_01"},
    };
    for (const auto& f : families) {
        Enter(QLatin1String(f.label));
        // The label is streamed into each expectation so a failing row names its family.
        EXPECT_EQ(Picture(QLatin1String(f.picture)), QLatin1String(f.over)) << f.label;
        Leave(QLatin1String(f.label));
        EXPECT_EQ(Picture(QLatin1String(f.picture)), QLatin1String(f.normal)) << f.label;
    }
}

// The page button that matches the current page goes back to its selected picture (_03 here) on
// leave only when a device page is shown.
TEST_F(ButtonFamiliesTest, LeavingTheCurrentPageButtonKeepsItSelectedOnlyWithADevicePage)
{
    // While the no-device state is shown, leaving leaves the button normal.
    ASSERT_TRUE(state->NoDevicePage());
    Enter(QStringLiteral("Btn_Main_1"));
    Leave(QStringLiteral("Btn_Main_1"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Main_1")), QStringLiteral("SetS_01"));

    // Leaves the no-device state so the selected picture can appear.
    state->SetNoDevicePage(false);
    Enter(QStringLiteral("Btn_Main_2"));
    Leave(QStringLiteral("Btn_Main_2"));
    for (int copy = 1; copy <= 4; ++copy)
        EXPECT_EQ(Picture(QStringLiteral("Img_Main_%1").arg(copy)), QStringLiteral("SetS_03"));
    // Leaving a language button brings back the current language's picture.
    Enter(QStringLiteral("Btn_Lang1_1"));
    Leave(QStringLiteral("Btn_Lang1_1"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Lang1_1")), QStringLiteral("SetS_03"));
}

// Caption rolling is driven by calling RollCaption directly, so the steps don't depend on the
// timer firing.
TEST_F(ButtonFamiliesTest, CaptionsRollOnlyWhenEnabled)
{
    // Language 3 gives the caption Apply that the expectations below rely on.
    controller->SwitchLanguage(3);
    ButtonFamilies& families = controller->Families();
    Enter(QStringLiteral("Btn_Apply_1"));
    EXPECT_TRUE(families.LabelRun()->isActive());
    families.RollCaption();  // TR_Enable 0 in the shipped layout
    EXPECT_EQ(Text(QStringLiteral("Btn_Apply_1")), QStringLiteral("Apply"));

    // With the skin switch on, each call moves the first character to the end of the caption
    // padded with four blanks. Apply becomes pply    A and then ply    Ap.
    state->Skin().captionRolling = true;
    families.RollCaption();
    EXPECT_EQ(Text(QStringLiteral("Btn_Apply_1")), QStringLiteral("pply    A"));
    families.RollCaption();
    EXPECT_EQ(Text(QStringLiteral("Btn_Apply_1")), QStringLiteral("ply    Ap"));
    // Leaving stops the timer and puts back the caption as it was.
    Leave(QStringLiteral("Btn_Apply_1"));
    EXPECT_FALSE(families.LabelRun()->isActive());
    EXPECT_EQ(Text(QStringLiteral("Btn_Apply_1")), QStringLiteral("Apply"));

    // A disabled label shows the hover picture but does not roll.
    Find(QStringLiteral("Btn_Read_1"))->setEnabled(false);
    Enter(QStringLiteral("Btn_Read_1"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Read_1")), QStringLiteral("BtnS_02"));
    EXPECT_FALSE(families.LabelRun()->isActive());
}

// ShowPressed takes a family name and shows the pressed picture (_03) on all four copies.
TEST_F(ButtonFamiliesTest, PressedPictureOnAllCopies)
{
    controller->Families().ShowPressed(QStringLiteral("Apply"));
    for (int copy = 1; copy <= 4; ++copy)
        EXPECT_EQ(Picture(QStringLiteral("Img_Apply_%1").arg(copy)), QStringLiteral("BtnS_03"));
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

// The web family shows its hover picture only while a device is open, and the click opens the
// skin's address only when the skin enables it.
TEST_F(ButtonFamiliesTest, TheWebButtonOpensItsAddressOnlyWhenEnabled)
{
    QList<QUrl> opened;
    // The opener records addresses in a list that outlives every call in this test, so nothing is
    // launched and the calls can be counted.
    controller->SetUrlOpener([&](const QUrl& address) { opened << address; });
    // The hover pictures only while a mouse is open.
    Enter(QStringLiteral("Btn_Web_1"));
    // No device is open yet, so the hover leaves the normal picture.
    EXPECT_EQ(Picture(QStringLiteral("Img_Web_1")), QStringLiteral("WebS_01"));
    controller->SetDeviceOpen(true);
    Enter(QStringLiteral("Btn_Web_1"));
    // With a device open, the hover picture for this family is _03 and it appears on all four
    // copies.
    for (int copy = 1; copy <= 4; ++copy)
        EXPECT_EQ(Picture(QStringLiteral("Img_Web_%1").arg(copy)), QStringLiteral("WebS_03"));

    window->UnlockPages();
    Click(QStringLiteral("Btn_Web_1"));  // Web_Enable 0 as shipped
    // The click still shows _02 on a copy while opening nothing.
    EXPECT_EQ(Picture(QStringLiteral("Img_Web_2")), QStringLiteral("WebS_02"));
    EXPECT_TRUE(opened.isEmpty());

    // Once the skin enables it, one click opens exactly one address, the one in the skin.
    state->Skin().webEnabled = true;
    Click(QStringLiteral("Btn_Web_1"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(state->Skin().webAddress));
}

}  // namespace
}  // namespace orvex::testing
