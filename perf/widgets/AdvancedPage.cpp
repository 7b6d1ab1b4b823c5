/*
 * Drives the Advanced page's CPI level controls, AIM scale, level colour swatches and fire-key
 * edits from the Configurator. Clicks and edits reach the state only through EditSettings or
 * ChooseAimCpiIndex. Redrawing of levels, swatches, AIM and edits follows from the state's
 * settingsChanged and aimChanged signals. RefreshUI writes the stored fire-key bytes into the
 * edits directly, while FollowFireKey rewrites an edit only when its text disagrees with the
 * settings. Controls are found by object name through NamedControls, so these names must match the
 * ones CreateAdvancedPageControls gives.
 */
#include "perf/widgets/AdvancedPage.h"

#include <QRadioButton>

#include "app/Configurator.h"
#include "app/Messages.h"
#include "config/SectionFields.h"
#include "perf/CpiLevels.h"
#include "perf/EditClamps.h"
#include "perf/NamedColours.h"
#include "perf/widgets/ColourChoiceDialog.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/RectShape.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

const QString kMarkOn = QStringLiteral("CbS_E");
const QString kMarkOff = QStringLiteral("CbS_D");

SegmentScale LevelScale(int level)
{
    // The result is a pattern such as "Img_DPI3_%1", with %1 left for the segment number in the
    // same way as kAimScale.
    return {QStringLiteral("Img_DPI%1_").arg(level) + QStringLiteral("%1"), kScaleSegments, QStringLiteral("Bar2_E"),
            QStringLiteral("Bar2_D")};
}

const SegmentScale kAimScale{QStringLiteral("Img_AIMKey_%1"), kScaleSegments, QStringLiteral("Bar2_E"),
                             QStringLiteral("Bar2_D")};

QColor ToColour(const Rgb& rgb)
{
    // Each component is clamped to 0..255, so an out-of-range stored number still gives a valid
    // QColor.
    return QColor(qBound(0, rgb.r, 255), qBound(0, rgb.g, 255), qBound(0, rgb.b, 255));
}

void Paint(TRectShape* swatch, const QColor& colour)
{
    swatch->SetBrush(colour);
    // The pen uses the same colour, so the swatch's outline does not show as a different border.
    swatch->SetPen(QPen(colour));
}

const Words kLevelName{"CPI档位 %1", "CPI檔位 %1", "CPI level %1"};
const Words kCurrentName{"当前档位 %1", "目前檔位 %1", "Current level %1"};
const Words kColourName{"档位 %1 灯色", "檔位 %1 燈色", "Colour of level %1"};
const Words kAimName{"瞄准键", "瞄準鍵", "AIM key"};
const Words kShotsName{"连击次数", "連擊次數", "Shots"};
const Words kIntervalName{"连击间隔", "連擊間隔", "Interval"};

}  // namespace

AdvancedPage::AdvancedPage(QWidget* window, Configurator& state, PerfPageContext context, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
    , m_context(std::move(context))
    , m_controls(window)
{
    Connect();
    ApplyLanguage();
}

void AdvancedPage::Connect()
{
    for (int level = 1; level <= kMaxCpiLevels; ++level) {
        // Each lambda captures level by value, so one handler method serves the label, mark,
        // colour label and scale of every level.
        connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_DPI%1").arg(level)), &SkinLabel::clicked, this,
                [this, level] { DPILevel_OnClick(level); });
        connect(m_controls.Get<SkinPicture>(QStringLiteral("Img_DPI%1").arg(level)), &SkinPicture::clicked, this,
                [this, level] { CurrentDPI_OnClick(level); });
        connect(m_controls.Get<SkinLabel>(QStringLiteral("lbl_DPI%1Col").arg(level)), &SkinLabel::clicked, this,
                [this, level] { lbl_DPIColClick(level); });
        ConnectScale(m_controls, LevelScale(level), this,
                     [this, level](int segment) { DPIValue_OnClick(level, segment); });
    }
    ConnectScale(m_controls, kAimScale, this, [this](int segment) { AIMKeyVlaue_OnClick(segment); });

    auto* shots = m_controls.Get<TIntEdit>(QStringLiteral("Edt_Repeat1"));
    // textEdited fires only for user edits, not for setText, so the handler's own correction does
    // not re-enter it. editingFinished applies the rules of the finished phase, such as "1"
    // becoming "2".
    connect(shots, &QLineEdit::textEdited, this, [this] { Edt_Repeat1Edited(false); });
    connect(shots, &QLineEdit::editingFinished, this, [this] { Edt_Repeat1Edited(true); });
    connect(m_controls.Get<TIntEdit>(QStringLiteral("Edt_DelayTime1")), &QLineEdit::textEdited, this,
            [this] { Edt_DelayTime1Edited(); });

    // Changes made on any page come back through the state.
    connect(&m_state, &Configurator::settingsChanged, this, [this] {
        ShowLevels();
        ShowSwatches();
        FollowFireKey();
    });
    connect(&m_state, &Configurator::aimChanged, this, [this] { ShowAim(); });
}

void AdvancedPage::ApplyLanguage()
{
    const int language = m_state.LanguageNumber();
    for (int level = 1; level <= kMaxCpiLevels; ++level) {
        auto* label = m_controls.Get<SkinLabel>(QStringLiteral("lbl_DPI%1").arg(level));
        SetLabelText(label, QStringLiteral("DPI%1").arg(level));
        SetControlRole(label, QAccessible::CheckBox, kLevelName.In(language).arg(level));
        SetControlRole(m_controls.Get(QStringLiteral("Img_DPI%1").arg(level)), QAccessible::RadioButton,
                       kCurrentName.In(language).arg(level));
        SetControlRole(m_controls.Get(QStringLiteral("lbl_DPI%1Col").arg(level)), QAccessible::Button,
                       kColourName.In(language).arg(level));
        NameScale(m_controls, LevelScale(level), [&](int segment) {
            // Value names come from the language table starting at Str300: segment 1 gives Str300
            // and segment 11 gives Str310.
            return kLevelName.In(language).arg(level) + QStringLiteral(", ")
                   + m_state.Text(QStringLiteral("Str%1").arg(300 + segment - 1));
        });
    }
    SetLabelText(m_controls.Get<SkinLabel>(QStringLiteral("lbl_AIMKey")), m_state.Text(QStringLiteral("Str222")));
    NameScale(m_controls, kAimScale, [&](int segment) {
        return kAimName.In(language) + QStringLiteral(", ")
               + m_state.Text(QStringLiteral("Str%1").arg(300 + segment - 1));
    });
    m_controls.Get(QStringLiteral("Edt_Repeat1"))->setAccessibleName(kShotsName.In(language));
    m_controls.Get(QStringLiteral("Edt_DelayTime1"))->setAccessibleName(kIntervalName.In(language));
    // The value texts come from the language table too.
    ShowLevels();
    ShowAim();
}

// --- showing the state

void AdvancedPage::RefreshUI()
{
    ShowLevels();
    ShowSwatches();
    // The edits show the stored bytes as they are, shots = FireRepeat + 1.
    const FireKeySection& fire = m_state.Image().sections.fireKey;
    m_controls.Get<TIntEdit>(QStringLiteral("Edt_Repeat1"))->setText(QString::number(fire[fire_key::kFireRepeat] + 1));
    m_controls.Get<TIntEdit>(QStringLiteral("Edt_DelayTime1"))->setText(QString::number(fire[fire_key::kFireInterval]));
    ShowAim();
}

void AdvancedPage::ShowLevels()
{
    const SettingsModel& settings = m_state.Settings();
    const SkinLayout& skin = m_state.Skin();
    const int count = LevelCount(settings);
    // currentCpiLevel is zero-based. Adding 1 matches the 1-based level loop.
    const int current = settings.currentCpiLevel + 1;
    for (int level = 1; level <= kMaxCpiLevels; ++level) {
        // Levels past the count stay visible but are disabled and drawn in the not-selected
        // colour.
        const bool inUse = level <= count;
        auto* label = m_controls.Get<SkinLabel>(QStringLiteral("lbl_DPI%1").arg(level));
        SetTextColour(label, ToColour(inUse ? skin.cpiSelected : skin.cpiNotSelected));
        SetControlChecked(label, inUse);
        auto* mark = m_controls.Get<SkinPicture>(QStringLiteral("Img_DPI%1").arg(level));
        mark->setEnabled(inUse);
        ShowMark(mark, mark, level == current, kMarkOn, kMarkOff);
        m_controls.Get(QStringLiteral("lbl_DPI%1Col").arg(level))->setEnabled(inUse);
        EnableScale(m_controls, LevelScale(level), inUse);

        // A level without a value keeps its scale and shows the first value.
        const int value = settings.cpiValue[level - 1];
        if (value >= 0 && value < kScaleSegments)
            DrawScale(m_controls, LevelScale(level), value + 1, skin.sliderStyle);
        // qMax keeps a negative value on Str300, the text of the first segment.
        SetLabelText(m_controls.Get<SkinLabel>(QStringLiteral("lbl_DPI%1Value").arg(level)),
                     m_state.Text(QStringLiteral("Str%1").arg(300 + qMax(0, value))));
    }
    // Keeps the hidden gbDPI radio group in step with the current level. A current level outside
    // the range leaves the group as it was.
    if (current >= 1 && current <= kMaxCpiLevels)
        m_controls.Get<QRadioButton>(QStringLiteral("rb_DPI%1").arg(current))->setChecked(true);
}

void AdvancedPage::ShowAim()
{
    const int aim = m_state.AimCpiIndex();
    DrawScale(m_controls, kAimScale, aim + 1, m_state.Skin().sliderStyle);
    // The label index is clamped so the text lookup stays within the scale's texts, even when the
    // drawn segment aim + 1 is out of range.
    SetLabelText(m_controls.Get<SkinLabel>(QStringLiteral("lbl_AIMKeyValue")),
                 m_state.Text(QStringLiteral("Str%1").arg(300 + qBound(0, aim, kScaleSegments - 1))));
}

void AdvancedPage::ShowSwatches()
{
    // The LED type the last image refresh found decides what a swatch shows;
    // before the first refresh, the chosen type.
    const SettingsModel& settings = m_state.Settings();
    const QString& word = m_state.LedTypeWord();
    // Named colours are shown when the word is ZKLED, and RGB when it is any other non-empty word.
    // With no word yet, simpleLed decides, and an unset simpleLed counts as named.
    const bool named = word.isEmpty() ? settings.simpleLed.value_or(true) : word == QLatin1String("ZKLED");
    for (int level = 1; level <= kMaxCpiLevels; ++level) {
        auto* swatch = m_controls.Get<TRectShape>(QStringLiteral("cs_DPI%1Col").arg(level));
        if (named) {
            Paint(swatch, ToColour(NamedColourRgb(settings.cpiColour[level - 1])));
        } else {
            const RgbEdits& rgb = settings.cpiRgb[level - 1];
            Paint(swatch, ToColour({rgb.red, rgb.green, rgb.blue}));
        }
    }
}

void AdvancedPage::FollowFireKey()
{
    // The edits follow the engineer page where their text means something
    // else; a text that already stands for the value stays as typed ("0" and
    // "1" both stand for no shot count).
    const SettingsModel& settings = m_state.Settings();
    auto* shots = m_controls.Get<TIntEdit>(QStringLiteral("Edt_Repeat1"));
    // A fireCount of -1 leaves the text as typed. With fireCount 3, "5" stays, and any other text
    // becomes fireCount + 2.
    if (settings.fireCount >= 0 && ShotsIndex(shots->text()) != settings.fireCount)
        shots->setText(QString::number(settings.fireCount + 2));
    auto* interval = m_controls.Get<TIntEdit>(QStringLiteral("Edt_DelayTime1"));
    // An empty text is always rewritten, so a change from another page fills a blank interval
    // edit.
    if (interval->text().isEmpty() || interval->Value() != settings.fireInterval)
        interval->setText(QString::number(settings.fireInterval));
}

// --- handlers

void AdvancedPage::DPILevel_OnClick(int level)
{
    // hideAllMenus is optional in the context, so it is tested before it is called.
    if (m_context.hideAllMenus)
        m_context.hideAllMenus();
    m_state.EditSettings([level](SettingsModel& s) { ClickLevelLabel(s, level); });
}

void AdvancedPage::CurrentDPI_OnClick(int level)
{
    m_state.EditSettings([level](SettingsModel& s) { ChooseCurrentLevel(s, level); });
}

void AdvancedPage::DPIValue_OnClick(int level, int segment)
{
    // Segments 1..11 are stored as zero-based values 0..10.
    m_state.EditSettings([level, segment](SettingsModel& s) { s.cpiValue[level - 1] = segment - 1; });
}

void AdvancedPage::AIMKeyVlaue_OnClick(int segment)
{
    // A false result shows the fixed no-AIM-key message and leaves the AIM value to the state.
    if (!m_state.ChooseAimCpiIndex(segment - 1, false))
        ShowMessage(m_window, m_state, QString::fromLatin1(kNoAimKeyMessage));
}

void AdvancedPage::lbl_DPIColClick(int level)
{
    const QString& word = m_state.LedTypeWord();
    if (word == QLatin1String("ZKLED")) {
        // An open dialog is closed before a new one is made, so only one confirms at a time. The
        // QPointer reads null once its dialog is destroyed.
        if (m_colourDialog)
            m_colourDialog->close();
        m_colourDialog = new ColourChoiceDialog(m_state.LanguageNumber(), m_window);
        connect(m_colourDialog, &ColourChoiceDialog::confirmed, this,
                [this, level](int colourIndex) { RefreshNormalLEDColor(level, colourIndex); });
        m_colourDialog->Open();
    } else if (word == QLatin1String("MCULED") && m_context.pickColour) {
        const RgbEdits& rgb = m_state.Settings().cpiRgb[level - 1];
        // The picker starts from the level's current RGB. No colour returned leaves the settings
        // unchanged.
        if (const std::optional<QColor> colour = m_context.pickColour(QColor(rgb.red, rgb.green, rgb.blue))) {
            m_state.EditSettings([&](SettingsModel& s) { s.cpiRgb[level - 1] = {colour->red(), colour->green(), colour->blue()}; });
        }
    }
    // Without a word (no image shown since the mouse went) nothing happens.
}

void AdvancedPage::RefreshNormalLEDColor(int level, int colourIndex)
{
    // kNoNamedColour from the dialog means no choice was made, so nothing is stored.
    if (colourIndex == kNoNamedColour)
        return;
    m_state.EditSettings([&](SettingsModel& s) { s.cpiColour[level - 1] = colourIndex; });
}

void AdvancedPage::Edt_Repeat1Edited(bool finished)
{
    auto* edit = m_controls.Get<TIntEdit>(QStringLiteral("Edt_Repeat1"));
    if (const std::optional<QString> corrected =
            ClampedShotsText(edit->text(), finished ? EditPhase::Finished : EditPhase::Typing))
        edit->setText(*corrected);
    const int index = ShotsIndex(edit->text());
    // A text of "0" or "1" gives kNoSelection, so fireCount becomes -1.
    m_state.EditSettings([index](SettingsModel& s) { s.fireCount = index; });
}

void AdvancedPage::Edt_DelayTime1Edited()
{
    auto* edit = m_controls.Get<TIntEdit>(QStringLiteral("Edt_DelayTime1"));
    if (const std::optional<QString> corrected =
            ClampedEditText(edit->text(), kAdvancedFireTimeClamp, EditPhase::Typing))
        edit->setText(*corrected);
    // Value() is read after the correction, so an emptied edit stores the value of its corrected
    // text.
    const int value = edit->Value();
    m_state.EditSettings([value](SettingsModel& s) { s.fireInterval = value; });
}

}  // namespace orvex
