/*
 * Refills both library name lists with the library's names in order, so row i is record i, and
 * scrolls only the macro page's list to its end.
 */
#include "macro/widgets/LibraryNameLists.h"

#include <QListWidget>

#include "macro/MacroLibrary.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

void RefreshPCMacroName(QWidget* window, const MacroLibrary& library)
{
    const QStringList names = library.Names();
    for (const char* name : {"LB_PCMacroName", "LB_Name"}) {
        auto* list = FindControl<QListWidget>(window, QLatin1String(name));
        if (!list)
            continue;
        list->clear();
        list->addItems(names);
    }
    if (auto* list = FindControl<QListWidget>(window, QStringLiteral("LB_PCMacroName")))
        list->scrollToBottom();
}

}  // namespace orvex
