#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "macro/MacroEditor.h"

class QWidget;

namespace orvex {

class ButtonFamilies;
class Configurator;
class DelayOptions;
class InputListener;
class InsertPanel;
class MacroLibraryMenu;
class MacroRecording;
class StepEditing;
class StepList;

// The macro page: the library list LB_PCMacroName and its menu, the step
// list LB_macro with its menu, dialogs and insert panel, the options, and
// recording. It holds the steps of the selected library macro (its script)
// and stores every change in the library through the application state.
class MacroPage : public QObject {
    Q_OBJECT

public:
    // The file dialogs of the library menu; tests replace them.
    enum class FileRequest { ImportOne, ImportAll, ExportOne, ExportAll };
    using FileChooser = std::function<QString(FileRequest)>;

    MacroPage(QWidget& window, Configurator& state, ButtonFamilies& families, QObject* parent = nullptr);
    ~MacroPage() override;

    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    QString ChooseFile(FileRequest request) const { return m_chooseFile(request); }

    // The listener recording hears (the desktop's best unless replaced).
    void SetInputListener(std::unique_ptr<InputListener> listener);

    // After every appearance pass (start-up, language switch): captions,
    // accessible names and colours that depend on the language or the skin.
    void AppearanceApplied();

    // --- shared by the parts of the page
    QWidget& Window() const { return m_window; }
    Configurator& State() const { return m_state; }
    ButtonFamilies& Families() const { return m_families; }
    MacroEditor& Editor() { return m_editor; }
    const MacroEditor& Editor() const { return m_editor; }
    DelayOptions& Options() const { return *m_options; }
    InsertPanel& Insert() const { return *m_insert; }
    StepList& Steps() const { return *m_steps; }
    MacroRecording& Recording() const { return *m_recording; }
    StepEditing& Editing() const { return *m_editing; }
    MacroLibraryMenu& LibraryMenu() const { return *m_libraryMenu; }

    // The selected library macro's row, -1 for none.
    int MacroRow() const;
    // The selected step's row, -1 for none.
    int StepRow() const;

    // LB_PCMacroNameClick: the steps of the library macro at row (none for
    // -1), the release and delay options taken from its record.
    void ShowMacro(int row);
    // The step list from the script, selecting row.
    void ShowSteps(int selectedRow);
    // Stores the record of a change of the selected macro's steps in the
    // library (the file is rewritten at once) and shows the steps. A change
    // past the record's 221 step bytes is refused with Str103.
    bool Store(const StepChange& change);
    bool StoreRecord(int macroRow, const MacroRecord& record, int selectedStep);

    // ClearMacro: hides the page's two pop-up menus.
    void ClearMacro();
    // Shows a pop-up menu panel with its corner at a global position, kept
    // inside the page; focusFirst gives its first entry the keyboard focus.
    void ShowMenu(const QString& panel, const QPoint& globalPosition, bool focusFirst = false);

    // Btn_New / Btn_NewMacro and Btn_Start by what is going on: New needs
    // room in the library and no recording or insertion; Record no insertion.
    void UpdateButtons();

    void Message(const QString& text);
    void MessageKey(const QString& key);

private:
    void SyncLibraryList();

    QWidget& m_window;
    Configurator& m_state;
    ButtonFamilies& m_families;
    MacroEditor m_editor;
    StepList* m_steps = nullptr;
    FileChooser m_chooseFile;
    std::unique_ptr<DelayOptions> m_options;
    std::unique_ptr<InsertPanel> m_insert;
    std::unique_ptr<MacroLibraryMenu> m_libraryMenu;
    std::unique_ptr<StepEditing> m_editing;
    std::unique_ptr<MacroRecording> m_recording;
};

}  // namespace orvex
