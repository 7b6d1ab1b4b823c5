/*
 * Ties the macro page's parts together. The constructor finds the step list and builds the delay
 * options, insert panel, library menu, step editing and recording, which reach one another and the
 * shared MacroEditor through this page. Selecting a library row loads its record into the editor
 * and mirrors the script into the step list, leaving out its first line. Every edit comes back as
 * a record stored through the application state's ChangeLibrary. The state's libraryChanged signal
 * then resyncs the name list and the New and Record buttons.
 */
#include "macro/widgets/MacroPage.h"

#include <QListWidget>

#include "app/Configurator.h"
#include "app/Messages.h"
#include "macro/widgets/DelayOptions.h"
#include "macro/widgets/InsertPanel.h"
#include "macro/widgets/LibraryNameLists.h"
#include "macro/widgets/MacroLibraryMenu.h"
#include "macro/widgets/MacroPageNames.h"
#include "macro/widgets/MacroRecording.h"
#include "macro/widgets/StepEditing.h"
#include "macro/widgets/StepList.h"
#include "platform/InputListener.h"
#include "ui/widgets/BinFileDialog.h"

namespace orvex {

MacroPage::MacroPage(QWidget& window, Configurator& state, ButtonFamilies& families, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
    , m_families(families)
{
    // Null when the window has no LB_macro; ShowSteps, StepRow and AppearanceApplied check for
    // that, but Steps() does not.
    m_steps = window.findChild<StepList*>(QStringLiteral("LB_macro"));
    // Both exports ask for a file to save, and both imports ask for a file to open.
    m_chooseFile = [this](FileRequest request) {
        const bool save = request == FileRequest::ExportOne || request == FileRequest::ExportAll;
        return ChooseBinFile(&m_window, save);
    };
    // InsertPanel is given the options, so they come first; the library menu, step editing and
    // recording take the whole page and come after both panels.
    m_options = std::make_unique<DelayOptions>(&window);
    m_insert = std::make_unique<InsertPanel>(&window, *m_options);
    m_libraryMenu = std::make_unique<MacroLibraryMenu>(*this);
    m_editing = std::make_unique<StepEditing>(*this);
    m_recording = std::make_unique<MacroRecording>(*this);
    // The release choice goes into the record at the next encoding.
    connect(m_options.get(), &DelayOptions::releaseChanged, this,
            [this](ReleaseMode mode) { m_editor.SetReleaseMode(mode); });
    m_editor.SetReleaseMode(m_options->Release());
    connect(&state, &Configurator::libraryChanged, this, [this] {
        SyncLibraryList();
        UpdateButtons();
    });
}

void MacroPage::SyncLibraryList()
{
    // A change may bring what another program wrote to the library file
    // meanwhile: the list follows when its names no longer match.
    auto* list = m_window.findChild<QListWidget*>(QStringLiteral("LB_PCMacroName"));
    if (!list || list->count() == 0)
        return;  // filled at the first read of the mouse
    const QStringList names = m_state.Library().Names();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // When the names are the same and in the same order there is nothing to do, and the selection
    // stays as it is.
    if (shown == names)
        return;
    // The old row is set again only if it still lies within the refreshed list.
    const int row = list->currentRow();
    RefreshPCMacroName(&m_window, m_state.Library());
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

MacroPage::~MacroPage() = default;

void MacroPage::SetInputListener(std::unique_ptr<InputListener> listener)
{
    m_recording->SetInputListener(std::move(listener));
}

void MacroPage::AppearanceApplied()
{
    UpdateButtons();
    const LanguageTable& language = m_state.Language();
    m_options->AppearanceApplied(language);
    m_insert->AppearanceApplied(language);
    m_recording->AppearanceApplied();
    NameMacroPageControls(m_window, language, m_state.LanguageNumber());
    if (m_steps)
        m_steps->SetKindNames(StepKindNames(m_state.LanguageNumber()));
}

int MacroPage::MacroRow() const
{
    const auto* list = m_window.findChild<QListWidget*>(QStringLiteral("LB_PCMacroName"));
    const int row = list ? list->currentRow() : -1;
    // A row the list still shows but the library no longer holds counts as none: with 4 macros,
    // row 4 gives -1.
    return row >= 0 && row < m_state.Library().Count() ? row : -1;
}

int MacroPage::StepRow() const
{
    const int row = m_steps ? m_steps->currentRow() : -1;
    return row >= 0 && row < m_editor.StepCount() ? row : -1;
}

void MacroPage::ShowMacro(int row)
{
    // Both pop-up menus close and the editor empties before anything is loaded, so row -1 or a row
    // past the library leaves an empty step list.
    ClearMacro();
    m_editor.Clear();
    if (row >= 0 && row < m_state.Library().Count()) {
        const MacroRecord record = m_state.Library().Record(row);
        // A macro without steps leaves the options as they are.
        if (record[1] != 0 && record[1] != 0xFF) {
            m_editor.Show(record);
            m_options->SetRelease(m_editor.Release());
            // The script's first line is the delay header; ShowSteps leaves it out of the step
            // list.
            m_options->ShowHeader(ParseDelayHeader(m_editor.Script().lines.first()));
        }
    }
    m_editor.SetReleaseMode(m_options->Release());
    // The last step is selected; with no steps, StepCount() - 1 is -1 and nothing is selected.
    ShowSteps(m_editor.StepCount() - 1);
}

void MacroPage::ShowSteps(int selectedRow)
{
    if (m_steps)
        m_steps->ShowSteps(m_editor.Script().lines.mid(1), selectedRow);
}

bool MacroPage::Store(const StepChange& change)
{
    // A too-long change is refused before the changed flag is looked at, so Str103 is shown even
    // when nothing else would be stored.
    if (change.tooLong) {
        MessageKey(QStringLiteral("Str103"));
        return false;
    }
    if (!change.changed)
        return false;
    return StoreRecord(MacroRow(), change.record, change.selectedRow);
}

bool MacroPage::StoreRecord(int macroRow, const MacroRecord& record, int selectedStep)
{
    // The steps are shown first, so the list matches the editor even when no macro is selected and
    // nothing is stored.
    ShowSteps(selectedStep);
    if (macroRow < 0)
        return false;
    const LibraryOutcome outcome =
        m_state.ChangeLibrary([&](MacroLibrary& library) { return library.SetRecord(macroRow, record); });
    // The change stays in memory when the file could not be written; it is
    // written again with the next change.
    if (!outcome.Succeeded())
        Message(outcome.errorText);
    return outcome.Succeeded();
}

void MacroPage::ClearMacro()
{
    for (const char* menu : {"Pnl_DevContent", "Pnl_PCMacro"}) {
        if (QWidget* panel = m_window.findChild<QWidget*>(QLatin1String(menu)))
            panel->hide();
    }
}

void MacroPage::ShowMenu(const QString& panel, const QPoint& globalPosition, bool focusFirst)
{
    QWidget* menu = m_window.findChild<QWidget*>(panel);
    if (!menu || !menu->parentWidget())
        return;
    QWidget* page = menu->parentWidget();
    QPoint at = page->mapFromGlobal(globalPosition);
    // Kept inside the page: on a page 800 wide, a 124-wide menu asked for at x 750 moves to x 676,
    // and a menu wider than the page sits at 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - menu->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - menu->height())));
    menu->move(at);
    menu->raise();
    menu->show();
    if (focusFirst) {
        const QList<QWidget*> entries = menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (!entries.isEmpty())
            entries.first()->setFocus(Qt::PopupFocusReason);
    }
}

void MacroPage::UpdateButtons()
{
    // m_recording is the last part built, so a call made before it exists counts as not recording.
    const bool recording = m_recording && m_recording->Active();
    const bool inserting = m_insert->IsOpen();
    const bool room = !m_state.Library().IsFull();
    for (const char* name : {"Btn_New", "Img_New"}) {
        if (QWidget* w = m_window.findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(room && !recording && !inserting);
    }
    // The menu's New Macro needs only room in the library; a recording or an open insert panel
    // does not disable it.
    if (QWidget* w = m_window.findChild<QWidget*>(QStringLiteral("Btn_NewMacro")))
        w->setEnabled(room);
    for (const char* name : {"Btn_Start", "Img_Start"}) {
        if (QWidget* w = m_window.findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(!inserting);
    }
}

void MacroPage::Message(const QString& text)
{
    ShowMessage(&m_window, m_state, text);
}

void MacroPage::MessageKey(const QString& key)
{
    ShowMessageKey(&m_window, m_state, key);
}

}  // namespace orvex
