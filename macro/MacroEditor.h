#pragma once

#include <QString>
#include <QStringList>

#include "macro/MacroCodec.h"

namespace orvex {

// The result of a change of the steps. A change is made whole or not at
// all: when the steps would need more than the 221 bytes a record holds,
// tooLong is set and the script stays as it was.
struct StepChange {
    bool changed = false;
    bool tooLong = false;
    int selectedRow = -1;  // the step row to select afterwards, -1 for none
    MacroRecord record{};  // the encoded record, when changed
};

// The steps of the library macro being edited, as its script. Rows count the
// steps from 0 (row r is script line r + 1). Each edit encodes the script at
// once; the caller stores the record in the library.
class MacroEditor {
public:
    // Rebuilds the script from a record (MacroBufToScript).
    void Show(const MacroRecord& record);
    // No steps: the header "00" alone (no macro selected, or a new recording).
    void Clear();

    const MacroScript& Script() const { return m_script; }
    int StepCount() const { return int(m_script.lines.size()) - 1; }
    // The line of step row; empty outside 0 .. StepCount() - 1.
    QString StepLine(int row) const;

    // The release mode the next encoding writes.
    void SetReleaseMode(ReleaseMode mode) { m_script.releaseMode = mode; }
    ReleaseMode Release() const { return m_script.releaseMode; }
    void SetHeader(const QString& header) { m_script.lines[0] = header; }

    // The edited step's line replaced (ApplyKeyEdit, ApplyDelayEdit,
    // ApplyValueEdit); the step stays selected.
    StepChange ReplaceStep(int row, const QString& line);

    // Deletes a step. A press takes the nearest following release of the
    // same key or button with it, a release the nearest preceding press;
    // the other steps go alone. The row before the deleted step is selected
    // (two rows before when a pair went), the first row when none is before.
    StepChange DeleteStep(int row);

    // Inserts line before (after == false) or after the step at row and
    // selects it.
    StepChange InsertStep(int row, bool after, const QString& line);

    // Lines recorded into the script, not yet encoded: appended at the end,
    // or inserted so that the first becomes step row.
    void AppendSteps(const QStringList& lines);
    void InsertSteps(int row, const QStringList& lines);

    // Encodes the script as it stands (after a recording).
    StepChange Encode() const;

private:
    // Encodes candidate and takes it over when it fits.
    StepChange Commit(const MacroScript& candidate, int selectedRow);
    // The row of the partner of the press or release at row, or -1.
    int PartnerRow(int row) const;

    MacroScript m_script;
};

}  // namespace orvex
