// The engineer page's controls as the working state of the device settings:
// SettingsModel in and out, the key and identity displays, and the clamps the
// numeric edits apply after every change.

#include "perf/widgets/EngineerPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "perf/CpiValues.h"
#include "perf/EditClamps.h"
#include "perf/widgets/EngineerPageLayout.h"
#include "ui/widgets/NumericEdit.h"

namespace orvex {
namespace {

// cb_CPIStep index i means a count of i + 2: index 0 is 2 levels, index 5 is 7 levels.
constexpr int kMinCpiLevelCount = 2;
constexpr int kMaxCpiLevelCount = 7;
// cb_FireCount holds "2" .. "127" (126 items); the model stores the index, so index 0 is 2 shots.
constexpr int kMinFireShots = 2;
constexpr int kMaxFireShots = 127;
// An unticked mode still gets an item, so the mode list keeps seven items and index k stays mode k
// + 1.
const QString kModeNotAllowed = QStringLiteral("------");

// A radio pair and the bit it edits: the first button stands for 1.
struct RadioPairField {
    const char* setButton;
    const char* clearButton;
    // A pointer to member lets the same table drive both ShowSettings and ReadSettings.
    std::optional<bool> SettingsModel::*field;
};

// The first button of each pair checked reads as true, the second as false, neither as nullopt.
constexpr RadioPairField kRadioPairs[] = {
    {"rb_MCPIOn", "rb_MCPIOff", &SettingsModel::ledSwitchByMiddleCpi},
    {"rb_FireFnOn", "rb_FireFnOff", &SettingsModel::fireOnFnLeft},
    {"rb_LCPIOn", "rb_LCPIOff", &SettingsModel::ledModeByLeftCpi},
    {"rb_NoSave", "rb_Save", &SettingsModel::keyModeNotSaved},
    {"rb_NorLED", "rb_MCULED", &SettingsModel::simpleLed},
    {"rb_MCULED3Control", "rb_MCULED6Control", &SettingsModel::threeLineScan},
    {"rb_LEDOff", "rb_LEDOn", &SettingsModel::ledOff},
};

struct CheckField {
    const char* box;
    bool SettingsModel::*field;
};

constexpr CheckField kCheckBoxes[] = {
    {"cb_MidPress", &SettingsModel::switchByMiddleHold},
    {"cb_CPIPress", &SettingsModel::switchByCpiHold},
    {"cb_GunPress", &SettingsModel::switchByGunHold},
};

// Combo boxes shown after the level count and the mode list are in place
// (cb_CPIStep and cb_MCULEDCurrentMode have their own steps).
struct ComboField {
    const char* combo;
    int SettingsModel::*field;
};

constexpr ComboField kPlainCombos[] = {
    {"cb_SensorOri", &SettingsModel::sensorOrientation},
    {"cb_KeyMode", &SettingsModel::keyMode},
    {"cb_FireCount", &SettingsModel::fireCount},
};

struct EditField {
    const char* edit;
    int SettingsModel::*field;
    const EditClampRule* rule;
};

// Each edit's rule serves both ShowSettings (EditText) and the change clamps of ConnectEdit.
constexpr EditField kPlainEdits[] = {
    {"edt_MCULEDNum", &SettingsModel::mcuLedCount, &kLedCountClamp},
    {"edt_NorLEDStep", &SettingsModel::norLedBreathStep, &kBreathStepClamp},
    {"edt_MCULEDCrtStep", &SettingsModel::mcuLedCurrentStep, &kLedStepClamp},
    {"edt_VendorID", &SettingsModel::vendorId, &kIdentityByteClamp},
    {"edt_ProductID", &SettingsModel::productId, &kIdentityByteClamp},
    {"edt_FireTime", &SettingsModel::fireInterval, &kFireTimeClamp},
};

struct ColourComponent {
    const char* suffix;
    int RgbEdits::*field;
};

// The suffix completes the edit names: edt_CPI3 with "G" is edt_CPI3G.
constexpr ColourComponent kComponents[] = {
    {"R", &RgbEdits::red},
    {"G", &RgbEdits::green},
    {"B", &RgbEdits::blue},
};

// Mode 1 with R gives edt_KeyMode1R, one of the names ApplyDependentStates shows or hides by LED
// type.
QString KeyModeEditName(int mode, const ColourComponent& component)
{
    return Numbered("edt_KeyMode%1", mode) + QLatin1String(component.suffix);
}

QString CpiRgbEditName(int level, const ColourComponent& component)
{
    return Numbered("edt_CPI%1", level) + QLatin1String(component.suffix);
}

void SelectIndex(QComboBox* combo, int index)
{
    // Any index outside 0 .. count - 1, kNoSelection included, becomes -1, which clears the
    // selection: with 6 items, index 6 selects nothing.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// A radio button group never lets code uncheck its checked button while the
// buttons exclude each other; neither-checked needs the exclusion off.
void ShowRadioPair(QRadioButton* setButton, QRadioButton* clearButton, std::optional<bool> value)
{
    // Exclusion goes off before the checks and comes back after, so nullopt can leave both buttons
    // unchecked.
    setButton->setAutoExclusive(false);
    clearButton->setAutoExclusive(false);
    setButton->setChecked(value == true);
    clearButton->setChecked(value == false);
    setButton->setAutoExclusive(true);
    clearButton->setAutoExclusive(true);
}

// If both were checked, the set button wins.
std::optional<bool> ReadRadioPair(const QRadioButton* setButton, const QRadioButton* clearButton)
{
    if (setButton->isChecked())
        return true;
    if (clearButton->isChecked())
        return false;
    return std::nullopt;
}

// The text an edit shows for value: clamped into the edit's range, and an
// edit whose range starts above 0 shows 0 (nothing chosen yet) as empty.
QString EditText(int value, const EditClampRule& rule)
{
    // For a rule of 1 .. 255, 0 or a negative value shows as empty and 300 shows "255"; a rule
    // starting at 0 shows 0 as "0".
    if (rule.minimum > 0 && value <= 0)
        return QString();
    return QString::number(std::clamp(value, rule.minimum, rule.maximum));
}

void ShowEdit(QWidget* page, const QString& name, int value, const EditClampRule& rule)
{
    EngineerControl<TIntEdit>(page, name)->setText(EditText(value, rule));
}

int ReadEdit(const QWidget* page, const QString& name)
{
    // Reads the edit's integer value, not its text.
    return EngineerControl<TIntEdit>(page, name)->Value();
}

}  // namespace

// --- model in

void EngineerPage::ShowSettings(const SettingsModel& settings)
{
    // A counter rather than a flag, because FillCurrentCpiItems and TLRefreshMCULEDMode raise and
    // lower it inside this call; the change handlers ignore every signal until it returns to 0.
    ++m_quiet;
    for (const RadioPairField& pair : kRadioPairs)
        ShowRadioPair(EngineerControl<QRadioButton>(this, QString::fromLatin1(pair.setButton)),
                      EngineerControl<QRadioButton>(this, QString::fromLatin1(pair.clearButton)),
                      settings.*pair.field);
    // The other breathing choice stands for "not by CPI".
    ShowRadioPair(EngineerControl<QRadioButton>(this, QStringLiteral("rb_NorLEDCPI")),
                  EngineerControl<QRadioButton>(this, QStringLiteral("rb_NorLEDCustom")),
                  settings.norLedCpiBreathing);
    for (const CheckField& check : kCheckBoxes)
        EngineerControl<QCheckBox>(this, QString::fromLatin1(check.box))->setChecked(settings.*check.field);

    // The level count decides the items of the current level.
    auto* levelCount = EngineerControl<QComboBox>(this, QStringLiteral("cb_CPIStep"));
    // The level count comes first because it decides the current-level items: index 3 gives the
    // items "1" .. "5", and no count gives "1" .. "7".
    SelectIndex(levelCount, settings.cpiLevelCount);
    FillCurrentCpiItems(levelCount->currentIndex() < 0 ? kMaxCpiLevelCount
                                                       : levelCount->currentIndex() + kMinCpiLevelCount);
    SelectIndex(EngineerControl<QComboBox>(this, QStringLiteral("cb_CurrentCPI")), settings.currentCpiLevel);

    // The mode ticks decide the texts of the mode list.
    for (int mode = 1; mode <= kMcuLedModeCount; ++mode)
        EngineerControl<QCheckBox>(this, Numbered("cb_Mode%1", mode))->setChecked(settings.mcuLedModes[mode - 1]);
    // The ticks are set before the list is rebuilt, because the item texts depend on them; the
    // rebuild selects item 0, which the next line replaces.
    TLRefreshMCULEDMode();
    SelectIndex(EngineerControl<QComboBox>(this, QStringLiteral("cb_MCULEDCurrentMode")), settings.mcuLedCurrentMode);

    for (const ComboField& combo : kPlainCombos)
        SelectIndex(EngineerControl<QComboBox>(this, QString::fromLatin1(combo.combo)), settings.*combo.field);
    // Every slot is filled, including rows that ApplyDependentStates hides for the chosen count.
    for (int level = 1; level <= kCpiLevelSlots; ++level) {
        SelectIndex(EngineerControl<QComboBox>(this, Numbered("cb_CPI%1", level)), settings.cpiValue[level - 1]);
        SelectIndex(EngineerControl<QComboBox>(this, Numbered("cb_CPI%1Color", level)),
                    settings.cpiColour[level - 1]);
    }

    for (const EditField& edit : kPlainEdits)
        ShowEdit(this, QString::fromLatin1(edit.edit), settings.*edit.field, *edit.rule);
    for (const ColourComponent& component : kComponents) {
        ShowEdit(this, KeyModeEditName(1, component), settings.keyModeAColour.*component.field,
                 kColourComponentClamp);
        ShowEdit(this, KeyModeEditName(2, component), settings.keyModeBColour.*component.field,
                 kColourComponentClamp);
        for (int level = 1; level <= kCpiLevelSlots; ++level)
            ShowEdit(this, CpiRgbEditName(level, component), settings.cpiRgb[level - 1].*component.field,
                     kColourComponentClamp);
    }
    // No handler ran while quiet, so the row and group visibility is set here once, from the final
    // values.
    ApplyDependentStates();
    --m_quiet;
}

// --- model out

SettingsModel EngineerPage::ReadSettings() const
{
    // Every field that the tables below name is overwritten from the controls.
    SettingsModel settings;
    for (const RadioPairField& pair : kRadioPairs) {
        settings.*pair.field =
            ReadRadioPair(EngineerControl<QRadioButton>(this, QString::fromLatin1(pair.setButton)),
                          EngineerControl<QRadioButton>(this, QString::fromLatin1(pair.clearButton)));
    }
    // Read from rb_NorLEDCPI alone: checked gives true, anything else false.
    settings.norLedCpiBreathing = EngineerControl<QRadioButton>(this, QStringLiteral("rb_NorLEDCPI"))->isChecked();
    for (const CheckField& check : kCheckBoxes)
        settings.*check.field = EngineerControl<QCheckBox>(this, QString::fromLatin1(check.box))->isChecked();
    for (int mode = 1; mode <= kMcuLedModeCount; ++mode)
        settings.mcuLedModes[mode - 1] = EngineerControl<QCheckBox>(this, Numbered("cb_Mode%1", mode))->isChecked();

    // The raw index is stored, -1 when nothing is selected; index 3 means 5 levels.
    settings.cpiLevelCount = EngineerControl<QComboBox>(this, QStringLiteral("cb_CPIStep"))->currentIndex();
    settings.currentCpiLevel = EngineerControl<QComboBox>(this, QStringLiteral("cb_CurrentCPI"))->currentIndex();
    settings.mcuLedCurrentMode =
        EngineerControl<QComboBox>(this, QStringLiteral("cb_MCULEDCurrentMode"))->currentIndex();
    for (const ComboField& combo : kPlainCombos)
        settings.*combo.field = EngineerControl<QComboBox>(this, QString::fromLatin1(combo.combo))->currentIndex();
    for (int level = 1; level <= kCpiLevelSlots; ++level) {
        settings.cpiValue[level - 1] = EngineerControl<QComboBox>(this, Numbered("cb_CPI%1", level))->currentIndex();
        settings.cpiColour[level - 1] =
            EngineerControl<QComboBox>(this, Numbered("cb_CPI%1Color", level))->currentIndex();
    }

    for (const EditField& edit : kPlainEdits)
        settings.*edit.field = ReadEdit(this, QString::fromLatin1(edit.edit));
    for (const ColourComponent& component : kComponents) {
        settings.keyModeAColour.*component.field = ReadEdit(this, KeyModeEditName(1, component));
        settings.keyModeBColour.*component.field = ReadEdit(this, KeyModeEditName(2, component));
        for (int level = 1; level <= kCpiLevelSlots; ++level)
            settings.cpiRgb[level - 1].*component.field = ReadEdit(this, CpiRgbEditName(level, component));
    }
    return settings;
}

// --- displays

void EngineerPage::ShowKeyNames(const std::array<QString, kButtonsPerRow>& modeA,
                                const std::array<QString, kButtonsPerRow>& modeB)
{
    // Button 1 fills btn_Key101 and btn_Key201, the same numbers ConnectButtons reports.
    for (int button = 1; button <= kButtonsPerRow; ++button) {
        EngineerControl<QPushButton>(this, Numbered("btn_Key%1", 100 + button))->setText(modeA[button - 1]);
        EngineerControl<QPushButton>(this, Numbered("btn_Key%1", 200 + button))->setText(modeB[button - 1]);
    }
}

void EngineerPage::ShowIdentityBytes(int vendor, int product)
{
    // Shown as given: 0 is a real id byte here, not an empty field.
    const auto text = [](int value) { return value < 0 ? QString() : QString::number(value); };
    // These read-only edits are not in kPlainEdits and get no clamp or change handler, so the text
    // is set as given.
    EngineerControl<TIntEdit>(this, QStringLiteral("edt_VendorID_Rd"))->setText(text(vendor));
    EngineerControl<TIntEdit>(this, QStringLiteral("edt_ProductID_Rd"))->setText(text(product));
}

void EngineerPage::ShowAimCpiIndex(int index)
{
    // Quiet, so only a change by the user emits aimValueChosen.
    ++m_quiet;
    SelectIndex(EngineerControl<QComboBox>(this, QStringLiteral("cb_AIMKeyValue")), index);
    --m_quiet;
}

int EngineerPage::AimCpiIndex() const
{
    // -1 when nothing is selected.
    return EngineerControl<QComboBox>(this, QStringLiteral("cb_AIMKeyValue"))->currentIndex();
}

void EngineerPage::TLRefreshMCULEDMode()
{
    // clear and addItem emit currentIndexChanged; the raised counter keeps those from being
    // reported as edits.
    ++m_quiet;
    auto* modeList = EngineerControl<QComboBox>(this, QStringLiteral("cb_MCULEDCurrentMode"));
    modeList->clear();
    for (int mode = 1; mode <= kMcuLedModeCount; ++mode) {
        const bool allowed = EngineerControl<QCheckBox>(this, Numbered("cb_Mode%1", mode))->isChecked();
        modeList->addItem(allowed ? m_modeNames[mode - 1] : kModeNotAllowed);
    }
    // Each rebuild resets the current mode to the first item, including one started by a tick.
    modeList->setCurrentIndex(0);
    --m_quiet;
}

void EngineerPage::FillCurrentCpiItems(int levelCount)
{
    // Clearing drops the selection; the caller picks the new one.
    ++m_quiet;
    auto* currentLevel = EngineerControl<QComboBox>(this, QStringLiteral("cb_CurrentCPI"));
    currentLevel->clear();
    for (int level = 1; level <= levelCount; ++level)
        currentLevel->addItem(QString::number(level));
    --m_quiet;
}

// --- change handling

void EngineerPage::ConnectSettingControls()
{
    // Fixed items; the caption pass leaves these alone.
    auto* levelCount = EngineerControl<QComboBox>(this, QStringLiteral("cb_CPIStep"));
    // Items "2" .. "7", so the index plus kMinCpiLevelCount is the count.
    for (int count = kMinCpiLevelCount; count <= kMaxCpiLevelCount; ++count)
        levelCount->addItem(QString::number(count));
    auto* fireCount = EngineerControl<QComboBox>(this, QStringLiteral("cb_FireCount"));
    for (int shots = kMinFireShots; shots <= kMaxFireShots; ++shots)
        fireCount->addItem(QString::number(shots));
    QStringList cpiTexts;
    // The AIM combo and every level combo get the same texts, so their indices all point into
    // CpiValueList.
    for (int value : CpiValueList())
        cpiTexts << QString::number(value);
    EngineerControl<QComboBox>(this, QStringLiteral("cb_AIMKeyValue"))->addItems(cpiTexts);
    for (int level = 1; level <= kCpiLevelSlots; ++level)
        EngineerControl<QComboBox>(this, Numbered("cb_CPI%1", level))->addItems(cpiTexts);

    // All combo children share this handler, and each run first checks m_quiet.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
            if (m_quiet > 0)
                return;
            // The AIM value is reported on its own signal, without controlEdited or a
            // dependent-state pass.
            if (combo->objectName() == QLatin1String("cb_AIMKeyValue")) {
                Q_EMIT aimValueChosen(combo->currentIndex());
                return;
            }
            // The current-level items are refilled before the report, so listeners see the new
            // items.
            if (combo->objectName() == QLatin1String("cb_CPIStep"))
                OnCpiLevelCountChosen();
            EmitEdited(combo->objectName());
        });
    }
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, this, [this, box] {
            if (m_quiet > 0)
                return;
            // Any cb_Mode tick rebuilds the mode list, which selects its first item again.
            if (box->objectName().startsWith(QLatin1String("cb_Mode")))
                TLRefreshMCULEDMode();
            EmitEdited(box->objectName());
        });
    }
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            // Only the button that became checked reports, so one click on a pair gives one
            // report, not two.
            if (!checked || m_quiet > 0)
                return;
            // A key mode that is not remembered is Mode A at every power-up.
            if (radio->objectName() == QLatin1String("rb_NoSave")) {
                // Quiet, so the reset to Mode A (index 0) is covered by the rb_NoSave report and
                // not reported as its own edit.
                ++m_quiet;
                EngineerControl<QComboBox>(this, QStringLiteral("cb_KeyMode"))->setCurrentIndex(0);
                --m_quiet;
            }
            EmitEdited(radio->objectName());
        });
    }

    for (const EditField& edit : kPlainEdits)
        ConnectEdit(QString::fromLatin1(edit.edit), *edit.rule);
    for (const ColourComponent& component : kComponents) {
        ConnectEdit(KeyModeEditName(1, component), kColourComponentClamp);
        ConnectEdit(KeyModeEditName(2, component), kColourComponentClamp);
        for (int level = 1; level <= kCpiLevelSlots; ++level)
            ConnectEdit(CpiRgbEditName(level, component), kColourComponentClamp);
    }
}

void EngineerPage::ConnectEdit(const QString& name, const EditClampRule& rule)
{
    auto* edit = EngineerControl<TIntEdit>(this, name);
    // The rule is captured by value. When ClampedEditText returns a corrected text, setText runs
    // this lambda again through textChanged, and that run reports the edit.
    const auto clamp = [this, edit, name, rule](EditPhase phase) {
        if (m_quiet > 0)
            return;
        if (const std::optional<QString> corrected = ClampedEditText(edit->text(), rule, phase)) {
            // The corrected text comes back through textChanged, which
            // reports the edit.
            edit->setText(*corrected);
            return;
        }
        // When editing finishes without a correction nothing is reported, since the typing pass
        // already reported the text.
        if (phase == EditPhase::Typing)
            EmitEdited(name);
    };
    connect(edit, &QLineEdit::textChanged, this, [clamp] { clamp(EditPhase::Typing); });
    connect(edit, &QLineEdit::editingFinished, this, [clamp] { clamp(EditPhase::Finished); });
}

void EngineerPage::OnCpiLevelCountChosen()
{
    // A new count makes its highest level the current one, so the current
    // level never names a level that is no longer in use.
    const int chosen = EngineerControl<QComboBox>(this, QStringLiteral("cb_CPIStep"))->currentIndex();
    // Index 2 gives a count of 4; no selection gives 7.
    const int count = chosen < 0 ? kMaxCpiLevelCount : chosen + kMinCpiLevelCount;
    FillCurrentCpiItems(count);
    ++m_quiet;
    // A count of 4 selects index 3, the item "4". This runs quietly; the caller's
    // EmitEdited("cb_CPIStep") reports the change.
    EngineerControl<QComboBox>(this, QStringLiteral("cb_CurrentCPI"))->setCurrentIndex(count - 1);
    --m_quiet;
}

void EngineerPage::EmitEdited(const QString& objectName)
{
    // Visibility is updated before the signal, so listeners see the new page state.
    ApplyDependentStates();
    Q_EMIT controlEdited(objectName);
}

void EngineerPage::ApplyDependentStates()
{
    // Levels 3..7 show their rows only while in use (TLEnableLEDCPIn /
    // TLDisableLEDCPIn); without a count chosen every row shows.
    const int chosen = EngineerControl<QComboBox>(this, QStringLiteral("cb_CPIStep"))->currentIndex();
    // This loop starts at level 3, so it never hides rows 1 and 2. A count of 4 shows rows 3 and 4
    // and hides rows 5 .. 7.
    const int count = chosen < 0 ? kMaxCpiLevelCount : chosen + kMinCpiLevelCount;
    for (int level = 3; level <= kCpiLevelSlots; ++level) {
        const bool inUse = level <= count;
        for (const char* pattern : {"lbl_CPI%1", "cb_CPI%1", "lbl_CPI%1Color", "cb_CPI%1Color", "lbl_CPI%1R",
                                    "lbl_CPI%1G", "lbl_CPI%1B", "edt_CPI%1R", "edt_CPI%1G", "edt_CPI%1B"})
            EngineerControl<QWidget>(this, Numbered(pattern, level))->setVisible(inUse);
    }

    // The groups of the LED type chosen (rb_NorLEDClick / rb_MCULEDClick).
    const bool simpleLed = EngineerControl<QRadioButton>(this, QStringLiteral("rb_NorLED"))->isChecked();
    const bool controllerLed = EngineerControl<QRadioButton>(this, QStringLiteral("rb_MCULED"))->isChecked();
    // With neither LED type checked, the groups keep whatever visibility they had.
    if (simpleLed || controllerLed) {
        for (const char* name : {"gbNorLEDSetting", "gbNorLEDCPIColor", "lbl_KeyMode1R", "lbl_KeyMode1G",
                                 "lbl_KeyMode1B", "edt_KeyMode1R", "edt_KeyMode1G", "edt_KeyMode1B"})
            EngineerControl<QWidget>(this, QString::fromLatin1(name))->setVisible(simpleLed);
        for (const char* name : {"gbMCULEDControlMode", "gbMCULEDCurrent", "gbMCULEDCPIColor"})
            EngineerControl<QWidget>(this, QString::fromLatin1(name))->setVisible(controllerLed);
    }

    // rb_NoSave disables the key mode box, rb_Save enables it again.
    EngineerControl<QWidget>(this, QStringLiteral("cb_KeyMode"))
        ->setEnabled(!EngineerControl<QRadioButton>(this, QStringLiteral("rb_NoSave"))->isChecked());
}

}  // namespace orvex
