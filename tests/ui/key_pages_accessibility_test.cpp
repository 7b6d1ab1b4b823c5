// Screen readers and UI automation find every clickable control of the
// Mode A / Mode B page, the menus, the engineer key rows and the
// combination-key dialog by a name and a role, and can press it.
#include <QAccessible>
#include <QSignalSpy>

#include "KeyPagesFixture.h"
#include "app/SkinnedPage.h"
#include "ui/widgets/AccessibleControl.h"

namespace orvex::testing {
namespace {

using KeyPagesAccessibility = KeyPagesTest;

// Every control under root that offers an action (press, toggle) but has no
// name, by object name.
QStringList UnnamedActionable(QAccessibleInterface* root)
{
    QStringList unnamed;
    if (!root)
        return unnamed;
    // A control is listed only if it offers at least one action and its Name is empty after
    // trimming, so a name of spaces counts as none; controls without actions are never listed.
    const QAccessibleActionInterface* actions = root->actionInterface();
    if (actions && !actions->actionNames().isEmpty() && root->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << (root->object() ? root->object()->objectName() : QStringLiteral("?"));
    // Children are searched depth first, so each subtree's names follow its root in child order.
    for (int i = 0; i < root->childCount(); ++i)
        unnamed << UnnamedActionable(root->child(i));
    return unnamed;
}

TEST_F(KeyPagesAccessibility, EveryClickableControlHasANameAndARole)
{
    // The Key2 menu and its Key_Macro entry are opened first, so the checks below run with those
    // menus shown.
    Click(QStringLiteral("Key2"));
    Enter(QStringLiteral("Key_Macro"));
    for (QWidget* root : {static_cast<QWidget*>(window->Page(1)), Find<QWidget>(QStringLiteral("gbKeyMode1")),
                          Find<QWidget>(QStringLiteral("gbKeyMode2")), Find<QWidget>(QStringLiteral("btn_TestKeys")),
                          Find<QWidget>(QStringLiteral("LB_Name"))}) {
        // Each tree must yield an empty list; the root's object name identifies which tree failed.
        EXPECT_EQ(UnnamedActionable(QAccessible::queryAccessibleInterface(root)), QStringList()) << root->objectName().toStdString();
    }
    for (const char* panel : {"Pnl_Main", "Pnl_MseKey", "Pnl_Special", "Pnl_CPIKey", "Pnl_Media", "Pnl_WWW", "Pnl_MyPC"})
        EXPECT_EQ(UnnamedActionable(QAccessible::queryAccessibleInterface(Find<QWidget>(QLatin1String(panel)))), QStringList()) << panel;

    // Both helpers query the control's accessible interface afresh on each call.
    const auto role = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(QLatin1String(name)))->role();
    };
    const auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(QLatin1String(control)))->text(QAccessible::Name);
    };
    EXPECT_EQ(role("Key2"), QAccessible::ButtonMenu);
    EXPECT_EQ(name("Key2"), QStringLiteral("中键"));
    // The description gives the button's number, as the English "Button 2" below shows.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("Key2"))->accessibleDescription(), QStringLiteral("按键 2"));
    EXPECT_EQ(role("IB_ComboKey1"), QAccessible::CheckBox);
    EXPECT_EQ(role("Key_Left"), QAccessible::MenuItem);
    EXPECT_EQ(name("Key_Standard"), QStringLiteral("标准滑鼠按键")) << "without the marker";
    EXPECT_EQ(name("LB_Name"), QStringLiteral("普通宏"));

    // After the switch, the descriptions are rebuilt: btn_Key205, of the Mode B row, reads "Mode
    // B, button 5".
    UseLanguage(3);
    EXPECT_EQ(Find<QWidget>(QStringLiteral("Key2"))->accessibleDescription(), QStringLiteral("Button 2"));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("btn_Key205"))->accessibleDescription(), QStringLiteral("Mode B, button 5"));

    // The dialog opened from Key3 is checked whole, then its close and confirm buttons by their
    // English names, since language 3 is still in effect.
    AssemblyKeyDialog* dialog = OpenAssemblyDialog(QStringLiteral("Key3"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UnnamedActionable(QAccessible::queryAccessibleInterface(dialog)), QStringList());
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>(QStringLiteral("IB_Close")));
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Close"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")))->text(QAccessible::Name),
              QStringLiteral("Confirm"));
}

TEST_F(KeyPagesAccessibility, AScreenReaderPressesAMenuEntry)
{
    Click(QStringLiteral("Key3"));
    Enter(QStringLiteral("Key_Media"));
    QAccessibleInterface* mute = QAccessible::queryAccessibleInterface(Find<QWidget>(QStringLiteral("Key_Mute")));
    // The entry is pressed through the accessibility action, not a mouse click; the assertion
    // stops the test before a missing action interface is used.
    ASSERT_TRUE(mute->actionInterface());
    mute->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press gives button 3 the mute function: its code changes, and Key3 shows the entry's
    // label.
    EXPECT_EQ(CodeA(3), QStringLiteral("0300E2"));
    EXPECT_EQ(Text(QStringLiteral("Key3")), QStringLiteral("静音"));
}

}  // namespace
}  // namespace orvex::testing
