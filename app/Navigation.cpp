/*
 * Switches the main window between its pages when a page button is clicked. Each page carries its
 * own copy of every page button (Btn_<name>_1 to _4), and the constructor connects all four copies
 * to OpenPage. OpenPage refuses without an open device, then hides the menus, resets the buttons'
 * pictures, records the page in the state and its hidden radio marker, sizes the window, shows the
 * page's container, marks its button and loads its panel. RefreshAPPage shows the container again
 * from the stored page.
 */
#include "app/Navigation.h"

#include <QRadioButton>

#include "app/Configurator.h"
#include "app/MainWindow.h"
#include "keys/MenuPlacement.h"
#include "keys/widgets/KeyLabels.h"
#include "ui/widgets/SkinApplier.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

Navigation::Navigation(MainWindow& window, Configurator& state, Context context, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
    , m_context(std::move(context))
{
    // Name part of each page button and the page it opens.
    const std::pair<const char*, CurrentPage> buttons[] = {
        {"Main", CurrentPage::ModeA},     {"Second", CurrentPage::ModeB}, {"Adv", CurrentPage::Advanced},
        {"Breath", CurrentPage::Lighting}, {"Macro", CurrentPage::Macro}, {"Engineer", CurrentPage::Engineer},
    };
    for (const auto& [name, page] : buttons) {
        for (int copy = 1; copy <= 4; ++copy) {
            const QString labelName = QStringLiteral("Btn_%1_%2").arg(QLatin1String(name)).arg(copy);
            if (auto* label = FindControl<SkinLabel>(&window, labelName))
                connect(label, &SkinLabel::clicked, this, [this, page = page] { OpenPage(page); });
        }
    }
}

void Navigation::MarkPage(CurrentPage page)
{
    // The page goes into the state and onto its hidden radio marker, if that marker exists.
    m_state.SetPage(page);
    if (auto* marker = FindControl<QRadioButton>(&m_window, PageMarkerName(page)))
        marker->setChecked(true);
}

void Navigation::ButtonTypeB_1IconInit()
{
    // Resets the page, Save and Load buttons to picture SetS_01; OpenPage then gives the chosen
    // page's button SetS_03.
    for (const char* name : {"Main", "Second", "Adv", "Breath", "Macro", "Engineer", "Save", "Load"})
        SetPictureCopies(&m_window, QLatin1String(name), QStringLiteral("SetS_01"));
}

void Navigation::ShowPageContainer(CurrentPage page)
{
    m_window.ShowOnlyPage(PageContainerNumber(page));
    if (page == CurrentPage::Macro) {
        // The macro page shows its delay box, or the insert box while an
        // insertion is being prepared.
        const bool inserting = m_context.insertBoxActive && m_context.insertBoxActive();
        for (const char* name : {"Gb_Insert", "Img_InsertBase"}) {
            if (QWidget* w = FindControl<QWidget>(&m_window, QLatin1String(name)))
                w->setVisible(inserting);
        }
        if (QWidget* delay = FindControl<QWidget>(&m_window, QStringLiteral("Gb_Delay")))
            delay->setVisible(!inserting);
    }
}

void Navigation::OpenPage(CurrentPage page)
{
    // With no open device Str020 is shown and nothing changes; a no-device page returns silently.
    if (!m_context.deviceOpen()) {
        m_context.showMessage(QStringLiteral("Str020"));
        return;
    }
    if (m_state.NoDevicePage())
        return;
    m_context.hideAllMenus();
    ButtonTypeB_1IconInit();
    MarkPage(page);

    const auto menuHeights = [this] {
        for (const char* panel : {"Pnl_Main", "Pnl_Special"}) {
            if (QWidget* w = FindControl<QWidget>(&m_window, QLatin1String(panel)))
                w->resize(w->width(), kMenuPanelHeight);
        }
    };
    // A copy of the settings is changed and written back only for the two mode tabs.
    SettingsModel settings = m_state.Settings();
    switch (page) {
    case CurrentPage::ModeA:
    case CurrentPage::ModeB:
        // The tab chooses the key mode written to the mouse.
        settings.keyMode = page == CurrentPage::ModeA ? 0 : 1;
        m_state.SetSettings(settings);
        menuHeights();
        m_window.FitWindowToSkin();
        if (page == CurrentPage::ModeA)
            RefreshProfile1Keys(&m_window, m_state);
        else
            RefreshProfile2Keys(&m_window, m_state);
        break;
    case CurrentPage::Advanced:
    case CurrentPage::Lighting:
    case CurrentPage::Macro:
        m_window.FitWindowToSkin();
        break;
    case CurrentPage::Engineer:
        // The engineer page resizes the window to its fixed size and clears the window's shape
        // mask; its row refresh is optional.
        menuHeights();
        m_window.FitWindowToEngineerPage();
        if (m_context.refreshEngineerRows)
            m_context.refreshEngineerRows();
        break;
    }
    ShowPageContainer(page);
    SetPictureCopies(&m_window, PageButtonName(page), QStringLiteral("SetS_03"));
    LoadPagePanel(&m_window, m_state.LanguageNumber(), page);
}

// Without a device page, page 1 is shown whatever page is stored; otherwise only the stored page's
// container is shown again, with no resizing or panel loading.
void Navigation::RefreshAPPage()
{
    if (m_state.NoDevicePage()) {
        m_window.ShowOnlyPage(1);
        return;
    }
    ShowPageContainer(m_state.Page());
}

}  // namespace orvex
