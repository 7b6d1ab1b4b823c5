#pragma once

#include <QString>

#include "macro/StepEditFilters.h"

namespace orvex {

// The step lines of a macro script, one step each: the type digit, a space,
// then the name and code digits (keys and buttons), the code digits alone
// (moves and repeats) or the milliseconds (delays).

// What a step line is, by its type digit.
enum class StepType {
    Delay = 0,
    Press = 1,
    Release = 2,
    MoveRight = 3,  // X move by 0 .. 127
    MoveLeft = 4,   // X move by -128 .. -1
    MoveDown = 5,   // Y move by 0 .. 127
    MoveUp = 6,     // Y move by -128 .. -1
    RepeatStart = 7,
    RepeatEnd = 8,
    Unknown = 9,    // a byte the step table does not know
};

// The type of a line by its first character; Unknown for anything else.
StepType StepTypeOf(const QString& line);

// The key or button name of a press or release line: the characters from
// the third up to the last ten (" CODE:" and four digits). Empty for every
// other type, and for a key whose usage has no name.
QString StepLineName(const QString& line);

// The operand of a line: the value of its last two code digits (0 when they
// are not hexadecimal). A delay line has none.
int StepLineOperand(const QString& line);

// What the step list shows beside the step's icon: the key or button name,
// "<ms> ms", "X-Axis  <v>" / "Y-Axis  <v>" (signed), "Rep-Start  <count>",
// "Rep-Stop".
QString StepRowText(const QString& line);

// A delay line: "0 " and the milliseconds.
QString DelayStepLine(int ms);

// An X or Y move line: "3 FB" / "4 FB" (X) or "5 FA" / "6 FA" (Y) and the
// two hex digits of the value's low byte. 0 .. 127 take 3 and 5, as the
// decoder reads them (a zero move written "4 FB00" would show as -256).
// value is held to -128 .. 127.
QString MoveStepLine(bool xAxis, int value);

// The start of a repeat block that runs count times (1 .. 255): "7 FD" and
// the hex digits of count - 1.
QString RepeatStartLine(int count);

// The end of a repeat block: "8 00FC".
QString RepeatEndLine();

// The press or release line of a key dialog's step text ("A CODE:8204").
QString KeyStepLine(bool press, const QString& stepText);

// The line a step dialog's result makes of the step being edited; empty when
// the text is empty (the step stays as it is).
// Key dialog (kind KeyPress or KeyRelease): "1 " or "2 " and the step text.
QString KeyEditLine(StepEditKind kind, const QString& stepText);
// Delay dialog: "0 " and the milliseconds.
QString DelayEditLine(const QString& delayText);
// Value dialog: an X move (MoveX), a Y move (MoveY) or a repeat start
// (RepeatStart) of the value.
QString ValueEditLine(StepEditKind kind, const QString& valueText);

}  // namespace orvex
