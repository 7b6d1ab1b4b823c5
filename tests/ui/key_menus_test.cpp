// The function menus of the Mode A / Mode B page and of the engineer key
// rows, driven by the mouse and the keyboard on the real window.
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QWindow>

#include "KeyPagesFixture.h"
#include "config/FactoryImages.h"
#include "config/Checksum.h"
#include "keys/MenuPlacement.h"
#include "ui/widgets/ButtonFamilies.h"
#include "ui/widgets/AccessibleControl.h"

namespace orvex::testing {
namespace {

using KeyMenus = KeyPagesTest;

// Finds a menu panel by object name anywhere under the window. The result is null if no such child
// exists.
MenuPanel* PanelOf(const std::unique_ptr<MainWindow>& window, const char* name)
{
    return window->findChild<MenuPanel*>(QLatin1String(name));
}

TEST_F(KeyMenus, HoverOpensOneChainOfSubmenus)
{
    Click(QStringLiteral("Key3"));
    QWidget* label = Find<QWidget>(QStringLiteral("Key3"));
    MenuPanel* main = PanelOf(window, "Pnl_Main");
    ASSERT_TRUE(main->isVisible());
    // The main panel's place must equal what MainMenuPosition gives for this label's rectangle,
    // the panel size and the window size.
    EXPECT_EQ(main->pos(), MainMenuPosition(label->geometry(), main->size(), window->size()));
    // The panel height is fixed, whatever the number of entries.
    EXPECT_EQ(main->height(), kMenuPanelHeight);

    Enter(QStringLiteral("Key_Standard"));
    EXPECT_TRUE(Shown(QStringLiteral("Pnl_MseKey")));
    EXPECT_EQ(main->Highlighted(), Find<QWidget>(QStringLiteral("Key_Standard")));
    // Right of the entry, level with it.
    const QWidget* standard = Find<QWidget>(QStringLiteral("Key_Standard"));
    // The submenu sits 2 pixels right of its entry's right edge and level with the entry's top, in
    // window coordinates. For example, with main at x 100 and the entry at x 4 with width 120, the
    // submenu's x is 100 + 4 + 120 + 2 = 226.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("Pnl_MseKey"))->pos(),
              QPoint(main->x() + standard->x() + standard->width() + 2, main->y() + standard->y()));
    Leave(QStringLiteral("Key_Standard"));
    // Leaving an entry clears the highlight but is not checked to close its submenu; only hovering
    // another entry does that.
    EXPECT_EQ(main->Highlighted(), nullptr);

    Enter(QStringLiteral("Key_Special"));
    // Hovering a sibling entry closes the submenu the previous entry opened.
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_MseKey")));
    EXPECT_TRUE(Shown(QStringLiteral("Pnl_Special")));
    Enter(QStringLiteral("Key_CPIKey"));
    // Hover builds a chain: each level's panel stays open while a deeper one opens from it.
    for (const char* shown : {"Pnl_Main", "Pnl_Special", "Pnl_CPIKey"})
        EXPECT_TRUE(Shown(QLatin1String(shown))) << shown;
    Enter(QStringLiteral("Key_Fire"));
    // A sibling inside Pnl_Special closes only the deeper panel, not Pnl_Special itself.
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_CPIKey")));
    EXPECT_TRUE(Shown(QStringLiteral("Pnl_Special")));

    Enter(QStringLiteral("Key_Macro"));
    EXPECT_TRUE(Shown(QStringLiteral("LB_Name")));
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_Special")));
    // The macro list has one row per library macro.
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("LB_Name"))->count(), state->Library().Count());
    // "User-defined" opens no submenu and closes the one open.
    Enter(QStringLiteral("Key_Assembly"));
    for (const char* hidden : {"LB_Name", "Pnl_MseKey", "Pnl_Special", "Pnl_CPIKey", "Pnl_Media", "Pnl_WWW", "Pnl_MyPC"})
        EXPECT_FALSE(Shown(QLatin1String(hidden))) << hidden;
}

TEST_F(KeyMenus, LabelsNearTheRightAndBottomEdgesOpenTheirMenusTheOtherWay)
{
    QWidget* label = Find<QWidget>(QStringLiteral("Key2"));
    const QSize page = window->size();
    // Puts the label's bottom-right 10 pixels inside the window's bottom-right corner.
    label->move(page.width() - label->width() - 10, page.height() - label->height() - 10);
    Click(QStringLiteral("Key2"));
    MenuPanel* main = PanelOf(window, "Pnl_Main");
    const QPoint centre(label->x() + label->width() / 2, label->y() + label->height() / 2);
    // QRect::bottomRight is inclusive, so the panel ends one pixel up and left of the centre. A
    // label at (900, 600) sized 80×20 has centre (940, 610), so the panel ends at (939, 609).
    EXPECT_EQ(main->geometry().bottomRight(), centre - QPoint(1, 1)) << "left of and above the label's centre";

    Enter(QStringLiteral("Key_Media"));
    const QWidget* media = Find<QWidget>(QStringLiteral("Pnl_Media"));
    // The right edge is inclusive, so x - 1 means the two panels touch with no gap, unlike the
    // 2-pixel gap when opening rightwards.
    EXPECT_EQ(media->geometry().right(), main->x() - 1) << "left of Pnl_Main";
    const QWidget* entry = Find<QWidget>(QStringLiteral("Key_Media"));
    // Flipped submenus align their bottom with the entry's bottom instead of their top with its
    // top.
    EXPECT_EQ(media->geometry().bottom(), main->y() + entry->geometry().bottom()) << "bottom-aligned with its entry";
    // The bottom alignment keeps the panel inside the page.
    EXPECT_LE(media->geometry().bottom(), page.height());

    Enter(QStringLiteral("Key_Special"));
    Enter(QStringLiteral("Key_CPIKey"));
    // Nested submenus flip left as well, each touching its parent's left edge.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("Pnl_CPIKey"))->geometry().right(),
              Find<QWidget>(QStringLiteral("Pnl_Special"))->x() - 1);
}

TEST_F(KeyMenus, APressElsewhereClosesTheMenus)
{
    // Two targets outside the menus, and Key_Media, an entry inside them.
    for (const char* elsewhere : {"Img_Base_1", "Img_P1", "Key_Media"}) {
        Click(QStringLiteral("Key4"));
        Enter(QStringLiteral("Key_WWW"));
        ASSERT_TRUE(Shown(QStringLiteral("Pnl_WWW")));
        if (QLatin1String(elsewhere) == QLatin1String("Key_Media")) {
            // A press inside the menus keeps them.
            QTest::mousePress(Find<QWidget>(QLatin1String(elsewhere)), Qt::LeftButton);
            EXPECT_TRUE(Shown(QStringLiteral("Pnl_Main")));
            QTest::mouseRelease(Find<QWidget>(QLatin1String(elsewhere)), Qt::LeftButton);
            // The release ends the press inside the menus; the menus are not checked after it.
            continue;
        }
        // Pressed at (5, 5) inside the target widget.
        QTest::mousePress(Find<QWidget>(QLatin1String(elsewhere)), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(Shown(QStringLiteral("Pnl_Main"))) << elsewhere;
        EXPECT_FALSE(Shown(QStringLiteral("Pnl_WWW"))) << elsewhere;
    }
}

TEST_F(KeyMenus, AFunctionGoesIntoTheProfileShownWithItsName)
{
    Choose(QStringLiteral("Key3"), {"Key_Special", "Key_Fire"});
    // Choosing a function closes the whole menu chain.
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_Main")));
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("火力键"));
    EXPECT_EQ(CodeA(3), QStringLiteral("0600F0"));
    const ProfileSection& profile = state->Image().sections.profile;
    // Each button has three profile bytes starting at (button - 1) × 3, so button 3 uses bytes 6
    // to 8.
    EXPECT_EQ(QList<int>({profile[6], profile[7], profile[8]}), QList<int>({0x06, 0x00, 0xF0}));

    // In language 3 the names and messages are the English ones checked below.
    UseLanguage(3);
    Choose(QStringLiteral("Key4"), {"Key_Special", "Key_CPIKey", "Key_CPID"});
    EXPECT_EQ(Text(QStringLiteral("Key4")), QStringLiteral("DPI -"));
    EXPECT_EQ(CodeA(4), QStringLiteral("080000"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(KeyMenus, TheLastLeftKeyOfAProfileStays)
{
    UseLanguage(3);
    Choose(QStringLiteral("Key1"), {"Key_Standard", "Key_Right"});
    // Choosing a non-left function for a profile's only left key is refused with this message.
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please keep a Left Key")});
    EXPECT_EQ(Text(QStringLiteral("Key1")), QStringLiteral("Left Key"));
    EXPECT_EQ(CodeA(1), QStringLiteral("010100"));
    CloseMessages();

    // Another left key first; then button 1 may change.
    Choose(QStringLiteral("Key2"), {"Key_Standard", "Key_Left"});
    Choose(QStringLiteral("Key1"), {"Key_Standard", "Key_Right"});
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(CodeA(1), QStringLiteral("010200"));
    EXPECT_EQ(CodeA(2), QStringLiteral("010100"));
}

TEST_F(KeyMenus, ModeBAssignmentsChangeBytes27To53Only)
{
    // Btn_Second_1 switches the key page to Mode B.
    Click(QStringLiteral("Btn_Second_1"));
    ASSERT_EQ(state->Page(), CurrentPage::ModeB);
    const ProfileSection before = state->Image().sections.profile;
    Choose(QStringLiteral("Key4"), {"Key_Media", "Key_PlayPause"});
    // Refused because button 1 is the only left key in Mode B, whatever Mode A holds.
    Choose(QStringLiteral("Key1"), {"Key_MyPC", "Key_Desktop"});  // refused: B's only left key
    CloseMessages();
    const ProfileSection& after = state->Image().sections.profile;
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(after[i], before[i]) << i;
    // Mode B starts at byte 27, so its button 4 is at 27 + (4 - 1) × 3 = 36.
    EXPECT_EQ(QList<int>({after[36], after[37], after[38]}), QList<int>({0x03, 0x00, 0xCD}));
    EXPECT_EQ(CodeB(4), QStringLiteral("0300CD"));
    EXPECT_EQ(CodeA(4), QStringLiteral("010800"));
    // Back on Mode A the labels show that profile again.
    Click(QStringLiteral("Btn_Main_1"));
    // Switching back refreshes the labels from Mode A's profile bytes.
    EXPECT_EQ(Text(QStringLiteral("Key4")), state->KeyFunctionName(QStringLiteral("010800")));
}

// The mouse's Mode A button 9 becomes an AIM key of that index.
void SetAimKeyInEeprom(SimulatedMouse& mouse, int index)
{
    ImageBuffer eeprom = LoadFactoryImage(1);
    // Button 9 starts at (9 - 1) × 3 = 24 within the profile section.
    const int button9 = layout::kProfile.offset + 24;
    eeprom[button9] = 0x0A;
    eeprom[button9 + 1] = static_cast<Byte>(index);
    eeprom[button9 + 2] = 0x00;
    // The checksum is recomputed after the three bytes change, over the section's bytes before
    // kChecksum, so it covers the new values.
    eeprom[layout::kProfile.offset + profile::kChecksum] =
        SectionChecksum(&eeprom[layout::kProfile.offset], profile::kChecksum);
    mouse.SetEeprom(eeprom);
}

TEST_F(KeyMenus, TheAimKeyCarriesTheAimValueCurrentAtThatMoment)
{
    for (const int index : {3, 10}) {
        SetAimKeyInEeprom(Mouse(), index);
        // The read sets AimCpiIndex from button 9.
        AndWait([this] { Click(QStringLiteral("Btn_Read_1")); });
        ASSERT_EQ(state->AimCpiIndex(), index);
        Choose(QStringLiteral("Key2"), {"Key_Special", "Key_AIMKey"});
        // The code is 0A, then the index as two upper-case hex digits, then 00. So index 3 gives
        // 0A0300 and index 10 gives 0A0A00.
        EXPECT_EQ(CodeA(2), QStringLiteral("0A%1").arg(index, 2, 16, QLatin1Char('0')).toUpper() + QStringLiteral("00"));
        EXPECT_EQ(Text(QStringLiteral("Key2")), QStringLiteral("瞄准键"));
    }
}

TEST_F(KeyMenus, TheKeyboardWalksTheMenus)
{
    auto* key3 = Find<QWidget>(QStringLiteral("Key3"));
    key3->setFocus(Qt::TabFocusReason);
    // Opening by keyboard focuses the first entry, which then behaves as if hovered.
    QTest::keyClick(key3, Qt::Key_Return);
    ASSERT_TRUE(Shown(QStringLiteral("Pnl_Main")));
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_Standard")));
    EXPECT_TRUE(Shown(QStringLiteral("Pnl_MseKey"))) << "the focused entry opens its submenu as hovering does";

    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // Up from the first entry wraps to the last, Key_Macro, which opens the macro list.
    press(Qt::Key_Up);  // wraps to the last entry
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_Macro")));
    EXPECT_TRUE(Shown(QStringLiteral("LB_Name")));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Down wraps from the last entry to the first, so a second press lands on Key_Special.
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_Special")));
    // Right moves into the submenu and focuses its first entry.
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_CPIKey")));
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_CPI")));
    // Left closes the current submenu and puts the focus back on the entry that opened it.
    press(Qt::Key_Left);
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_CPIKey")));
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("Key_CPIKey")));
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    // Return on an entry chooses its function, as a click does.
    press(Qt::Key_Return);
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_Main")));
    EXPECT_EQ(CodeA(3), QStringLiteral("070000"));
    EXPECT_EQ(QApplication::focusWidget(), key3) << "the focus goes back to the button";

    // Escape closes the whole chain from anywhere in it.
    QTest::keyClick(key3, Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    ASSERT_TRUE(Shown(QStringLiteral("Pnl_Special")));
    // Escape from a submenu still closes the main panel too.
    press(Qt::Key_Escape);
    for (const char* hidden : {"Pnl_Main", "Pnl_Special"})
        EXPECT_FALSE(Shown(QLatin1String(hidden))) << hidden;
    EXPECT_EQ(QApplication::focusWidget(), key3);

    // The macro list: Enter chooses the current row.
    QTest::keyClick(key3, Qt::Key_Return);
    press(Qt::Key_Up);
    // Right from Key_Macro puts the focus into the macro list.
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("LB_Name")));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The list starts on row 0, so one Down then Return chooses row 1.
    EXPECT_EQ(Text(QStringLiteral("Key3")), state->Library().Name(1));
}

TEST_F(KeyMenus, AClickByMouseOpensTheMenuWithoutMovingTheFocusAndEscapeClosesIt)
{
    Click(QStringLiteral("Key3"));
    // Unlike opening by keyboard, a mouse click highlights nothing and opens no submenu.
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_MseKey")));
    EXPECT_EQ(PanelOf(window, "Pnl_Main")->Highlighted(), nullptr);
    Enter(QStringLiteral("Key_WWW"));
    // Escape sent to the window itself, not to a menu entry, still closes the chain.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_Main")));
    EXPECT_FALSE(Shown(QStringLiteral("Pnl_WWW")));
}

TEST_F(KeyMenus, EngineerRowsKeepALeftKeyPerRow)
{
    UseLanguage(3);
    controller->Pages().OpenPage(CurrentPage::Engineer);
    ASSERT_EQ(window->VisiblePage(), 6);
    Choose(QStringLiteral("btn_Key204"), {"Key_Standard", "Key_Middle"});
    // The second engineer row writes Mode B: row 2, button 4 gives CodeB(4), and Mode A's button 4
    // keeps its code.
    EXPECT_EQ(CodeB(4), QStringLiteral("010400"));
    EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("btn_Key204"))->text(), QStringLiteral("Middle Key"));
    EXPECT_EQ(CodeA(4), QStringLiteral("010800"));

    // Mode A has another left key; Mode B has not: the rule is per row.
    Choose(QStringLiteral("btn_Key103"), {"Key_Standard", "Key_Left"});
    // Mode A now has another left key, but Mode B's row still has only button 1.
    Choose(QStringLiteral("btn_Key201"), {"Key_Standard", "Key_Right"});
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please keep a Left Key")});
    EXPECT_EQ(CodeB(1), QStringLiteral("010100"));
    EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("btn_Key201"))->text(), QStringLiteral("Left Key"));
    CloseMessages();
    Choose(QStringLiteral("btn_Key101"), {"Key_Standard", "Key_Right"});
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(CodeA(1), QStringLiteral("010200"));

    // The menu opens over the row, inside the notebook.
    Click(QStringLiteral("btn_Key209"));
    const QWidget* button = Find<QWidget>(QStringLiteral("btn_Key209"));
    const QWidget* notebook = Find<QWidget>(QStringLiteral("Pg_Parameter"));
    // Both rectangles are mapped into window coordinates before EngineerMenuPosition compares
    // them.
    const QRect buttonArea(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    const QRect notebookArea(notebook->mapTo(window.get(), QPoint(0, 0)), notebook->size());
    EXPECT_EQ(PanelOf(window, "Pnl_Main")->pos(),
              EngineerMenuPosition(buttonArea, notebookArea, PanelOf(window, "Pnl_Main")->size()));
    // The panel may reach at most 10 pixels past the notebook's right edge.
    EXPECT_LE(PanelOf(window, "Pnl_Main")->geometry().right(), notebookArea.right() + 10);
}

TEST_F(KeyMenus, TheCombinationKeyDialogStoresForItsButton)
{
    UseLanguage(3);
    // Win alone: the label shows the dialog's text until the page refreshes.
    AssemblyKeyDialog* dialog = OpenAssemblyDialog(QStringLiteral("Key5"));
    ASSERT_NE(dialog, nullptr);
    // Opening another button's menu while the dialog is up does not retarget it: Key7 keeps its
    // code.
    Click(QStringLiteral("Key7"));  // another menu meanwhile: the dialog stays Key5's
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("CB_Win")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(CodeA(5), QStringLiteral("020800"));
    // Until the page refreshes, the label shows the dialog's own text.
    EXPECT_EQ(Text(QStringLiteral("Key5")), QStringLiteral("Win"));
    EXPECT_EQ(CodeA(7), QStringLiteral("070000"));
    Click(QStringLiteral("Btn_Main_1"));
    // After the refresh the label shows the name KeyFunctionName gives the stored code.
    EXPECT_EQ(Text(QStringLiteral("Key5")), QStringLiteral("Win+"));

    // Confirm with nothing entered: 020000 and an empty name.
    dialog = OpenAssemblyDialog(QStringLiteral("Key8"));
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(CodeA(8), QStringLiteral("020000"));
    EXPECT_EQ(Text(QStringLiteral("Key8")), QString());
    // An empty caption still leaves an accessible name for the button.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("Key8"))->accessibleName(), QStringLiteral("Button 8"));

    // A combination may not take the last left key either.
    dialog = OpenAssemblyDialog(QStringLiteral("Key1"));
    ASSERT_NE(dialog, nullptr);
    // One key typed, so the combination is not empty, yet the left-key rule still refuses it.
    QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")), Qt::Key_A);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please keep a Left Key")});
    EXPECT_EQ(CodeA(1), QStringLiteral("010100"));
    EXPECT_EQ(Text(QStringLiteral("Key1")), QStringLiteral("Left Key"));

    // Closing the dialog stores nothing.
    dialog = OpenAssemblyDialog(QStringLiteral("Key7"));
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")), Qt::Key_B);
    // IB_Close discards the typed key and stores nothing.
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Close")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(CodeA(7), QStringLiteral("070000"));
}

TEST_F(KeyMenus, AClickEndsTheHoverAndTheNewNameOutlivesIt)
{
    state->Skin().captionRolling = true;
    Enter(QStringLiteral("Key3"));
    // Hovering swaps the key's picture and, with captionRolling on, starts the caption roll.
    EXPECT_EQ(Picture(QStringLiteral("Img_Key3")), QStringLiteral("KeyS_02"));
    controller->Families().RollCaption();
    controller->Families().RollCaption();
    // After two roll steps the caption carries four leading spaces.
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("    右键")) << "rolled";
    Click(QStringLiteral("Key3"));
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("右键"));
    EXPECT_EQ(Picture(QStringLiteral("Img_Key3")), QStringLiteral("KeyS_01"));
    // The click restores the plain caption and picture, and stops the roll timer.
    EXPECT_FALSE(controller->Families().LabelRun()->isActive());
    Enter(QStringLiteral("Key_Special"));
    Click(QStringLiteral("Key_Fire"));
    Leave(QStringLiteral("Key3"));
    // Leaving after a choice shows the new name, not the caption saved before the hover.
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("火力键"));
}

TEST_F(KeyMenus, ACombinationIsMadeWithTheKeyboardAndAScreenReader)
{
    auto* key3 = Find<QWidget>(QStringLiteral("Key3"));
    key3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(key3, Qt::Key_Return);
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Up);
    // Up wraps to Key_Macro; a second Up reaches the entry before it, Key_Assembly.
    press(Qt::Key_Up);  // "User-defined"
    press(Qt::Key_Return);
    AssemblyKeyDialog* dialog = AssemblyDialog();
    ASSERT_NE(dialog, nullptr);
    // The window system gives the new dialog the keyboard.
    dialog->windowHandle()->requestActivate();
    // Polls up to 100 rounds of at most 10 ms each for the dialog's window to become the focus
    // window.
    for (int wait = 0; wait < 100 && QGuiApplication::focusWindow() != dialog->windowHandle(); ++wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QApplication::focusWidget(), dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")));

    // The edit takes every key (Tab and modifiers too); the boxes and buttons
    // are ticked and pressed through their accessible actions.
    press(Qt::Key_A);
    const auto act = [dialog](const char* control, const QString& action) {
        // Finds the control by object name and drives it through its accessibility interface
        // instead of the mouse.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>(QLatin1String(control)));
        // An ASSERT inside the lambda returns only from the lambda, so a failure here does not
        // stop the test.
        ASSERT_TRUE(iface && iface->actionInterface()) << control;
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(action)) << control;
        iface->actionInterface()->doAction(action);
    };
    act("CB_Ctrl", QAccessibleActionInterface::toggleAction());
    // Ticking Ctrl adds the modifier to the edit's text ahead of the typed key.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edt_Assembly"))->text(), QStringLiteral("Ctrl+A"));
    act("IB_Confirm", QAccessibleActionInterface::pressAction());
    EXPECT_EQ(CodeA(3), QStringLiteral("020104"));
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("Ctrl+A"));
}

TEST_F(KeyMenus, AnOpenCombinationDialogKeepsItsLookThroughALanguageSwitch)
{
    AssemblyKeyDialog* dialog = OpenAssemblyDialog(QStringLiteral("Key3"));
    ASSERT_NE(dialog, nullptr);
    // The window's insert box has a picture of the same name as the dialog's.
    auto* picture = dialog->findChild<SkinPicture*>(QStringLiteral("Img_Cancel"));
    const QRect place = picture->geometry();
    const QString shown = picture->pictureName();
    UseLanguage(3);
    EXPECT_EQ(picture->geometry(), place);
    EXPECT_EQ(picture->pictureName(), shown);
    EXPECT_TRUE(dialog->isVisible());
    // Find returns the window's own Img_Cancel, so the two same-named pictures stay apart.
    EXPECT_NE(Find<SkinPicture>(QStringLiteral("Img_Cancel"))->window(), dialog) << "the window's own is found";
}

TEST_F(KeyMenus, LongPressLabelsTickTheKeyModeSwitches)
{
    // Clicking a long-press label toggles its setting, switches its picture and keeps the engineer
    // page's checkbox in step.
    Click(QStringLiteral("IB_ComboKey1"));
    EXPECT_TRUE(state->Settings().switchByMiddleHold);
    EXPECT_EQ(Picture(QStringLiteral("Img_ComboKey1")), QStringLiteral("CbS_E"));
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("IB_ComboKey1"))));
    EXPECT_TRUE(Find<QCheckBox>(QStringLiteral("cb_MidPress"))->isChecked()) << "the engineer page follows";
    Click(QStringLiteral("IB_ComboKey2"));
    // The two switches toggle independently: middle goes back off while the CPI one stays on.
    Click(QStringLiteral("IB_ComboKey1"));
    EXPECT_FALSE(state->Settings().switchByMiddleHold);
    EXPECT_TRUE(state->Settings().switchByCpiHold);
    EXPECT_EQ(Picture(QStringLiteral("Img_ComboKey1")), QStringLiteral("CbS_D"));
    EXPECT_EQ(Picture(QStringLiteral("Img_ComboKey2")), QStringLiteral("CbS_E"));

    // Packed into KeyModeSwitchFlags bits 0 and 1, the other bits kept.
    const Byte before = state->Image().sections.parameterA[1];
    state->AssembleImage();
    // Middle hold is bit 0 and CPI hold is bit 1; the other bits are kept. For example, a byte
    // 0x35 becomes (0x35 & ~0x03) | 0x02 = 0x36.
    EXPECT_EQ(state->Image().sections.parameterA[1], static_cast<Byte>((before & ~0x03) | 0x02));

    // A read shows the mouse's bits.
    ImageBuffer eeprom = LoadFactoryImage(1);
    // Parameter A starts the image, so byte 1 is KeyModeSwitchFlags. Its checksum is recomputed
    // from byte 0 after the bit is set.
    eeprom[1] = static_cast<Byte>(eeprom[1] | 0x01);
    eeprom[parameter_a::kChecksum] = SectionChecksum(&eeprom[0], parameter_a::kChecksum);
    Mouse().SetEeprom(eeprom);
    AndWait([this] { Click(QStringLiteral("Btn_Read_1")); });
    // The read shows the mouse's bit 0 as a ticked middle-hold label.
    EXPECT_EQ(Picture(QStringLiteral("Img_ComboKey1")), QStringLiteral("CbS_E"));
}

}  // namespace
}  // namespace orvex::testing
