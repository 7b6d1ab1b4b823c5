/*
 * Connects the main window to the Configurator state in three steps. The constructor makes the
 * button families, the navigation, the drag handling and the status line, and wires the window,
 * language and page buttons. Start does what the first frame needs, and DeferredStart later calls
 * FinishStart, which builds the remaining parts and their page controllers and repeats the
 * start-up steps on them. m_started decides how many button copies the appearance passes dress.
 * Accessors for the deferred controllers call FinishStart first, so they never hand out a
 * controller that does not exist yet.
 */
#include "app/WindowController.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSystemTrayIcon>

#include "app/Configurator.h"
#include "app/DeferredStart.h"
#include "app/DeviceStatusLine.h"
#include "app/LoadingForm.h"
#include "app/MacroNaming.h"
#include "app/MainWindow.h"
#include "app/Messages.h"
#include "app/Navigation.h"
#include "app/PageChrome.h"
#include "app/ShellAccessibility.h"
#include "app/SkinnedPage.h"
#include "app/WindowDrag.h"
#include "config/FactoryImages.h"
#include "keys/widgets/ButtonMenus.h"
#include "keys/widgets/KeyLabels.h"
#include "macro/widgets/MacroPage.h"
#include "keys/widgets/KeyPages.h"
#include "perf/widgets/EngineerPage.h"
#include "perf/widgets/PerformancePages.h"
#include "platform/pointer/PointerSettingsApplier.h"
#include "ui/widgets/ButtonFamilies.h"
#include "ui/widgets/CaptionsDrawnAhead.h"
#include "ui/widgets/LanguageApplier.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/SkinApplier.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

QColor ToColour(const Rgb& rgb)
{
    // Each channel is clamped to 0..255, so an Rgb of (300, -5, 128) becomes (255, 0, 128).
    return QColor(qBound(0, rgb.r, 255), qBound(0, rgb.g, 255), qBound(0, rgb.b, 255));
}

}  // namespace

WindowController::WindowController(MainWindow& window, Configurator& state, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
{
    // Each context callback reads the state when it is called, not when it is made, so the
    // families always see the current skin, page and language.
    ButtonFamilies::Context families;
    families.captionRolling = [this] { return m_state.Skin().captionRolling; };
    families.noDevicePage = [this] { return m_state.NoDevicePage(); };
    families.deviceOpen = [this] { return m_deviceOpen; };
    families.currentPageButton = [this] { return PageButtonName(m_state.Page()); };
    families.languageNumber = [this] { return m_state.LanguageNumber(); };
    families.listButtonText = [this] { return ToColour(m_state.Skin().macroListText); };
    families.listButtonBackground = [this] { return ToColour(m_state.Skin().macroButtonBackground); };
    families.webEnabled = [this] { return m_state.Skin().webEnabled; };
    families.webAddress = [this] { return m_state.Skin().webAddress; };
    // This goes through m_openUrl at call time, so an opener set later with SetUrlOpener replaces
    // the default set on the next line.
    families.openUrl = [this](const QUrl& address) { m_openUrl(address); };
    m_openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    m_families = std::make_unique<ButtonFamilies>(&window, families);

    Navigation::Context pages;
    pages.deviceOpen = [this] { return m_deviceOpen; };
    pages.hideAllMenus = [this] { HideAllMenus(); };
    pages.showMessage = [this](const QString& key) { ShowMessageKey(&m_window, m_state, key); };
    pages.refreshEngineerRows = [this] { ShowEngineerRows(); };
    m_navigation = std::make_unique<Navigation>(window, state, pages);

    m_drag = std::make_unique<WindowDrag>(&window);
    m_statusLine = new DeviceStatusLine(&window, state);
    ConnectWindowButtons();
    MarkKeyPageControls(&window);
    MarkShellControls(window);
    // After the page buttons' own handlers, which change the page.
    for (int copy = 1; copy <= 4; ++copy) {
        for (const QString& name : PageButtonNames()) {
            // Copies whose label is not found are skipped.
            if (auto* label = FindControl<SkinLabel>(&window, CopyName(QStringLiteral("Btn_"), name, copy)))
                connect(label, &SkinLabel::clicked, this, &WindowController::RefreshShellNames);
        }
    }
}

// Runs only from FinishStart, after BuildDeferredParts, because the controllers look up controls
// built there. The engineer wiring at the end also needs m_navigation and m_drag from the
// constructor.
void WindowController::CreatePageControllers()
{
    m_families->BindLabels(&m_window);
    m_naming = std::make_unique<MacroNaming>(m_window, m_state);
    m_macroPage = std::make_unique<MacroPage>(m_window, m_state, *m_families);
    m_keys = std::make_unique<KeyPages>(&m_window, m_state, *m_families);
    m_perf = std::make_unique<PerformancePages>(&m_window, m_window.Engineer(), m_state, [this] { HideAllMenus(); },
                                                std::make_unique<PointerSettingsApplier>(), PointerSettingsStore());
    ConnectEngineerPage();
}

void WindowController::RefreshShellNames()
{
    // Before FinishStart m_loading is empty, so a null loading form is passed.
    NameShellControls(m_window, m_loading.get(), m_state, DressedButtonCopies());
}

int WindowController::DressedButtonCopies() const
{
    // Before the first frame only the shown page's buttons (page 1, the
    // start's page) are dressed; the pass that builds the rest after it
    // dresses them all, before any input reaches the window.
    return m_started ? kButtonCopies : 1;
}

void WindowController::TransferEnded()
{
    // The families settle the pressed button first, so the names that follow match the settled
    // state.
    m_families->SettlePressed();
    RefreshShellNames();
}

void WindowController::ConnectEngineerPage()
{
    EngineerPage* page = m_window.Engineer();
    const std::pair<void (EngineerPage::*)(), CurrentPage> pageButtons[] = {
        {&EngineerPage::mainPageClicked, CurrentPage::ModeA},
        {&EngineerPage::switchPageClicked, CurrentPage::ModeB},
        {&EngineerPage::advancedPageClicked, CurrentPage::Advanced},
        {&EngineerPage::lightPageClicked, CurrentPage::Lighting},
        {&EngineerPage::macroPageClicked, CurrentPage::Macro},
        {&EngineerPage::engineerPageClicked, CurrentPage::Engineer},
    };
    for (const auto& [signal, target] : pageButtons)
        connect(page, signal, this, [this, target = target] { m_navigation->OpenPage(target); });
    connect(page, &EngineerPage::closeClicked, &m_window, &QWidget::close);
    connect(page, &EngineerPage::dragPressed, this, &WindowController::HideAllMenus);
    m_drag->AddArea(FindControl<QWidget>(page, QStringLiteral("Img_Logo4")));
    m_drag->AddArea(FindControl<QWidget>(page, QStringLiteral("Pg_Parameter")));
    // The engineer controls are what gets packed: their edits go to the state,
    // and what other pages change in the state comes back to them.
    connect(page, &EngineerPage::controlEdited, this, [this, page] {
        // The flag brackets the write. If SetSettings emits settingsChanged, the handler below
        // then leaves alone the page being edited and does not overwrite it.
        m_editingEngineerPage = true;
        m_state.SetSettings(page->ReadSettings());
        m_editingEngineerPage = false;
    });
    connect(&m_state, &Configurator::settingsChanged, this, [this, page] {
        if (!m_editingEngineerPage)
            page->ShowSettings(m_state.Settings());
    });
}

void WindowController::ShowEngineerRows()
{
    // Before FinishStart the engineer rows are not built, so nothing is refreshed.
    if (m_window.Engineer()->ControlsBuilt())
        TLRefreshProfileKeys(&m_window, m_state);
}

WindowController::~WindowController() = default;

void WindowController::ConnectWindowButtons()
{
    // Each page copy 1..4 has its own Exit, Mini and three language buttons, all wired alike.
    for (int copy = 1; copy <= 4; ++copy) {
        const auto label = [&](const char* name) {
            return FindControl<SkinLabel>(&m_window, QStringLiteral("Btn_%1_%2").arg(QLatin1String(name)).arg(copy));
        };
        connect(label("Exit"), &SkinLabel::clicked, &m_window, &QWidget::close);
        connect(label("Mini"), &SkinLabel::clicked, &m_window, &QWidget::showMinimized);
        for (int language = 1; language <= 3; ++language) {
            connect(FindControl<SkinLabel>(&m_window, QStringLiteral("Btn_Lang%1_%2").arg(language).arg(copy)),
                    &SkinLabel::clicked, this, [this, language] { SwitchLanguage(language); });
        }
        // Dragging the borderless window by any mouse button on a page background.
        SkinPicture* background = m_window.Page(copy)->Background();
        // The press closes the menus here. The drag filter installed on the next line sees the
        // same press and may start a drag.
        connect(background, &SkinPicture::pressed, this, [this](QMouseEvent*) { HideAllMenus(); });
        m_drag->AddArea(background);
    }
}

void WindowController::ShowError(const QString& text)
{
    ShowMessage(&m_window, m_state, text);
}

void WindowController::HideAllMenus()
{
    // m_keys exists only after FinishStart, so before that only the two panels are hidden.
    if (m_keys)
        m_keys->Menus().HideAllMenu();
    for (const char* name : {"Pnl_PCMacro", "Pnl_DevContent"}) {
        if (QWidget* w = FindControl<QWidget>(&m_window, QLatin1String(name)))
            w->hide();
    }
}

bool WindowController::ApplyAppearance()
{
    try {
        // Layout first, then texts. Both dress only DressedButtonCopies() copies, which is 1
        // before FinishStart.
        ApplySkinLayout(&m_window, m_state.LanguageNumber(), m_state.Page(), m_state.Skin(), DressedButtonCopies());
        ApplyLanguage(&m_window, m_state.Language(), m_state.AllLanguages(), DressedButtonCopies());
        // The macro page hears of the pass only once it exists and only when both steps succeeded.
        if (m_macroPage)
            m_macroPage->AppearanceApplied();
        return true;
    } catch (const LayoutError& error) {
        // A throw from either step skips the rest of the pass. The error is shown and false is
        // returned.
        ShowError(QString::fromUtf8(error.what()));
    } catch (const ResourceError& error) {
        ShowError(error.message());
    }
    return false;
}

void WindowController::SwitchLanguage(int number)
{
    // The chosen language's buttons get SetS_03 and the other two SetS_01. For number 2, Lang2
    // gets SetS_03 and Lang1 and Lang3 get SetS_01.
    for (int language = 1; language <= 3; ++language)
        SetPictureCopies(&m_window, QStringLiteral("Lang%1").arg(language),
                      language == number ? QStringLiteral("SetS_03") : QStringLiteral("SetS_01"));
    if (auto* marker = FindControl<QRadioButton>(&m_window, QStringLiteral("rb_Lang%1").arg(number)))
        marker->setChecked(true);
    auto* insertActions = FindControl<QComboBox>(&m_window, QStringLiteral("CB_Insert"));
    // The insert action's index is kept across the appearance pass and put back after it. -1 means
    // there is no combo box to restore.
    const int insertAction = insertActions ? insertActions->currentIndex() : -1;
    if (QWidget* delay = FindControl<QWidget>(&m_window, QStringLiteral("Gb_Delay")))
        delay->hide();

    m_state.SetLanguageNumber(number);
    // A failed pass has already been shown to the user; the switch goes on regardless.
    ApplyAppearance();

    if (insertActions)
        insertActions->setCurrentIndex(insertAction);
    m_navigation->RefreshAPPage();
    // Rolling restarts from page copy 1's button of the chosen language.
    m_families->ResetRolling(FindControl<SkinLabel>(&m_window, QStringLiteral("Btn_Lang%1_1").arg(number)));
    RefreshShellNames();
}

void WindowController::ShowImage()
{
    // Before the performance pages exist, only the combo key marks are drawn from the settings.
    if (m_perf)
        m_perf->RefreshUI();
    else
        ShowComboKeyMarks(&m_window, m_state.Settings());
    ShowEngineerRows();
    ShowKeyModeOfImage(&m_window, m_state);
}

void WindowController::RefreshErrorAP()
{
    for (const char* list : {"LB_MacroName", "LB_macro"}) {
        if (auto* w = FindControl<QListWidget>(&m_window, QLatin1String(list)))
            w->clear();
    }
    // Factory image 1 becomes the state's image before ShowImage draws it. The page state,
    // pictures and tab marks follow, with Main selected and the other five tabs cleared.
    m_state.TakeOverImage(LoadFactoryImage(1));
    ShowImage();
    m_state.ClearLedTypeWord();
    m_state.SetNoDevicePage(true);
    m_window.ShowOnlyPage(1);
    SetPictureCopies(&m_window, QStringLiteral("Main"), QStringLiteral("SetS_03"));
    for (const char* tab : {"Second", "Adv", "Breath", "Macro", "Engineer"})
        SetPictureCopies(&m_window, QLatin1String(tab), QStringLiteral("SetS_01"));
    RefreshShellNames();
}

void WindowController::Start()
{
    // With what the controllers put on the window.
    RefreshControlTable(&m_window);
    bool hasBackground = false;
    // When the skin background cannot be loaded, hasBackground stays false. The window is then
    // neither sized, centred nor shaped, and the language and error steps still run.
    try {
        // The window takes the size of the skin background.
        const QPixmap background = SkinPixmap(WindowBackgroundPicture());
        hasBackground = true;
        m_window.Page(1)->Background()->SetPicture(WindowBackgroundPicture());
        m_window.SetBackgroundSize(background.size());
        m_statusLine->PlaceOn(background.size());
        m_window.FitWindowToSkin();
        m_window.CentreOnScreen();
        m_window.ShowOnlyPage(1);

        LoadSkinImages(&m_window, m_state.Page());
        LoadGeneralSection(&m_window, m_state.Skin());
    } catch (const LayoutError& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (const ResourceError& error) {
        ShowError(error.message());
    }

    // SwitchLanguage applies the skin and the texts of language 1.
    m_state.SetLanguageNumber(1);
    m_window.LockPages();
    RefreshErrorAP();
    SwitchLanguage(1);
    // The captions are set: the start's warm-up thread draws them while
    // this thread finishes the start and paints what lies under them.
    OfferFirstFrameCaptions(m_window);
    // And the shape of the background, after the offer: the window's
    // outline takes a while to work out.
    if (hasBackground)
        m_window.ShapeToPicture(WindowBackgroundPicture());
    m_window.update();
    // The rest of the window is built right after its first frame.
    m_deferredStart = std::make_unique<DeferredStart>(m_window, [this] { FinishStart(); });
}

void WindowController::FinishStart()
{
    if (m_started)
        return;
    // Set before anything else. An accessor reached during the build then returns at once instead
    // of starting FinishStart again, and DressedButtonCopies already answers kButtonCopies.
    m_started = true;
    CloseCaptionsDrawnAhead();

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(AppIcon(), this);
        m_tray->show();
    }
    m_loading = std::make_unique<LoadingForm>();
    m_window.BuildDeferredParts();
    CreatePageControllers();
    m_window.OrderDeferredTabChain();
    RefreshControlTable(&m_window);
    try {
        LoadPageImages(&m_window, m_state.Page());
    } catch (const ResourceError& error) {
        ShowError(error.message());
    }
    const LibraryOutcome library = m_state.LoadLibrary();
    // A failure shows its error text; a notice is shown only when loading succeeded.
    if (!library.Succeeded())
        ShowError(library.errorText);
    else if (!library.notice.isEmpty())
        ShowError(library.notice);
    m_state.SetEngineerLanguage(TermLanguageForLocale(QLocale::system()));
    m_window.Engineer()->ApplyEngineerCaptions(m_state.EngineerLanguage());

    // The steps of the start-up order that reach the parts built now, again
    // in their order; on the parts built before they change nothing.
    ApplyAppearance();
    for (const char* list : {"LB_PCMacroName", "LB_MacroName", "LB_macro", "LB_Name"}) {
        if (auto* w = FindControl<QListWidget>(&m_window, QLatin1String(list)))
            w->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(m_state.Skin().macroNameHeight));
    }
    m_window.LockPages();
    RefreshErrorAP();
    // m_perf exists from CreatePageControllers above.
    m_perf->RefreshPointerSettings();
    // Switching to the current language redresses all button copies, now that m_started is set.
    SwitchLanguage(m_state.LanguageNumber());
    // Emitted last, once every step of the build has run.
    Q_EMIT started();
}

bool WindowController::Started() const
{
    return m_started;
}

}  // namespace orvex
