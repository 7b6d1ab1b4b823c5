/*
 * Connects the step list's signals and the skin buttons to edit, delete and insert actions on the
 * page's selected step, each going through the page's editor and then Store or StoreRecord.
 * Editing opens one dialog per kind of step and records the macro, row and line in m_target; the
 * dialog's confirmed signal comes back through ApplyEdit, which writes only while that same line
 * still sits at that row of the same macro. Opening the insert panel saves the list's scroll
 * position and selection, and Cancel puts them back after reloading the stored macro.
 */
#include "macro/widgets/StepEditing.h"

#include <QScrollBar>

#include "app/Configurator.h"
#include "macro/StepLines.h"
#include "macro/widgets/InsertPanel.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroRecording.h"
#include "macro/widgets/StepDelayDialog.h"
#include "macro/widgets/StepKeyDialog.h"
#include "macro/widgets/StepList.h"
#include "macro/widgets/StepValueDialog.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex {

StepEditing::StepEditing(MacroPage& page)
    : QObject(&page)
    , m_page(page)
{
    QWidget& window = page.Window();
    StepList& steps = page.Steps();
    connect(&steps, &MacroListWidget::rowPressed, this, [this] { m_page.ClearMacro(); });
    connect(&steps, &MacroListWidget::menuRequested, this, &StepEditing::ShowStepMenu);
    connect(&steps, &StepList::editRequested, this, &StepEditing::EditStep);
    connect(&steps, &StepList::deleteRequested, this, &StepEditing::DeleteStep);
    connect(&steps, &StepList::insertRequested, this, &StepEditing::OpenInsertPanel);
    // The four plain actions share one table of object name and void() slot; Btn_Edit is connected
    // apart through a lambda because EditStep returns a DialogFrame pointer and does not fit that
    // slot type.
    const std::pair<const char*, void (StepEditing::*)()> actions[] = {
        {"Btn_Del", &StepEditing::DeleteStep},
        {"Btn_Insert", &StepEditing::OpenInsertPanel},
        {"Btn_OK", &StepEditing::InsertOk},
        {"Btn_Cancel", &StepEditing::InsertCancel},
    };
    for (const auto& [name, action] : actions) {
        // A name with no matching SkinLabel in the window is skipped, so that button just stays
        // unconnected.
        if (auto* label = window.findChild<SkinLabel*>(QLatin1String(name)))
            connect(label, &SkinLabel::clicked, this, action);
    }
    if (auto* label = window.findChild<SkinLabel*>(QStringLiteral("Btn_Edit")))
        connect(label, &SkinLabel::clicked, this, [this] { EditStep(); });
}

void StepEditing::ShowStepMenu(const QPoint& globalPosition, bool byKeyboard)
{
    // The menu needs both a macro and a step selected; a row of -1 means none, which also covers a
    // macro without steps.
    m_page.ClearMacro();
    // A macro without steps offers no menu.
    if (m_page.MacroRow() >= 0 && m_page.StepRow() >= 0)
        m_page.ShowMenu(QStringLiteral("Pnl_DevContent"), globalPosition, byKeyboard);
}

// Building a dialog may throw LayoutError or ResourceError; either one is shown as a message and
// nullptr is returned, leaving m_dialog untouched.
DialogFrame* StepEditing::OpenDialog(const std::function<DialogFrame*()>& make)
{
    DialogFrame* dialog = nullptr;
    try {
        dialog = make();
    } catch (const LayoutError& error) {
        m_page.Message(QString::fromUtf8(error.what()));
        return nullptr;
    } catch (const ResourceError& error) {
        m_page.Message(error.message());
        return nullptr;
    }
    // Only a dialog that was built replaces the one held in m_dialog, and it does so before it
    // opens.
    m_dialog.Replace(dialog);
    dialog->Open();
    return dialog;
}

DialogFrame* StepEditing::EditStep()
{
    m_page.ClearMacro();
    const int row = m_page.StepRow();
    // Nothing opens without a selected macro and step, or while a recording runs.
    if (m_page.MacroRow() < 0 || row < 0 || m_page.Recording().Active())
        return nullptr;
    const QString line = m_page.Editor().StepLine(row);
    StepEditKind kind = StepEditKind::Delay;
    // The line's type picks the dialog: both horizontal directions share MoveX and both vertical
    // ones MoveY; repeat ends and unknown lines have no dialog, so nullptr is returned.
    switch (StepTypeOf(line)) {
    case StepType::Delay: kind = StepEditKind::Delay; break;
    case StepType::Press: kind = StepEditKind::KeyPress; break;
    case StepType::Release: kind = StepEditKind::KeyRelease; break;
    case StepType::MoveRight:
    case StepType::MoveLeft: kind = StepEditKind::MoveX; break;
    case StepType::MoveDown:
    case StepType::MoveUp: kind = StepEditKind::MoveY; break;
    case StepType::RepeatStart: kind = StepEditKind::RepeatStart; break;
    case StepType::RepeatEnd:
    case StepType::Unknown:
        return nullptr;
    }
    // The target is taken before the dialog opens, so a result arriving later can be checked
    // against it.
    m_target = Target{m_page.MacroRow(), row, line, kind};
    const int language = m_page.State().LanguageNumber();
    QWidget* window = &m_page.Window();
    switch (kind) {
    case StepEditKind::Delay:
        // The lambdas capture language, window and kind by reference; this holds because
        // OpenDialog calls make before it returns.
        return OpenDialog([&]() -> DialogFrame* {
            auto* dialog = new StepDelayDialog(language, window);
            connect(dialog, &StepDelayDialog::confirmed, this, &StepEditing::ApplyDelayEdit);
            return dialog;
        });
    case StepEditKind::KeyPress:
    case StepEditKind::KeyRelease:
        return OpenDialog([&]() -> DialogFrame* {
            auto* dialog = new StepKeyDialog(kind, language, window);
            connect(dialog, &StepKeyDialog::confirmed, this, &StepEditing::ApplyKeyEdit);
            return dialog;
        });
    default:
        return OpenDialog([&]() -> DialogFrame* {
            auto* dialog = new StepValueDialog(kind, language, window);
            connect(dialog, &StepValueDialog::confirmed, this, &StepEditing::ApplyValueEdit);
            return dialog;
        });
    }
}

void StepEditing::ApplyEdit(const QString& line)
{
    // A result is dropped when the line is empty, another macro is shown, or the row holds a
    // different line now; e.g. a delay dialog opened on row 3 of macro 0 whose result comes after
    // macro 1 was chosen finds MacroRow 1 and writes nothing.
    const Target target = m_target;
    if (line.isEmpty() || target.macroRow != m_page.MacroRow() || m_page.Editor().StepLine(target.row) != target.line)
        return;
    // After a successful store the target's line becomes the new line, so a later result for the
    // same step still matches.
    if (m_page.Store(m_page.Editor().ReplaceStep(target.row, line)))
        m_target.line = line;
}

void StepEditing::ApplyKeyEdit(const QString&, const QString& stepText)
{
    // The target's kind tells a press line from a release line; the line is built from the step
    // text alone.
    ApplyEdit(KeyEditLine(m_target.kind, stepText));
}

void StepEditing::ApplyDelayEdit(const QString& delayText)
{
    ApplyEdit(DelayEditLine(delayText));
}

void StepEditing::ApplyValueEdit(const QString& valueText)
{
    ApplyEdit(ValueEditLine(m_target.kind, valueText));
}

void StepEditing::DeleteStep()
{
    m_page.ClearMacro();
    const int row = m_page.StepRow();
    // Same guards as EditStep: a selected macro and step, and no recording running.
    if (m_page.MacroRow() < 0 || row < 0 || m_page.Recording().Active())
        return;
    m_page.Store(m_page.Editor().DeleteStep(row));
}

void StepEditing::OpenInsertPanel()
{
    m_page.ClearMacro();
    const int row = m_page.StepRow();
    // An open panel refuses a second Insert, so the scroll position and selection saved for Cancel
    // are not overwritten.
    if (m_page.MacroRow() < 0 || row < 0 || m_page.Recording().Active() || m_page.Insert().IsOpen())
        return;
    m_insertTopRow = m_page.Steps().verticalScrollBar()->value();
    m_insertSelectedRow = row;
    m_page.Insert().Open();
    m_page.UpdateButtons();
}

void StepEditing::InsertOk()
{
    const int row = m_page.StepRow();
    if (!m_page.Insert().IsOpen() || m_page.MacroRow() < 0 || row < 0)
        return;
    InsertPanel& panel = m_page.Insert();
    // Recorded keys are in the script already: OK stores them.
    const StepChange change = panel.RecordsKeys()
                                  ? m_page.Editor().Encode()
                                  : m_page.Editor().InsertStep(row, panel.InsertsAfter(), panel.LineOfAction());
    // A change past the limit shows Str103 and returns with the panel still open, so the user can
    // change the insert and try again.
    if (change.tooLong) {
        m_page.MessageKey(QStringLiteral("Str103"));
        return;
    }
    panel.Close();
    m_page.UpdateButtons();
    // Only a changed script is stored; after a key recording the selection stays on the starting
    // row, otherwise it moves to the row the editor reports for the new line.
    if (change.changed)
        m_page.StoreRecord(m_page.MacroRow(), change.record, panel.RecordsKeys() ? row : change.selectedRow);
}

void StepEditing::InsertCancel()
{
    if (!m_page.Insert().IsOpen())
        return;
    m_page.Insert().Close();
    m_page.UpdateButtons();
    // The macro as stored: lines of an insert recording are dropped.
    m_page.ShowMacro(m_page.MacroRow());
    // The list is refilled before the scroll value is set, so the saved top row is applied to the
    // new rows.
    m_page.ShowSteps(m_insertSelectedRow);
    m_page.Steps().verticalScrollBar()->setValue(m_insertTopRow);
}

}  // namespace orvex
