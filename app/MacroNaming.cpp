/*
 * Wires the macro page's new and rename buttons to a naming dialog and passes the confirmed name
 * to the macro library through the Configurator. The constructor connects the buttons. OpenNaming
 * hides two panels, builds the dialog and ties its confirmed signal to ApplyMacroName with the row
 * it was opened for. ApplyMacroName changes the library, then refreshes the name list and selects
 * the new or renamed entry.
 */
#include "app/MacroNaming.h"

#include <QListWidget>

#include "app/Configurator.h"
#include "app/MainWindow.h"
#include "app/Messages.h"
#include "macro/widgets/LibraryNameLists.h"
#include "macro/widgets/MacroNameDialog.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

MacroNaming::MacroNaming(MainWindow& window, Configurator& state, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
{
    // Both new buttons open the dialog with row -1, which means create; a label not found is
    // skipped.
    for (const char* name : {"Btn_New", "Btn_NewMacro"}) {
        if (auto* label = FindControl<SkinLabel>(&window, QLatin1String(name)))
            connect(label, &SkinLabel::clicked, this, [this] { OpenNaming(-1); });
    }
    if (auto* label = FindControl<SkinLabel>(&window, QStringLiteral("Btn_NewName"))) {
        connect(label, &SkinLabel::clicked, this, [this] {
            // Rename acts only when the name list has a current row; with nothing selected the
            // click does nothing.
            if (SelectedRow() >= 0)
                OpenNaming(SelectedRow());
        });
    }
}

int MacroNaming::SelectedRow() const
{
    const auto* list = FindControl<QListWidget>(&m_window, QStringLiteral("LB_PCMacroName"));
    return list ? list->currentRow() : -1;
}

MacroNameDialog* MacroNaming::OpenNaming(int row)
{
    // Only creation is refused on a full library; renaming an existing row adds no macro and goes
    // on.
    if (row < 0 && m_state.Library().IsFull())
        return nullptr;
    for (const char* menu : {"Pnl_PCMacro", "Pnl_DevContent"}) {
        if (QWidget* w = FindControl<QWidget>(&m_window, QLatin1String(menu)))
            w->hide();
    }
    MacroNameDialog* dialog = nullptr;
    // A layout or resource failure while building the dialog is shown as a message box, and
    // nullptr is returned.
    try {
        dialog = new MacroNameDialog(m_state.LanguageNumber(), &m_window);
    } catch (const LayoutError& error) {
        ShowMessage(&m_window, m_state, QString::fromUtf8(error.what()));
        return nullptr;
    } catch (const ResourceError& error) {
        ShowMessage(&m_window, m_state, error.message());
        return nullptr;
    }
    // The row is captured by value, so the confirm applies to the row chosen when the dialog
    // opened, even if the list selection changes later.
    connect(dialog, &MacroNameDialog::confirmed, this, [this, row](const QString& name) { ApplyMacroName(row, name); });
    m_slot.Replace(dialog);
    dialog->Open();
    return dialog;
}

void MacroNaming::ApplyMacroName(int row, const QString& name)
{
    const LibraryOutcome outcome = m_state.ChangeLibrary([&](MacroLibrary& library) {
        return row < 0 ? library.New(name) : library.Rename(row, name);
    });
    if (outcome.status == LibraryStatus::DuplicateName) {
        ShowMessageKey(&m_window, m_state, QStringLiteral("Str106"));
        return;
    }
    // FileError and Busy still refresh and reselect, then show outcome.errorText; any other
    // failure returns with no refresh and no message.
    const bool toldAbout = outcome.status == LibraryStatus::FileError || outcome.status == LibraryStatus::Busy;
    if (!outcome.Succeeded() && !toldAbout)
        return;  // an empty name changes nothing
    const MacroLibrary& library = m_state.Library();
    RefreshPCMacroName(&m_window, library);
    if (auto* list = FindControl<QListWidget>(&m_window, QStringLiteral("LB_PCMacroName")))
        list->setCurrentRow(row < 0 ? library.Count() - 1 : row);
    if (!outcome.Succeeded())
        ShowMessage(&m_window, m_state, outcome.errorText);
}

}  // namespace orvex
