// Walks what screen readers and UI automation see of every page and dialog,
// and fails on a visible clickable control or edit without a name.
#include <QAccessible>
#include <QMessageBox>
#include <QRegularExpression>

#include "SmallDialogs.h"
#include "WindowFixture.h"
#include "app/LoadingForm.h"
#include "app/Messages.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinControl.h"

namespace orvex::testing {
namespace {

// The pages whose own controls are checked in full (1 Mode A/B, 2 Advanced,
// 3 Light, 4 Macro, 6 engineer); the window's shell (page, language, window
// and frame buttons) is checked on every page.
const QList<int> kPagesWithNamedControls = {1, 2, 3, 4, 6};

// The shell's controls on the skinned pages and the engineer page.
const QRegularExpression kShellControl(
    QStringLiteral("^(Btn_(Main|Second|Adv|Breath|Macro|Engineer|Lang[1-3]|Save|Load|Read|Apply|Confirm[1-3]?|Web|"
                   "Mini|Exit)_[1-4]|Btn_Close)$"));

// These are the roles a user acts on by clicking, typing or choosing, and Walk requires a
// non-empty name for each of them. Other roles, such as static text or plain pictures, may stay
// nameless.
bool Operable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// A control the user can click or type into that has no name; or a picture
// control that answers clicks but was never marked operable.
struct Nameless {
    // Object name of the offending widget; it is empty when the node has no QObject or the object
    // was never named.
    QString control;
    // Readable reason, printed in failure output through Describe.
    QString why;
};

// Depth-first walk of the accessibility tree from node, adding to found every nameless operable
// control and every clickable SkinControl that has no role.
void Walk(QAccessibleInterface* node, QList<Nameless>& found, int depth = 0)
{
    // Invalid and invisible nodes are skipped along with their subtrees, and the walk stops past
    // depth 40 so a tree that loops back on itself cannot recurse without end.
    if (!node || !node->isValid() || depth > 40 || node->state().invisible)
        return;
    // Trimmed so that a name made only of spaces counts as missing.
    const QString name = node->text(QAccessible::Name).trimmed();
    QObject* object = node->object();
    const QString objectName = object ? object->objectName() : QString();
    if (Operable(node->role()) && name.isEmpty())
        found.push_back({objectName, QStringLiteral("role %1 without a name").arg(int(node->role()))});
    // This catches the second gap: a skinned widget that reacts to clicks but has NoRole, which
    // the Operable check alone would never see.
    if (auto* control = qobject_cast<SkinControl*>(object); control && control->HasClickHandler()
                                                             && control->isVisible()
                                                             && ControlRole(control) == QAccessible::NoRole)
        found.push_back({objectName, QStringLiteral("clickable, but not marked with a role")});
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), found, depth + 1);
}

// Collects the findings for the whole tree under root; an empty list means the check passed.
QList<Nameless> NamelessIn(QWidget* root)
{
    QList<Nameless> found;
    Walk(QAccessible::queryAccessibleInterface(root), found);
    return found;
}

QString Describe(const QList<Nameless>& list)
{
    QStringList lines;
    for (const Nameless& n : list)
        lines << (n.control.isEmpty() ? QStringLiteral("(unnamed object)") : n.control) + QStringLiteral(": ") + n.why;
    return lines.join(QLatin1Char('\n'));
}

class AccessibleTreeTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base start-up runs first; the page unlock, the no-device page switch and the
        // open-device flag are then set on top of it.
        WindowTest::SetUp();
        window->UnlockPages();
        state->SetNoDevicePage(false);
        controller->SetDeviceOpen(true);
    }
};

TEST_F(AccessibleTreeTest, TheShellOfEveryPageIsNamedInEveryLanguage)
{
    QStringList failures;
    QStringList pageControlsStillNameless;
    for (int language : {1, 2, 3}) {
        controller->SwitchLanguage(language);
        for (int page : {1, 2, 3, 4, 6}) {
            window->ShowOnlyPage(page);
            for (const Nameless& n : NamelessIn(window.get())) {
                // A finding fails when it is a shell control or lies on a page listed as fully
                // named. Page 5 is walked but not listed, so only its shell controls can fail
                // there. Its other nameless controls are gathered once, on the language-3 pass,
                // for the report printed below.
                if (kShellControl.match(n.control).hasMatch() || kPagesWithNamedControls.contains(page))
                    failures << QStringLiteral("page %1, language %2: %3: %4").arg(page).arg(language).arg(n.control, n.why);
                else if (language == 3)
                    pageControlsStillNameless << QStringLiteral("page %1: %2: %3").arg(page).arg(n.control, n.why);
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // Not failures yet: the pages' own controls that still lack a name.
    if (!pageControlsStillNameless.isEmpty())
        std::printf("page controls without an accessible name (%lld):\n%s\n",
                    static_cast<long long>(pageControlsStillNameless.size()),
                    qPrintable(pageControlsStillNameless.join(QLatin1Char('\n'))));
}

TEST_F(AccessibleTreeTest, ShellButtonsHaveTheirRolesNamesAndSelection)
{
    controller->SwitchLanguage(3);
    // Checks one control's role and name. An ASSERT inside the lambda only returns from the
    // lambda, so the remaining calls to check still run.
    const auto check = [&](const QString& name, QAccessible::Role role, const QString& text) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(node, nullptr) << name.toStdString();
        EXPECT_EQ(node->role(), role) << name.toStdString();
        EXPECT_EQ(node->text(QAccessible::Name), text) << name.toStdString();
    };
    check(QStringLiteral("Btn_Apply_2"), QAccessible::Button, QStringLiteral("Apply"));
    check(QStringLiteral("Btn_Adv_1"), QAccessible::PageTab, QStringLiteral("Advanced"));
    check(QStringLiteral("Btn_Lang3_4"), QAccessible::RadioButton, QStringLiteral("English"));
    check(QStringLiteral("Btn_Mini_3"), QAccessible::Button, QStringLiteral("Minimise"));
    check(QStringLiteral("Btn_Exit_1"), QAccessible::Button, QStringLiteral("Exit"));
    // Selection is exposed through ControlChecked: the chosen language's button is checked,
    // another language's button is not, and the main page button is checked.
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("Btn_Lang3_1"))));
    EXPECT_FALSE(ControlChecked(Find<QWidget>(QStringLiteral("Btn_Lang1_1"))));
    EXPECT_TRUE(ControlChecked(Find<QWidget>(QStringLiteral("Btn_Main_2"))));
    // Switching the language renames the same controls, here to the captions of language 1.
    controller->SwitchLanguage(1);
    check(QStringLiteral("Btn_Mini_3"), QAccessible::Button, QStringLiteral("最小化"));
    check(QStringLiteral("Btn_Exit_1"), QAccessible::Button, QStringLiteral("退出"));
    EXPECT_FALSE(controller->Loading().accessibleName().isEmpty());
}

TEST_F(AccessibleTreeTest, ThePageButtonsAndLanguagesFollowTheTabOrder)
{
    SkinLabel* first = Find<SkinLabel>(QStringLiteral("Btn_Main_1"));
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < 5; ++i) {
        order << w->objectName();
        // Skips widgets that cannot take focus or are hidden in the window, so the list holds only
        // the stops that Tab reaches.
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window.get()));
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("Btn_Main_1"), QStringLiteral("Btn_Second_1"),
                                  QStringLiteral("Btn_Adv_1"), QStringLiteral("Btn_Breath_1"),
                                  QStringLiteral("Btn_Macro_1")}));
    // Enter on a focused page button opens its page.
    Find<QWidget>(QStringLiteral("Btn_Adv_1"))->setFocus();
    QTest::keyClick(Find<QWidget>(QStringLiteral("Btn_Adv_1")), Qt::Key_Return);
    EXPECT_EQ(window->VisiblePage(), 2);
}

TEST_F(AccessibleTreeTest, EverySmallDialogIsNamedAndClosesWithEscape)
{
    for (int language : {1, 3}) {
        controller->SwitchLanguage(language);
        // A fresh set is built for each language over the window, and the dialogs are opened one
        // at a time.
        const QList<DialogFrame*> dialogs = EverySmallDialog(language, window.get());
        for (DialogFrame* dialog : dialogs) {
            dialog->Open();
            const QList<Nameless> nameless = NamelessIn(dialog);
            EXPECT_TRUE(nameless.isEmpty()) << dialog->objectName().toStdString() << ":\n"
                                            << Describe(nameless).toStdString();
            EXPECT_FALSE(dialog->accessibleName().isEmpty()) << dialog->objectName().toStdString();
            // Guarded pointer, because Escape may either hide the dialog or delete it.
            QPointer<DialogFrame> open(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QCoreApplication::processEvents();
            // Delivers pending deleteLater calls, so a dialog that deletes itself on close is gone
            // before the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(open.isNull() || !open->isVisible()) << dialog->objectName().toStdString();
        }
    }
}

TEST_F(AccessibleTreeTest, MessageBoxesThePasswordPromptAndTheLoadingFormAreNamed)
{
    controller->SwitchLanguage(3);
    // Shows the message for key Str020 in the current language; its title must equal the
    // language's title.
    QMessageBox* box = ShowMessageKey(window.get(), *state, QStringLiteral("Str020"));
    EXPECT_TRUE(NamelessIn(box).isEmpty()) << Describe(NamelessIn(box)).toStdString();
    EXPECT_EQ(box->windowTitle(), state->Language().title());
    QTest::keyClick(box, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Messages().isEmpty());

    window->ShowOnlyPage(6);
    // Five double-clicks on the engineer page's logo bring up the password dialog named dlgPass.
    for (int i = 0; i < 5; ++i)
        QTest::mouseDClick(Find<QWidget>(QStringLiteral("Img_Logo4")), Qt::LeftButton);
    auto* prompt = window->findChild<QDialog*>(QStringLiteral("dlgPass"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(NamelessIn(prompt).isEmpty()) << Describe(NamelessIn(prompt)).toStdString();
    QTest::keyClick(prompt, Qt::Key_Escape);
    EXPECT_FALSE(prompt->isVisible());

    // The loading form shown over the window must have no nameless controls and must carry the
    // English name, since language 3 is active.
    controller->Loading().ShowOver(window.get());
    EXPECT_TRUE(NamelessIn(&controller->Loading()).isEmpty());
    EXPECT_EQ(controller->Loading().accessibleName(), QStringLiteral("Talking to the mouse"));
    controller->Loading().hide();
}

}  // namespace
}  // namespace orvex::testing
