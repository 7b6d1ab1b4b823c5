#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "macro/StepEditFilters.h"
#include "ui/widgets/DialogSlot.h"

namespace orvex {

class MacroPage;
class DialogFrame;

// The step list's menu Pnl_DevContent (Edit, Delete, Insert), the step
// dialogs TForm5 .. TForm7 and their results, and the insert panel's OK and
// Cancel. Every change is encoded at once and stored; a change past 221
// step bytes is refused (Str103) and leaves the macro as it was.
class StepEditing : public QObject {
    Q_OBJECT

public:
    explicit StepEditing(MacroPage& page);

    // Btn_EditClick: the dialog of the selected step's kind; nullptr for a
    // repeat end or without a selected step.
    DialogFrame* EditStep();
    // Btn_DelClick.
    void DeleteStep();
    // Btn_InsertClick: the insert panel opens for the selected step.
    void OpenInsertPanel();
    // Btn_OKClick / Btn_CancelClick.
    void InsertOk();
    void InsertCancel();

    // The dialogs' results for the step being edited: the key dialog's step
    // text, the delay dialog's and the value dialog's text. Empty text
    // leaves the step as it is, and so does a result that comes when that
    // step is no longer shown (another macro was chosen meanwhile).
    void ApplyKeyEdit(const QString& keyName, const QString& stepText);
    void ApplyDelayEdit(const QString& delayText);
    void ApplyValueEdit(const QString& valueText);

private:
    // The edit target: the step and the macro it belongs to.
    struct Target {
        int macroRow = -1;
        int row = -1;
        QString line;
        StepEditKind kind = StepEditKind::Delay;
    };
    void ApplyEdit(const QString& line);
    DialogFrame* OpenDialog(const std::function<DialogFrame*()>& make);
    void ShowStepMenu(const QPoint& globalPosition, bool byKeyboard);

    MacroPage& m_page;
    DialogSlot m_dialog;
    Target m_target;
    // The list's top row and selected row when the insert panel opened.
    int m_insertTopRow = 0;
    int m_insertSelectedRow = -1;
};

}  // namespace orvex
