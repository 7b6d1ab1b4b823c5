/*
 * Holds the macro script being edited: lines[0] is the delay header and step row r is lines[r+1].
 * ReplaceStep, DeleteStep and InsertStep change a copy and pass it to Commit. Commit encodes the
 * copy and adopts it only when it fits a record, returning the record and a clamped selection.
 * AppendSteps and InsertSteps change the script directly without encoding; Encode then reports the
 * record and whether it fits.
 */
#include "macro/MacroEditor.h"

#include <algorithm>

#include "macro/StepLines.h"

namespace orvex {
namespace {

// Press and release lines of one key share its name; when the usage has no
// name they are told apart by the operand, so that an unnamed key never
// pairs with a step of another kind.
bool SameKey(const QString& a, const QString& b)
{
    const QString name = StepLineName(a);
    if (name != StepLineName(b))
        return false;
    // Two empty names would otherwise match any unnamed step, so then the operands must agree too.
    return !name.isEmpty() || StepLineOperand(a) == StepLineOperand(b);
}

}  // namespace

void MacroEditor::Show(const MacroRecord& record)
{
    m_script = MacroBufToScript(record);
}

void MacroEditor::Clear()
{
    // A cleared script keeps the release mode chosen for the slot.
    const ReleaseMode release = m_script.releaseMode;
    m_script = MacroScript{};
    m_script.releaseMode = release;
}

QString MacroEditor::StepLine(int row) const
{
    // An out-of-range row gives an empty line, so callers can probe rows without their own bounds
    // checks.
    return row >= 0 && row < StepCount() ? m_script.lines.at(row + 1) : QString();
}

StepChange MacroEditor::Commit(const MacroScript& candidate, int selectedRow)
{
    const EncodeResult encoded = MacroScriptToBuf(candidate);
    StepChange change;
    if (!encoded.fits) {
        change.tooLong = true;
        return change;
    }
    m_script = candidate;
    change.changed = true;
    change.record = encoded.record;
    // Selection is clamped to the steps: row 5 with three steps gives 2, row -1 gives 0, and no
    // steps gives -1.
    change.selectedRow = StepCount() == 0 ? -1 : std::clamp(selectedRow, 0, StepCount() - 1);
    return change;
}

StepChange MacroEditor::ReplaceStep(int row, const QString& line)
{
    // An invalid row or an empty line returns a default StepChange and leaves the script
    // untouched.
    if (row < 0 || row >= StepCount() || line.isEmpty())
        return {};
    MacroScript candidate = m_script;
    candidate.lines[row + 1] = line;
    return Commit(candidate, row);
}

int MacroEditor::PartnerRow(int row) const
{
    // A press looks forward and a release backward, so the nearest matching partner is taken.
    const QString line = StepLine(row);
    const StepType type = StepTypeOf(line);
    if (type == StepType::Press) {
        for (int r = row + 1; r < StepCount(); ++r) {
            if (StepTypeOf(StepLine(r)) == StepType::Release && SameKey(line, StepLine(r)))
                return r;
        }
    } else if (type == StepType::Release) {
        for (int r = row - 1; r >= 0; --r) {
            if (StepTypeOf(StepLine(r)) == StepType::Press && SameKey(line, StepLine(r)))
                return r;
        }
    }
    return -1;
}

StepChange MacroEditor::DeleteStep(int row)
{
    if (row < 0 || row >= StepCount())
        return {};
    MacroScript candidate = m_script;
    // Deleting a press also deletes its release, and the other way round.
    const int partner = PartnerRow(row);
    // Remove the later line first so the earlier index still holds.
    for (const int r : {std::max(row, partner), std::min(row, partner)}) {
        if (r >= 0)
            candidate.lines.removeAt(r + 1);
    }
    // The selection moves up by the lines removed: deleting row 4 with partner 6 selects row 2,
    // and deleting row 0 alone gives -1, which Commit clamps to 0.
    return Commit(candidate, row - (partner >= 0 ? 2 : 1));
}

StepChange MacroEditor::InsertStep(int row, bool after, const QString& line)
{
    if (row < 0 || row >= StepCount() || line.isEmpty())
        return {};
    // The new line becomes the selected row.
    const int at = after ? row + 1 : row;
    MacroScript candidate = m_script;
    candidate.lines.insert(at + 1, line);
    return Commit(candidate, at);
}

void MacroEditor::AppendSteps(const QStringList& lines)
{
    // Nothing is encoded here; a script that grew too long shows up only in Encode.
    m_script.lines.append(lines);
}

void MacroEditor::InsertSteps(int row, const QStringList& lines)
{
    // The row is clamped to 0..StepCount, so a row past the end appends, and +1 skips the header;
    // the lines keep their order.
    const int at = std::clamp(row, 0, StepCount()) + 1;
    for (int i = 0; i < lines.size(); ++i)
        m_script.lines.insert(at + i, lines.at(i));
}

StepChange MacroEditor::Encode() const
{
    const EncodeResult encoded = MacroScriptToBuf(m_script);
    StepChange change;
    change.tooLong = !encoded.fits;
    change.changed = encoded.fits;
    change.record = encoded.record;
    // The last step is selected, or -1 when there are none; changed is false and tooLong true when
    // the script does not fit.
    change.selectedRow = StepCount() - 1;
    return change;
}

}  // namespace orvex
