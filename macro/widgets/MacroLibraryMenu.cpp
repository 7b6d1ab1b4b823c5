/*
 * Connects the macro page's library list and library buttons to actions on MacroPage. Each action
 * first clears the shown macro, then changes the library through the page state's ChangeLibrary.
 * ShowLibrary then refills the lists and chooses the row to reselect, and Report turns the outcome
 * status into a message. Selection changes show the selected macro, except while a recording is
 * active.
 */
#include "macro/widgets/MacroLibraryMenu.h"

#include "app/Configurator.h"
#include "macro/widgets/LibraryNameLists.h"
#include "macro/widgets/MacroListWidget.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroRecording.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

MacroLibraryMenu::MacroLibraryMenu(MacroPage& page)
    : QObject(&page)
    , m_page(page)
{
    QWidget& window = page.Window();
    if (auto* list = FindControl<MacroListWidget>(&window, QStringLiteral("LB_PCMacroName"))) {
        // Every change of the selection shows the selected macro; a click on
        // the selected one shows it again (an unsaved release choice goes).
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            // While recording, a change of selection leaves the shown macro as it is.
            if (!m_page.Recording().Active())
                m_page.ShowMacro(row);
        });
        // A click shows the current row even while recording, including the row that is already
        // selected, for which currentRowChanged does not fire.
        connect(list, &QListWidget::itemClicked, this, [this, list] { m_page.ShowMacro(list->currentRow()); });
        connect(list, &MacroListWidget::rowPressed, this, [this] { m_page.ClearMacro(); });
        connect(list, &MacroListWidget::menuRequested, this, [this](const QPoint& at, bool byKeyboard) {
            m_page.ClearMacro();
            m_page.ShowMenu(QStringLiteral("Pnl_PCMacro"), at, byKeyboard);
        });
    }
    const std::pair<const char*, void (MacroLibraryMenu::*)()> actions[] = {
        {"Btn_DelPCMacro", &MacroLibraryMenu::DeleteMacro}, {"Btn_ImportOne", &MacroLibraryMenu::ImportOne},
        {"Btn_Import", &MacroLibraryMenu::ImportAll},       {"Btn_ExportOne", &MacroLibraryMenu::ExportOne},
        {"Btn_Export", &MacroLibraryMenu::ExportAll},
    };
    for (const auto& [name, action] : actions) {
        // Each button calls its member action; buttons missing from the window are skipped.
        if (auto* label = FindControl<SkinLabel>(&window, QLatin1String(name)))
            connect(label, &SkinLabel::clicked, this, action);
    }
    // New Macro (page button and menu): the naming dialog opens (MacroNaming);
    // until a name is confirmed no macro is selected.
    for (const char* name : {"Btn_New", "Btn_NewMacro"}) {
        if (auto* label = FindControl<SkinLabel>(&window, QLatin1String(name))) {
            connect(label, &SkinLabel::clicked, this, [this] {
                // A full library makes New do nothing at all.
                if (m_page.State().Library().IsFull())
                    return;
                m_page.ClearMacro();
                if (auto* list = FindControl<QListWidget>(&m_page.Window(), QStringLiteral("LB_PCMacroName"))) {
                    // Both the current row and the selection are cleared, so no row stays
                    // highlighted before no macro is shown.
                    list->setCurrentRow(-1);
                    list->clearSelection();
                }
                m_page.ShowMacro(-1);
            });
        }
    }
}

void MacroLibraryMenu::ShowLibrary(int row)
{
    // Refilling leaves no row current; a row of -1 keeps it that way, and any other row reselects
    // it, which signals currentRowChanged.
    RefreshPCMacroName(&m_page.Window(), m_page.State().Library());
    if (row >= 0) {
        if (auto* list = FindControl<QListWidget>(&m_page.Window(), QStringLiteral("LB_PCMacroName")))
            list->setCurrentRow(row);
    }
    // The buttons are updated after the lists are refilled.
    m_page.UpdateButtons();
}

void MacroLibraryMenu::Report(const LibraryOutcome& outcome)
{
    switch (outcome.status) {
    // These statuses give no message.
    case LibraryStatus::Ok:
    case LibraryStatus::EmptyName:
    case LibraryStatus::LibraryFull:
    case LibraryStatus::NoSuchRow:
        return;
    case LibraryStatus::DuplicateName:
        // A duplicate name shows a fixed message by its language key; the remaining statuses show
        // the outcome's own error text.
        m_page.MessageKey(QStringLiteral("Str106"));
        return;
    case LibraryStatus::NameTooLong:
    case LibraryStatus::FileTooShort:
    case LibraryStatus::FileError:
    case LibraryStatus::Busy:
        m_page.Message(outcome.errorText);
        return;
    }
}

void MacroLibraryMenu::DeleteMacro()
{
    m_page.ClearMacro();
    const int row = m_page.MacroRow();
    // Without a selected macro there is nothing to delete.
    if (row < 0)
        return;
    // The page shows no macro before the row is removed from the library.
    m_page.ShowMacro(-1);
    const LibraryOutcome outcome = m_page.State().ChangeLibrary([row](MacroLibrary& library) { return library.Delete(row); });
    // A failed save puts the library back as its file holds it, which the
    // list then shows.
    if (outcome.Succeeded() || outcome.status == LibraryStatus::FileError)
        ShowLibrary(m_page.State().Library().Count() > 0 ? std::max(row - 1, 0) : -1);
    Report(outcome);
}

void MacroLibraryMenu::ImportOne()
{
    m_page.ClearMacro();
    // When the library cannot take one more macro, no file dialog opens.
    if (!m_page.State().Library().CanImportOne())
        return;
    const QString file = m_page.ChooseFile(MacroPage::FileRequest::ImportOne);
    // An empty name (the dialog was cancelled) changes nothing.
    if (file.isEmpty())
        return;
    const int before = m_page.MacroRow();
    const int countBefore = m_page.State().Library().Count();
    m_page.ShowMacro(-1);
    const LibraryOutcome outcome =
        m_page.State().ChangeLibrary([&file](MacroLibrary& library) { return library.ImportOne(file); });
    // Added also when only the file could not be written afterwards.
    const bool added = m_page.State().Library().Count() > countBefore;
    // The new record sits at index countBefore, so with 4 macros row 4 is selected; otherwise the
    // earlier selection returns.
    ShowLibrary(added ? countBefore : before);
    Report(outcome);
}

void MacroLibraryMenu::ImportAll()
{
    m_page.ClearMacro();
    const QString file = m_page.ChooseFile(MacroPage::FileRequest::ImportAll);
    if (file.isEmpty())
        return;
    const int before = m_page.MacroRow();
    // The library's file bytes are compared before and after, so a change is detected whatever
    // status comes back.
    const QByteArray libraryBefore = m_page.State().Library().ToFileBytes();
    const LibraryOutcome outcome =
        m_page.State().ChangeLibrary([&file](MacroLibrary& library) { return library.ImportAll(file); });
    const bool replaced = m_page.State().Library().ToFileBytes() != libraryBefore;
    // A replaced library selects no row; an unchanged one reselects the earlier row.
    ShowLibrary(replaced ? -1 : before);
    Report(outcome);
}

void MacroLibraryMenu::ExportOne()
{
    m_page.ClearMacro();
    const int row = m_page.MacroRow();
    if (row < 0)
        return;
    const QString file = m_page.ChooseFile(MacroPage::FileRequest::ExportOne);
    // Exporting leaves the library unchanged, so the lists are not refreshed; only the outcome is
    // reported.
    if (!file.isEmpty())
        Report(m_page.State().Library().ExportOne(row, file));
}

void MacroLibraryMenu::ExportAll()
{
    m_page.ClearMacro();
    const QString file = m_page.ChooseFile(MacroPage::FileRequest::ExportAll);
    if (!file.isEmpty())
        Report(m_page.State().Library().ExportAll(file));
}

}  // namespace orvex
