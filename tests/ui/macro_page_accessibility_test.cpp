// Every control of the macro page a user can operate is named for screen
// readers and UI automation, in each language.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "MacroPageFixture.h"
#include "app/SkinnedPage.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex::testing {
namespace {

// Runs every test of this fixture once for each value given in INSTANTIATE_TEST_SUITE_P below;
// that value is the language number passed to SwitchLanguage.
class MacroPageAccessibilityTest : public MacroPageTest, public ::testing::WithParamInterface<int> {};

// Decides which accessible controls a user can operate. The listed roles always count. Any other
// role counts only if it offers at least one action, so a picture with no actions is skipped.
bool Operable(QAccessibleInterface* control)
{
    switch (control->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::PopupMenu:
        return true;
    default:
        return control->actionInterface() && !control->actionInterface()->actionNames().isEmpty();
    }
}

TEST_P(MacroPageAccessibilityTest, EveryOperableControlHasANameAndRole)
{
    controller->SwitchLanguage(GetParam());
    SelectMacro(0);
    QWidget* page = window->Page(4);
    QStringList unnamed;
    // Walks every widget under page 4 and collects one readable entry per unnamed control, so a
    // single failure reports all of them.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // The hidden radio buttons record choices (the labels are what is
        // clicked); the slot-name list LB_MacroName is never shown.
        const QString name = widget->objectName();
        if (name.startsWith(QLatin1String("rb_")) || name.startsWith(QLatin1String("gb")) ||
            name == QLatin1String("LB_MacroName"))
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        if (!control || !Operable(control))
            continue;
        // Each entry joins the widget's object name, class name and parent's object name with
        // slashes. trimmed() makes a name made only of spaces count as missing.
        if (control->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName() + QLatin1Char('/') + QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('/') + widget->parentWidget()->objectName();
        // The rows of a list are checked too, because a named list can still hold nameless rows.
        // Here only an exactly empty row name counts as missing.
        if (control->role() == QAccessible::List) {
            for (int i = 0; i < control->childCount(); ++i) {
                QAccessibleInterface* row = control->child(i);
                if (row && row->role() == QAccessible::ListItem && row->text(QAccessible::Name).isEmpty())
                    unnamed << QStringLiteral("%1 row %2").arg(widget->objectName()).arg(i);
            }
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();

    // Every clickable picture control of the macro page is marked with its role.
    for (const char* button : {"Btn_New", "Btn_Start", "Btn_InsertStart", "Btn_OK", "Btn_Cancel"})
        EXPECT_EQ(ControlRole(Find<QWidget>(QLatin1String(button))), QAccessible::Button) << button;
    for (const char* item : {"Btn_NewMacro", "Btn_NewName", "Btn_DelPCMacro", "Btn_ImportOne", "Btn_Import",
                             "Btn_ExportOne", "Btn_Export", "Btn_Edit", "Btn_Del", "Btn_Insert"})
        EXPECT_EQ(ControlRole(Find<QWidget>(QLatin1String(item))), QAccessible::MenuItem) << item;
    // Only labels whose object name starts with IB_ are option choices, and each of them must
    // report the radio button role.
    for (SkinLabel* label : page->findChildren<SkinLabel*>()) {
        if (label->objectName().startsWith(QLatin1String("IB_"))) {
            EXPECT_EQ(ControlRole(label), QAccessible::RadioButton) << label->objectName().toStdString();
        }
    }
    // The option labels tell their state.
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("IB_RecDelay"))));
    EXPECT_FALSE(ControlChecked(Find<QWidget>(QStringLiteral("IB_NoDelay"))));
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("IB_ReleaseStop"))));
}

// Languages 1, 2 and 3 each get their own run of the parameterised test.
INSTANTIATE_TEST_SUITE_P(Languages, MacroPageAccessibilityTest, ::testing::Values(1, 2, 3));

// Pressing a label through the accessibility path must act like a click: the chosen option lights
// its LED picture, its checked state moves away from the other choice, and the editor's release
// mode follows.
TEST_F(MacroPageTest, TheOptionLabelsArePressedLikeButtons)
{
    PressControl(Find<QWidget>(QStringLiteral("IB_NoDelay")));
    EXPECT_EQ(Picture(QStringLiteral("LED_NoDelay")), QStringLiteral("RdS_E"));
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("IB_NoDelay"))));
    EXPECT_FALSE(ControlChecked(Find<QWidget>(QStringLiteral("IB_RecDelay"))));
    PressControl(Find<QWidget>(QStringLiteral("IB_ReleaseContiue")));
    EXPECT_EQ(Picture(QStringLiteral("Img_ReleaseContiue")), QStringLiteral("RdS_E"));
    EXPECT_EQ(Page().Editor().Release(), ReleaseMode::Continue);
}

}  // namespace
}  // namespace orvex::testing
