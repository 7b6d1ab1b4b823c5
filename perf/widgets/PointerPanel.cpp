/*
 * Draws and handles the three pointer scales and the two pointer options from the state's pointer
 * settings. A click builds a new settings value from the current one and hands it to the state as
 * edited. The state's pointerSettingsChanged signal then redraws through Show, so the panel draws
 * only from the state. ApplyLanguage renames the controls for assistive tools and redraws them.
 */
#include "perf/widgets/PointerPanel.h"

#include <QCheckBox>

#include "app/Configurator.h"
#include "perf/PointerSettings.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

SegmentScale PointerScale(const char* name)
{
    // The name is put in first and a literal %1 is appended. For "Spd" the pattern is "Img_Spd%1",
    // so segment 3 is Img_Spd3. Each scale has kPointerSteps segments, lit with Bar1_E and unlit
    // with Bar1_D.
    return {QStringLiteral("Img_%1").arg(QLatin1String(name)) + QStringLiteral("%1"), kPointerSteps,
            QStringLiteral("Bar1_E"), QStringLiteral("Bar1_D")};
}

const SegmentScale kSpeedScale = PointerScale("Spd");
const SegmentScale kDoubleClickScale = PointerScale("DbSpd");
const SegmentScale kScrollScale = PointerScale("ScrSpd");

// The %1 receives the segment number in ApplyLanguage, so segment 4 is read out as "Pointer speed
// 4".
const Words kSpeedName{"指针速度 %1", "指標速度 %1", "Pointer speed %1"};
const Words kDoubleClickName{"双击速度 %1", "雙擊速度 %1", "Double-click speed %1"};
const Words kScrollName{"滚轮速度 %1", "滾輪速度 %1", "Wheel scroll %1"};
const Words kAccelerationName{"提高指针精确度", "提高指標精確度", "Pointer acceleration"};
const Words kOneScreenName{"一次滚动一屏", "一次捲動一頁", "Scroll one screen at a time"};

}  // namespace

PointerPanel::PointerPanel(QWidget* window, Configurator& state, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(window)
{
    ConnectScale(m_controls, kSpeedScale, this, [this](int step) { MseSpd_OnClick(step); });
    ConnectScale(m_controls, kDoubleClickScale, this, [this](int step) { MseDbSpd_OnClick(step); });
    ConnectScale(m_controls, kScrollScale, this, [this](int step) { MseScrSpd_OnClick(step); });
    connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_IsControl")), &SkinLabel::clicked, this,
            &PointerPanel::lbl_IsControlClick);
    connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_IsScreen")), &SkinLabel::clicked, this,
            &PointerPanel::lbl_IsScreenClick);
    // Every change redraws the panel, whether edited or read back; the signal's edited flag is
    // ignored here.
    connect(&m_state, &Configurator::pointerSettingsChanged, this, [this] { Show(); });
    // The note starts hidden; it is shown when the backend is reported unavailable.
    ShowNote(QString());
    // The first drawing happens here, since ApplyLanguage ends with Show.
    ApplyLanguage();
}

void PointerPanel::ApplyLanguage()
{
    const int language = m_state.LanguageNumber();
    // The lambdas capture language by reference, which holds because NameScale runs them before
    // this function returns.
    NameScale(m_controls, kSpeedScale, [&](int step) { return kSpeedName.In(language).arg(step); });
    NameScale(m_controls, kDoubleClickScale, [&](int step) { return kDoubleClickName.In(language).arg(step); });
    NameScale(m_controls, kScrollScale, [&](int step) { return kScrollName.In(language).arg(step); });
    SetControlRole(m_controls.Get(QStringLiteral("lbl_IsControl")), QAccessible::CheckBox,
                   kAccelerationName.In(language));
    SetControlRole(m_controls.Get(QStringLiteral("lbl_IsScreen")), QAccessible::CheckBox,
                   kOneScreenName.In(language));
    Show();
}

void PointerPanel::ShowNote(const QString& note)
{
    auto* label = m_controls.Get<SkinLabel>(QStringLiteral("lbl_PointerNote"));
    SetLabelText(label, note);
    label->setVisible(!note.isEmpty());
}

void PointerPanel::Show()
{
    const PointerSettingsState& pointer = m_state.PointerSettings();
    // The skin chooses slider or bar drawing, and the same choice applies to all three scales.
    const bool slider = m_state.Skin().sliderStyle;
    DrawScale(m_controls, kSpeedScale, pointer.speedStep, slider);
    DrawScale(m_controls, kDoubleClickScale, pointer.doubleClickStep, slider);
    DrawScale(m_controls, kScrollScale, pointer.scrollStep, slider);

    ShowMark(m_controls.Get<SkinPicture>(QStringLiteral("Img_IsControl")), m_controls.Get(QStringLiteral("lbl_IsControl")),
             pointer.acceleration, QStringLiteral("CbS_E"), QStringLiteral("CbS_D"));
    // The check box is set to the same state as the drawn mark.
    m_controls.Get<QCheckBox>(QStringLiteral("cb_IsControl"))->setChecked(pointer.acceleration);
    ShowMark(m_controls.Get<SkinPicture>(QStringLiteral("Img_IsScreen")), m_controls.Get(QStringLiteral("lbl_IsScreen")),
             pointer.oneScreen, QStringLiteral("CbS_E"), QStringLiteral("CbS_D"));
    m_controls.Get<QCheckBox>(QStringLiteral("cb_IsScreen"))->setChecked(pointer.oneScreen);

    // One screen at a time leaves nothing to choose on the wheel scale.
    EnableScale(m_controls, kScrollScale, !pointer.oneScreen);
    // The wheel step labels are enabled and disabled together with their segments.
    for (int step = 1; step <= kPointerSteps; ++step)
        m_controls.Get(QStringLiteral("lbl_ScrSpd%1").arg(step))->setEnabled(!pointer.oneScreen);
}

void PointerPanel::MseSpd_OnClick(int step)
{
    // ClickSpeedStep derives the new settings from the current ones and the clicked step. Passing
    // edited true makes PerformancePages store and apply the result.
    m_state.SetPointerSettings(ClickSpeedStep(m_state.PointerSettings(), step), true);
}

void PointerPanel::MseDbSpd_OnClick(int step)
{
    m_state.SetPointerSettings(ClickDoubleClickStep(m_state.PointerSettings(), step), true);
}

void PointerPanel::MseScrSpd_OnClick(int step)
{
    // This check matches the disabled wheel scale, so a direct call also does nothing while
    // one-screen scrolling is on.
    if (m_state.PointerSettings().oneScreen)
        return;
    m_state.SetPointerSettings(ClickScrollStep(m_state.PointerSettings(), step), true);
}

void PointerPanel::lbl_IsControlClick()
{
    m_state.SetPointerSettings(ToggleAcceleration(m_state.PointerSettings()), true);
}

void PointerPanel::lbl_IsScreenClick()
{
    // Turning one-screen scrolling on leads Show to disable the wheel scale and its labels.
    m_state.SetPointerSettings(ToggleOneScreen(m_state.PointerSettings()), true);
}

}  // namespace orvex
