/*
 * Runs the insert panel of the macro page. Open swaps Gb_Delay for Gb_Insert and selects the first
 * action, and each index change of CB_Insert calls ShowAction. ShowAction sets the visible fields,
 * the background picture and the OK caption, and sets the insert delay mode on the shared
 * DelayOptions. CurrentAction, InsertsAfter, RecordsKeys and LineOfAction read the panel back, and
 * LineOfAction turns the visible field's text into a step line through the StepLines builders. The
 * OK captions stay empty until AppearanceApplied has filled them.
 */
#include "macro/widgets/InsertPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "macro/MacroCodec.h"
#include "macro/StepEditFilters.h"
#include "macro/StepLines.h"
#include "macro/widgets/DelayOptions.h"
#include "ui/LanguageTable.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

// The value fields and the range each holds its text to.
struct ValueField {
    // The edit's object name, and the kind that decides how its typed text is filtered.
    const char* edit;
    StepEditKind kind;
};

constexpr ValueField kValueFields[] = {
    {"edt_XAxisValue", StepEditKind::MoveX},
    {"edt_YAxisValue", StepEditKind::MoveY},
    {"edt_Repeat", StepEditKind::RepeatStart},
};

// The delay field with its unit shows for delays and, read-only, for keys;
// its caption only for delays (for keys the option rows stand there).
constexpr const char* kDelayFields[] = {"Edt_InsertDelay", "lbl_s_A"};
// The insert option rows and the start control, shown only for the key actions.
constexpr const char* kKeyFields[] = {"LED_InsertRecDelay",  "IB_InsertRecDelay", "LED_InsertDelayTime",
                                      "IB_InsertDelayTime",  "LED_InsertNoDelay", "IB_InsertNoDelay",
                                      "Img_InsertStart",     "Btn_InsertStart"};

}  // namespace

InsertPanel::InsertPanel(QWidget* window, DelayOptions& options, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_options(options)
{
    // Without the list, CurrentAction always reports DelayFront and no action change is ever
    // signalled.
    m_actions = FindControl<QComboBox>(window, QStringLiteral("CB_Insert"));
    if (m_actions)
        connect(m_actions, &QComboBox::currentIndexChanged, this, &InsertPanel::ShowAction);
    for (const ValueField& field : kValueFields) {
        auto* edit = FindControl<QLineEdit>(window, QLatin1String(field.edit));
        if (!edit)
            continue;
        // The same filter as the delay edits, with the field's kind: text is rewritten only when
        // filtering changed it.
        connect(edit, &QLineEdit::textEdited, edit, [edit, kind = field.kind](const QString& text) {
            const QString held = FilterStepValueText(text, kind);
            if (held != text)
                edit->setText(held);
        });
    }
}

void InsertPanel::SetVisible(const char* name, bool visible)
{
    if (QWidget* w = FindControl<QWidget>(m_window, QLatin1String(name)))
        w->setVisible(visible);
}

void InsertPanel::Open()
{
    m_open = true;
    SetVisible("Gb_Delay", false);
    SetVisible("Img_InsertBase", true);
    SetVisible("Gb_Insert", true);
    if (m_actions) {
        // The blocker keeps setCurrentIndex from signalling. ShowAction is then called directly,
        // so it runs exactly once, even when index 0 was already current and no signal would have
        // come.
        const QSignalBlocker quiet(m_actions);
        m_actions->setCurrentIndex(DelayFront);
    }
    ShowAction(DelayFront);
}

void InsertPanel::Close()
{
    m_open = false;
    SetVisible("Gb_Insert", false);
    SetVisible("Img_InsertBase", false);
    SetVisible("Gb_Delay", true);
}

int InsertPanel::CurrentAction() const
{
    // An empty list reports -1, which matches no action.
    return m_actions ? m_actions->currentIndex() : DelayFront;
}

bool InsertPanel::RecordsKeys() const
{
    const int action = CurrentAction();
    return action == KeyFront || action == KeyBack;
}

bool InsertPanel::InsertsAfter() const
{
    // The Back actions and RepeatStop go behind the selected step; RepeatStart and the Front
    // actions go before it.
    switch (CurrentAction()) {
    case DelayBack:
    case KeyBack:
    case RepeatStop:
    case XAxisBack:
    case YAxisBack:
        return true;
    default:
        return false;
    }
}

void InsertPanel::ShowAction(int action)
{
    // An index outside the ten actions hides every field, leaves the insert mode alone and uses
    // the delay picture and caption 0.
    const bool delay = action == DelayFront || action == DelayBack;
    const bool keys = action == KeyFront || action == KeyBack;
    const bool repeat = action == RepeatStart || action == RepeatStop;
    const bool xAxis = action == XAxisFront || action == XAxisBack;
    const bool yAxis = action == YAxisFront || action == YAxisBack;
    for (const char* name : kDelayFields)
        SetVisible(name, delay || keys);
    SetVisible("lbl_Delay", delay);
    for (const char* name : kKeyFields)
        SetVisible(name, keys);
    SetVisible("edt_Repeat", repeat);
    SetVisible("lbl_Repeat", repeat);
    // RepeatStop also shows the repeat edit, but it is disabled, since only a repeat start carries
    // a count.
    if (QWidget* edit = FindControl<QWidget>(m_window, QStringLiteral("edt_Repeat")))
        edit->setEnabled(action == RepeatStart);
    SetVisible("edt_XAxisValue", xAxis);
    SetVisible("lbl_XAxisValue", xAxis);
    SetVisible("edt_YAxisValue", yAxis);
    SetVisible("lbl_YAxisValue", yAxis);

    // Recording keys starts from "Record Delay" every time, which shows the
    // delay field read-only; a delay step is typed into it.
    if (keys)
        m_options.SetInsertMode(DelayMode::Record);
    // Delay actions select Default Delay, which makes the delay edit editable.
    if (delay)
        m_options.SetInsertMode(DelayMode::Default);
    if (auto* base = FindControl<SkinPicture>(m_window, QStringLiteral("Img_InsertBase")))
        base->SetPicture(keys ? QStringLiteral("InsertKeyBase") : QStringLiteral("InsertDelayBase"));
    if (auto* ok = FindControl<SkinLabel>(m_window, QStringLiteral("Btn_OK")))
        SetLabelText(ok, m_okCaptions[keys ? 1 : 0]);
}

QString InsertPanel::LineOfAction() const
{
    const auto text = [this](const char* name) {
        const auto* edit = FindControl<QLineEdit>(m_window, QLatin1String(name));
        return edit ? edit->text() : QString();
    };
    switch (CurrentAction()) {
    case DelayFront:
    case DelayBack:
        // Empty or non-numeric text converts to 0, so a delay action always yields a line, at
        // least "0 0".
        return DelayStepLine(FilterDelayText(text("Edt_InsertDelay")).toInt());
    case RepeatStart:
        // An empty filtered count gives an empty line.
        return ValueEditLine(StepEditKind::RepeatStart, FilterStepValueText(text("edt_Repeat"), StepEditKind::RepeatStart));
    case RepeatStop:
        return RepeatEndLine();
    case XAxisFront:
    case XAxisBack:
        // Empty confirmed text gives an empty line, and OK then has nothing to insert.
        return ValueEditLine(StepEditKind::MoveX, ConfirmedStepValueText(text("edt_XAxisValue")));
    case YAxisFront:
    case YAxisBack:
        return ValueEditLine(StepEditKind::MoveY, ConfirmedStepValueText(text("edt_YAxisValue")));
    // The key actions and unknown indexes give no line.
    default:
        return {};
    }
}

void InsertPanel::SetRecording(bool recording)
{
    for (const char* name : {"Btn_OK", "Img_OK", "Btn_Cancel", "Img_Cancel"}) {
        if (QWidget* w = FindControl<QWidget>(m_window, QLatin1String(name)))
            w->setEnabled(!recording);
    }
    if (m_actions)
        m_actions->setEnabled(!recording);
    // Also locks the insert delay options, greying their rows and edit.
    m_options.LockInsert(recording);
}

void InsertPanel::AppearanceApplied(const LanguageTable& language)
{
    // The skin gives the action list the lists' background; the closed list
    // is drawn in the button colours, which take it too.
    if (m_actions) {
        // The Base colour is copied into the Button role on the list and its popup view.
        QPalette palette = m_actions->palette();
        palette.setColor(QPalette::Button, palette.color(QPalette::Base));
        m_actions->setPalette(palette);
        m_actions->view()->setPalette(palette);
    }
    m_okCaptions[0] = language.text(QStringLiteral("Str420"));
    m_okCaptions[1] = language.text(QStringLiteral("Str421"));
    // The caption follows the action that is currently selected.
    if (auto* ok = FindControl<SkinLabel>(m_window, QStringLiteral("Btn_OK")))
        SetLabelText(ok, m_okCaptions[RecordsKeys() ? 1 : 0]);
}

}  // namespace orvex
