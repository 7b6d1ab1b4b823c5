/*
 * Gives the shell buttons on the user pages their accessible roles, Tab order, names and checked
 * states. kShellButtons lists them in Tab order with role and caption key. MarkShellControls sets
 * the roles and chains the Tab order within each page copy. NameShellControls names them in the
 * current language and checks the current page's tab and language button. Labels are looked up per
 * page copy, and those not found are skipped.
 */
#include "app/ShellAccessibility.h"

#include "app/Configurator.h"
#include "app/MainWindow.h"
#include "app/PageChrome.h"
#include "app/SkinnedPage.h"
#include "ui/ShellTexts.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

// The shell's buttons in Tab order, each with its role and the language key
// of its caption ("" for a picture-only button, named by its own text).
struct ShellButton {
    // The part between Btn_ and the copy number.
    const char* name;
    QAccessible::Role role;
    const char* captionKey;
};

// The order here is the Tab order within one page.
constexpr ShellButton kShellButtons[] = {
    {"Main", QAccessible::PageTab, "Str004"},      {"Second", QAccessible::PageTab, "Str005"},
    {"Adv", QAccessible::PageTab, "Str007"},       {"Breath", QAccessible::PageTab, "Str008"},
    {"Macro", QAccessible::PageTab, "Str014"},     {"Engineer", QAccessible::PageTab, ""},
    {"Lang1", QAccessible::RadioButton, "Str011"}, {"Lang2", QAccessible::RadioButton, "Str012"},
    {"Lang3", QAccessible::RadioButton, "Str013"}, {"Save", QAccessible::Button, "Str009"},
    {"Load", QAccessible::Button, "Str010"},       {"Read", QAccessible::Button, "Str017"},
    {"Apply", QAccessible::Button, "Str001"},      {"Confirm", QAccessible::Button, "Str000"},
    {"Confirm1", QAccessible::Button, "Str002"},   {"Confirm2", QAccessible::Button, "Str015"},
    {"Confirm3", QAccessible::Button, "Str016"},   {"Web", QAccessible::Button, ""},
    {"Mini", QAccessible::Button, ""},             {"Exit", QAccessible::Button, "Str003"},
};

SkinLabel* Label(const MainWindow& window, const char* name, int copy)
{
    // Searches only under page copy; Page uses std::array::at, which throws for a copy outside
    // 1..4.
    return FindControl<SkinLabel>(window.Page(copy), CopyName(QStringLiteral("Btn_"), QLatin1String(name), copy));
}

QString NameOf(const ShellButton& button, const Configurator& state)
{
    const QString name = QLatin1String(button.name);
    // Engineer, Web and Mini are the entries with an empty caption key, so the key lookup below
    // never gets "".
    if (name == QLatin1String("Engineer"))
        return QStringLiteral("Engineer");
    if (name == QLatin1String("Web"))
        return ShellTextIn(ShellText::WebSite, state.LanguageNumber());
    if (name == QLatin1String("Mini"))
        return ShellTextIn(ShellText::Minimise, state.LanguageNumber());
    return state.Text(QLatin1String(button.captionKey));
}

bool Selected(const ShellButton& button, const Configurator& state)
{
    const QString name = QLatin1String(button.name);
    // A page tab is checked only while a device page shows and its name matches; with
    // LanguageNumber 2 only Lang2 is checked.
    if (button.role == QAccessible::PageTab)
        return !state.NoDevicePage() && name == PageButtonName(state.Page());
    if (button.role == QAccessible::RadioButton)
        return name == QStringLiteral("Lang%1").arg(state.LanguageNumber());
    return false;
}

}  // namespace

void MarkShellControls(MainWindow& window)
{
    for (int copy = 1; copy <= 4; ++copy) {
        // previous restarts for each copy, so the Tab chain links buttons within one page, never
        // across pages.
        QWidget* previous = nullptr;
        for (const ShellButton& button : kShellButtons) {
            SkinLabel* label = Label(window, button.name, copy);
            if (!label)
                continue;
            SetControlRole(label, button.role);
            if (previous)
                QWidget::setTabOrder(previous, label);
            previous = label;
        }
    }
}

void NameShellControls(MainWindow& window, QWidget* loadingForm, const Configurator& state, int buttonCopies)
{
    window.setAccessibleName(QStringLiteral("ORVEX71 Gaming Mouse v1.0"));
    // buttonCopies may name fewer than the four copies, each within 1..4.
    for (int copy = 1; copy <= buttonCopies; ++copy) {
        for (const ShellButton& button : kShellButtons) {
            if (SkinLabel* label = Label(window, button.name, copy)) {
                label->setAccessibleName(NameOf(button, state));
                // Plain buttons get no checked state.
                if (button.role != QAccessible::Button)
                    SetControlChecked(label, Selected(button, state));
            }
        }
    }
    if (loadingForm)
        loadingForm->setAccessibleName(ShellTextIn(ShellText::Loading, state.LanguageNumber()));
    // The engineer page's close picture.
    if (QWidget* close = FindControl<QWidget>(&window, QStringLiteral("Btn_Close")))
        SetControlRole(close, QAccessible::Button, state.Text(QStringLiteral("Str003")));
}

}  // namespace orvex
