#pragma once

#include <QList>
#include <QWidget>

#include "keys/widgets/AssemblyKeyDialog.h"
#include "macro/widgets/MacroNameDialog.h"
#include "macro/widgets/StepDelayDialog.h"
#include "macro/widgets/StepKeyDialog.h"
#include "macro/widgets/StepValueDialog.h"
#include "perf/widgets/ColourChoiceDialog.h"

namespace orvex::testing {

// One of each small dialog of the window, in a language, over parent (not
// opened yet).
inline QList<DialogFrame*> EverySmallDialog(int language, QWidget* parent)
{
    return {
        new AssemblyKeyDialog(language, parent),
        new MacroNameDialog(language, parent),
        new ColourChoiceDialog(language, parent),
        new StepKeyDialog(StepEditKind::KeyPress, language, parent),
        new StepDelayDialog(language, parent),
        new StepValueDialog(StepEditKind::MoveX, language, parent),
    };
}

}  // namespace orvex::testing
