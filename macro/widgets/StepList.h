#pragma once

#include <QStringList>

#include "macro/widgets/MacroListWidget.h"

namespace orvex {

// LB_macro: one row per step line of the macro being edited, drawn by the
// program: the icon of the step's type from ImageList1 at the left edge,
// stretched to the row's height, and the step's text 45 pixels right of the
// edge. Keyboard: the arrows move, Enter edits, Delete deletes, Insert opens
// the insert panel.
class StepList : public MacroListWidget {
    Q_OBJECT

public:
    explicit StepList(QWidget* parent);

    // Shows the step lines (script lines 1 .. n) and selects row selected
    // (-1: none). kindNames gives the accessible names their kind of step.
    void ShowSteps(const QStringList& stepLines, int selected);

    // Names of the kinds of steps for screen readers, in the language shown
    // (press, release, delay, X move, Y move, repeat start, repeat end,
    // unknown); the rows are named again.
    void SetKindNames(const QStringList& kindNames);

    // The step line of row (kept as the row's data).
    QString StepLineAt(int row) const;

Q_SIGNALS:
    void editRequested();
    void deleteRequested();
    void insertRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString AccessibleRowName(const QString& line) const;

    QStringList m_kindNames;
};

}  // namespace orvex
