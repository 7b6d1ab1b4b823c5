/*
 * Connects the Mode A / Mode B page's Key1..Key9 labels, the two long-press check labels and the
 * engineer page's key-row buttons to the function menus and the settings. The constructor looks up
 * each control by object name and skips any it cannot find. Clicks go to OpenFromLabel,
 * ToggleComboKey or the menus' engineer handler. Configurator signals keep the check ticks, the
 * macro-name list and the accessible descriptions current. ToggleComboKey only edits the settings;
 * the tick on screen comes from ShowComboKeyStates, which is tied to settingsChanged and
 * imageShown.
 */
#include "keys/widgets/KeyPages.h"

#include <QAbstractButton>

#include "app/Configurator.h"
#include "keys/KeyTexts.h"
#include "keys/widgets/ButtonMenus.h"
#include "keys/widgets/KeyLabels.h"
#include "perf/widgets/EngineerPage.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/ButtonFamilies.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

constexpr int kButtons = profile::kButtonsPerMode;

// Names are built from the 1-based button number: button 3 gives "Key3".
QString KeyLabelName(int button)
{
    return QStringLiteral("Key%1").arg(button);
}

// Engineer row buttons add a row base to the button number: row 200, button 4 gives "btn_Key204".
QString RowButtonName(int number)
{
    return QStringLiteral("btn_Key%1").arg(number);
}

}  // namespace

void MarkKeyPageControls(QWidget* window)
{
    // A button that opens a menu of functions.
    for (int k = 1; k <= kButtons; ++k)
        SetControlRole(FindControl<SkinLabel>(window, KeyLabelName(k)), QAccessible::ButtonMenu);
    for (int which = 1; which <= 2; ++which)
        SetControlRole(FindControl<SkinLabel>(window, QStringLiteral("IB_ComboKey%1").arg(which)), QAccessible::CheckBox);
}

KeyPages::KeyPages(QWidget* window, Configurator& state, ButtonFamilies& families, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
    , m_families(families)
    , m_menus(new ButtonMenus(window, state, this))
{
    MarkKeyPageControls(window);
    for (int k = 1; k <= kButtons; ++k) {
        // The lambda keeps the label and its number k, so one handler serves each of the nine
        // buttons.
        if (auto* label = FindControl<SkinLabel>(window, KeyLabelName(k)))
            connect(label, &SkinLabel::clicked, this, [this, label, k] { OpenFromLabel(label, k); });
    }
    for (int which = 1; which <= 2; ++which) {
        if (auto* label = FindControl<SkinLabel>(window, QStringLiteral("IB_ComboKey%1").arg(which)))
            connect(label, &SkinLabel::clicked, this, [this, which] { ToggleComboKey(which); });
    }
    // Without an engineer page, its row buttons get no click handling and no size policy.
    if (auto* engineer = window->findChild<EngineerPage*>()) {
        // The emitted number is turned back into its btn_Key name inside the engineer page, and
        // both the button and the number go to the menus.
        connect(engineer, &EngineerPage::keyButtonClicked, this, [this, engineer](int number) {
            if (auto* button = FindControl<QWidget>(engineer, RowButtonName(number)))
                m_menus->TLShowPnlMain_OnClick(button, number);
        });
        // A button of the key test blinks without moving its neighbours.
        for (int k = 1; k <= kButtons; ++k) {
            // 100 is the Mode A row and 200 the Mode B row, matching the Str004 and Str005
            // descriptions below.
            for (const int row : {100, 200}) {
                if (auto* button = FindControl<QWidget>(engineer, RowButtonName(row + k))) {
                    // Only the retain flag changes; the rest of the policy is written back as it
                    // was.
                    QSizePolicy policy = button->sizePolicy();
                    policy.setRetainSizeWhenHidden(true);
                    button->setSizePolicy(policy);
                }
            }
        }
    }
    // Qt calls slots of one signal in connection order, so on imageShown the ticks are refreshed
    // before the macro names.
    connect(&state, &Configurator::imageShown, this, &KeyPages::ShowComboKeyStates);
    connect(&state, &Configurator::settingsChanged, this, &KeyPages::ShowComboKeyStates);
    connect(&state, &Configurator::imageShown, this, [this] { RefreshMacroName(m_window, m_state); });
    connect(&state, &Configurator::languageChanged, this, &KeyPages::DescribeButtons);
    // These first calls give the controls their descriptions and ticks before any signal has
    // fired.
    DescribeButtons();
    ShowComboKeyStates();
}

KeyPages::~KeyPages() = default;

void KeyPages::OpenFromLabel(SkinLabel* label, int button)
{
    // The hover may have rolled the caption; the menu opens over the
    // button's own name and its normal picture.
    m_families.EndHover(label);
    // A missing picture is skipped; the label still opens its menu.
    if (auto* picture = FindControl<SkinPicture>(m_window, QStringLiteral("Img_Key%1").arg(button)))
        picture->SetPicture(QStringLiteral("KeyS_01"));
    m_menus->ShowPnlMain_OnClick(label, button);
}

void KeyPages::ToggleComboKey(int which)
{
    m_state.EditSettings([which](SettingsModel& settings) {
        // A reference into the settings, so flipping it edits the model: which 1 is the
        // middle-button hold, any other value the CPI hold.
        bool& flag = which == 1 ? settings.switchByMiddleHold : settings.switchByCpiHold;
        flag = !flag;
    });
}

void KeyPages::ShowComboKeyStates()
{
    // The marks' pictures come with the page refresh of the settings; screen
    // readers get the ticks here.
    const bool ticked[] = {m_state.Settings().switchByMiddleHold, m_state.Settings().switchByCpiHold};
    for (int which = 1; which <= 2; ++which)
        SetControlChecked(FindControl<QWidget>(m_window, QStringLiteral("IB_ComboKey%1").arg(which)), ticked[which - 1]);
}

void KeyPages::DescribeButtons()
{
    const int language = m_state.LanguageNumber();
    const auto describe = [](QWidget* control, const QString& description) {
        if (!control)
            return;
        control->setAccessibleDescription(description);
        // The caption is set again from the control's current text, so an empty caption falls back
        // to the new description in the new language.
        SetButtonCaption(control, control->property("text").toString());
    };
    for (int k = 1; k <= kButtons; ++k) {
        describe(FindControl<QWidget>(m_window, KeyLabelName(k)), ButtonDescription(language, k));
        // Row buttons are looked up as QAbstractButton, so only buttons of those names take the
        // row descriptions.
        describe(FindControl<QAbstractButton>(m_window, RowButtonName(100 + k)),
                 RowButtonDescription(m_state.Text(QStringLiteral("Str004")), language, k));
        describe(FindControl<QAbstractButton>(m_window, RowButtonName(200 + k)),
                 RowButtonDescription(m_state.Text(QStringLiteral("Str005")), language, k));
    }
}

}  // namespace orvex
