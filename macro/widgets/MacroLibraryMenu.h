#pragma once

#include <QObject>

namespace orvex {

class MacroPage;
struct LibraryOutcome;

// The library list LB_PCMacroName and its pop-up menu Pnl_PCMacro: selecting
// a macro shows its steps; the menu's New Macro and Rename open the naming
// dialog (MacroNaming), Delect Macro, Import One, Import All, Export One and
// Export All work here. Every change of the library goes through the
// application state, which rewrites the library file at once.
class MacroLibraryMenu : public QObject {
    Q_OBJECT

public:
    explicit MacroLibraryMenu(MacroPage& page);

    // Btn_DelPCMacroClick: the selected macro goes, the ones behind it move
    // up, the row before it is selected.
    void DeleteMacro();
    // Btn_ImportOneClick: a macro file appended (refused from 99 macros on,
    // for a name that exists: Str106).
    void ImportOne();
    // Btn_ImportClick: the whole library replaced by a library file.
    void ImportAll();
    // Btn_ExportOneClick / Btn_ExportClick: the selected macro (256 bytes)
    // or the library (25600 bytes) written to a chosen file.
    void ExportOne();
    void ExportAll();

private:
    // The name lists rebuilt and row selected (its steps shown).
    void ShowLibrary(int row);
    // A refused or failed operation told: a duplicate name as Str106, a
    // file fault by its text; an empty name and a full library silently.
    void Report(const LibraryOutcome& outcome);

    MacroPage& m_page;
};

}  // namespace orvex
