/*
 * Drives the light options of a skinned page, where clickable SkinLabels, mark pictures, two
 * segment scales and two colour swatches act as its controls. Connect routes every click into
 * Configurator::EditSettings and routes settingsChanged to Show. A click never redraws anything
 * itself: Show repaints every mark, scale, visibility and swatch from Settings(). ApplyLanguage
 * only sets accessible roles and names for the current language. kOptions and the two scales are
 * read by Connect, ApplyLanguage and Show alike, so a new entry is wired, named and drawn in one
 * place.
 */
#include "perf/widgets/LightPage.h"

#include "app/Configurator.h"
#include "perf/CpiLevels.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/RectShape.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

const QString kOptionOn = QStringLiteral("RdS_E");
const QString kOptionOff = QStringLiteral("RdS_D");
constexpr int kModes = kMcuLedModeCount;
// Count-scale segment s stands for s + kFewestLeds - 1 LEDs, so the 10 segments cover 4 to 13.
constexpr int kFewestLeds = 4;

// Speed segment s stores step s - 1, so the 8 segments cover steps 0 to 7.
const SegmentScale kSpeedScale{QStringLiteral("Img_MCULEDStep_%1"), 8, QStringLiteral("Bar1_E"),
                               QStringLiteral("Bar1_D")};
const SegmentScale kCountScale{QStringLiteral("Img_MCULEDNum_%1"), 10, QStringLiteral("Bar1_E"),
                               QStringLiteral("Bar1_D")};

// One option of the page: its mark and label, the radio field it sets and
// the value it stands for, and its name for assistive tools.
struct Option {
    const char* name;  // "LEDOn": Img_LEDOn, lbl_LEDOn
    // Pointer to the optional<bool> that this option sets. value is what a click stores, and the
    // mark is lit when the field equals it. An empty field equals neither value, so both marks of
    // the pair show as off.
    std::optional<bool> SettingsModel::*field;
    bool value;
    Words words;
};

const Option kOptions[] = {
    {"LEDOn", &SettingsModel::ledOff, false, {"灯光开启", "燈光開啟", "LED on"}},
    {"LEDOff", &SettingsModel::ledOff, true, {"灯光关闭", "燈光關閉", "LED off"}},
    {"MCPIOn", &SettingsModel::ledSwitchByMiddleCpi, true, {"M+CPI 开关灯光 开启", "M+CPI 開關燈光 開啟", "M+CPI LED switch on"}},
    {"MCPIOff", &SettingsModel::ledSwitchByMiddleCpi, false, {"M+CPI 开关灯光 关闭", "M+CPI 開關燈光 關閉", "M+CPI LED switch off"}},
    {"LCPIOn", &SettingsModel::ledModeByLeftCpi, true, {"L+CPI 切换 开启", "L+CPI 切換 開啟", "L+CPI mode switch on"}},
    {"LCPIOff", &SettingsModel::ledModeByLeftCpi, false, {"L+CPI 切换 关闭", "L+CPI 切換 關閉", "L+CPI mode switch off"}},
    {"SaveKeyMode", &SettingsModel::keyModeNotSaved, false, {"记忆按键模式", "記憶按鍵模式", "Remember key mode"}},
    {"NoSaveKeyMode", &SettingsModel::keyModeNotSaved, true, {"不记忆按键模式", "不記憶按鍵模式", "Do not remember key mode"}},
};

const Words kModeName{"灯光模式 %1", "燈光模式 %1", "LED mode %1"};
const Words kSpeedName{"灯光速度 %1", "燈光速度 %1", "LED speed %1"};
const Words kCountName{"LED 数量 %1", "LED 數量 %1", "LED count %1"};
const Words kModeColourName{"模式%1 指示颜色", "模式%1 指示顏色", "Mode %1 colour"};

QColor ColourOf(const RgbEdits& rgb)
{
    // Each component is clamped to 0..255, so 300 becomes 255 and -5 becomes 0. QColor is
    // therefore built only from in-range values.
    return QColor(qBound(0, rgb.red, 255), qBound(0, rgb.green, 255), qBound(0, rgb.blue, 255));
}

}  // namespace

LightPage::LightPage(QWidget* window, Configurator& state, PerfPageContext context, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_context(std::move(context))
    , m_controls(window)
{
    // The constructor wires the controls and names them but does not draw. The first repaint comes
    // from RefreshUI or from a settingsChanged signal.
    Connect();
    ApplyLanguage();
}

void LightPage::Connect()
{
    for (const Option& option : kOptions) {
        connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_") + QLatin1String(option.name)), &SkinLabel::clicked,
                this, [this, &option] {
                    m_state.EditSettings([&option](SettingsModel& s) {
                        // The key-mode saving pair goes through ChooseKeyModeSaving; every other
                        // option is a plain assignment to its field.
                        if (option.field == &SettingsModel::keyModeNotSaved)
                            ChooseKeyModeSaving(s, option.value);
                        else
                            s.*option.field = option.value;
                    });
                });
    }
    for (int mode = 1; mode <= kModes; ++mode) {
        connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_MCULEDMode%1").arg(mode)), &SkinLabel::clicked, this,
                [this, mode] { ChooseMode(mode); });
    }
    // Segments are numbered from 1, which is why the handlers subtract 1 or add kFewestLeds - 1
    // when storing.
    ConnectScale(m_controls, kSpeedScale, this, [this](int segment) { MCULEDStep_OnClick(segment); });
    ConnectScale(m_controls, kCountScale, this, [this](int segment) { MCULEDNum_OnClick(segment); });
    for (int mode = 1; mode <= 2; ++mode) {
        connect(m_controls.Get<SkinLabel>(QStringLiteral("IB_Mode%1Color").arg(mode)), &SkinLabel::clicked, this,
                [this, mode] { PickKeyModeColour(mode); });
    }
    connect(&m_state, &Configurator::settingsChanged, this, [this] { Show(); });
}

void LightPage::ApplyLanguage()
{
    const int language = m_state.LanguageNumber();
    for (const Option& option : kOptions) {
        SetControlRole(m_controls.Get(QStringLiteral("lbl_") + QLatin1String(option.name)), QAccessible::RadioButton,
                       option.words.In(language));
    }
    for (int mode = 1; mode <= kModes; ++mode) {
        SetControlRole(m_controls.Get(QStringLiteral("lbl_MCULEDMode%1").arg(mode)), QAccessible::RadioButton,
                       kModeName.In(language).arg(mode));
    }
    // Announced numbers match the stored values: speed segment 1 reads as speed 0, and count
    // segment 1 as 4 LEDs.
    NameScale(m_controls, kSpeedScale, [&](int segment) { return kSpeedName.In(language).arg(segment - 1); });
    NameScale(m_controls, kCountScale,
              [&](int segment) { return kCountName.In(language).arg(segment + kFewestLeds - 1); });
    for (int mode = 1; mode <= 2; ++mode) {
        SetControlRole(m_controls.Get(QStringLiteral("IB_Mode%1Color").arg(mode)), QAccessible::Button,
                       kModeColourName.In(language).arg(mode == 1 ? QStringLiteral("A") : QStringLiteral("B")));
    }
}

void LightPage::RefreshUI()
{
    Show();
}

void LightPage::Show()
{
    const SettingsModel& settings = m_state.Settings();
    for (const Option& option : kOptions) {
        const QString name = QLatin1String(option.name);
        ShowMark(m_controls.Get<SkinPicture>(QStringLiteral("Img_") + name),
                 m_controls.Get(QStringLiteral("lbl_") + name), settings.*option.field == option.value, kOptionOn,
                 kOptionOff);
    }

    // The simple LED has neither modes nor scales nor the L+CPI option; with
    // no LED type chosen the page keeps what it shows.
    if (settings.simpleLed.has_value()) {
        const bool controllerLed = !*settings.simpleLed;
        for (const char* name : {"Img_LCPIOn", "lbl_LCPIOn", "Img_LCPIOff", "lbl_LCPIOff"})
            m_controls.Get(QLatin1String(name))->setVisible(controllerLed);
        for (int mode = 1; mode <= kModes; ++mode) {
            // A mode is shown only for the controller LED and only if it is enabled in
            // mcuLedModes; mode m reads index m - 1.
            const bool shown = controllerLed && settings.mcuLedModes[mode - 1];
            m_controls.Get(QStringLiteral("Img_MCULEDMode%1").arg(mode))->setVisible(shown);
            m_controls.Get(QStringLiteral("lbl_MCULEDMode%1").arg(mode))->setVisible(shown);
        }
        for (const SegmentScale* scale : {&kSpeedScale, &kCountScale}) {
            const QString labels = scale == &kSpeedScale ? QStringLiteral("lbl_MCULEDStep_%1")
                                                         : QStringLiteral("lbl_MCULEDNum_%1");
            for (int segment = 1; segment <= scale->count; ++segment) {
                m_controls.Get(scale->Name(segment))->setVisible(controllerLed);
                m_controls.Get(labels.arg(segment))->setVisible(controllerLed);
            }
        }
    }
    // Marks are drawn for every mode, hidden or not. Mode m is lit when mcuLedCurrentMode == m -
    // 1.
    for (int mode = 1; mode <= kModes; ++mode) {
        ShowMark(m_controls.Get<SkinPicture>(QStringLiteral("Img_MCULEDMode%1").arg(mode)),
                 m_controls.Get(QStringLiteral("lbl_MCULEDMode%1").arg(mode)),
                 settings.mcuLedCurrentMode == mode - 1, kOptionOn, kOptionOff);
    }
    const bool slider = m_state.Skin().sliderStyle;
    // Converts stored values back to segments. Step 0 lights segment 1, a count of 4 lights
    // segment 1, and a count of 13 lights segment 10.
    DrawScale(m_controls, kSpeedScale, settings.mcuLedCurrentStep + 1, slider);
    DrawScale(m_controls, kCountScale, settings.mcuLedCount - kFewestLeds + 1, slider);

    // Swatch 1 shows key mode A's colour and swatch 2 shows mode B's. Pen and brush use the same
    // clamped colour.
    const RgbEdits* colours[2] = {&settings.keyModeAColour, &settings.keyModeBColour};
    for (int mode = 1; mode <= 2; ++mode) {
        auto* swatch = m_controls.Get<TRectShape>(QStringLiteral("cs_Mode%1Color").arg(mode));
        swatch->SetBrush(ColourOf(*colours[mode - 1]));
        swatch->SetPen(QPen(ColourOf(*colours[mode - 1])));
    }
}

void LightPage::ChooseMode(int mode)
{
    m_state.EditSettings([mode](SettingsModel& s) { s.mcuLedCurrentMode = mode - 1; });
}

void LightPage::MCULEDStep_OnClick(int segment)
{
    m_state.EditSettings([segment](SettingsModel& s) { s.mcuLedCurrentStep = segment - 1; });
}

void LightPage::MCULEDNum_OnClick(int segment)
{
    m_state.EditSettings([segment](SettingsModel& s) { s.mcuLedCount = segment + kFewestLeds - 1; });
}

void LightPage::PickKeyModeColour(int mode)
{
    // Without a pickColour callback the click does nothing. A cancelled pick, one that returns no
    // colour, also leaves the settings unchanged.
    if (!m_context.pickColour)
        return;
    const SettingsModel& settings = m_state.Settings();
    const RgbEdits& current = mode == 1 ? settings.keyModeAColour : settings.keyModeBColour;
    const std::optional<QColor> colour = m_context.pickColour(ColourOf(current));
    if (!colour)
        return;
    m_state.EditSettings([&](SettingsModel& s) {
        (mode == 1 ? s.keyModeAColour : s.keyModeBColour) = {colour->red(), colour->green(), colour->blue()};
    });
}

}  // namespace orvex
