/*
 * Ties the performance pages to the application state. It builds the Advanced and Light pages and
 * the pointer panel, and hands them a context whose colour picker calls back into this object.
 * Engineer-page AIM choices go to the state. Edits to the CPI boxes close the menus. Edited
 * pointer settings are written to the store and applied to the desktop, while values read back
 * come in as unedited changes. RefreshUI redraws everything from the state.
 */
#include "perf/widgets/PerformancePages.h"

#include <QColorDialog>

#include "app/Configurator.h"
#include "app/Messages.h"
#include "perf/widgets/AdvancedPage.h"
#include "perf/widgets/EngineerPage.h"
#include "perf/widgets/LightPage.h"
#include "perf/widgets/PointerPanel.h"
#include "platform/pointer/PointerSettingsApplier.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

const Words kNoDesktopNote{"当前桌面不接受这些指针设置，仅保存在本程序中。", "目前桌面不接受這些指標設定，僅儲存在本程式中。",
                           "This desktop does not take these pointer settings; they are only kept here."};

}  // namespace

PerformancePages::PerformancePages(QWidget* window, EngineerPage* engineer, Configurator& state,
                                   std::function<void()> hideAllMenus,
                                   std::unique_ptr<PointerSettingsApplier> applier, PointerSettingsStore store,
                                   QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_engineer(engineer)
    , m_state(state)
    , m_pickColour([window](const QColor& initial) -> std::optional<QColor> {
        // QColorDialog::getColor returns an invalid colour when the user cancels, and that becomes
        // nullopt here.
        const QColor chosen = QColorDialog::getColor(initial, window);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    })
    , m_hideAllMenus(hideAllMenus)
    , m_advanced(std::make_unique<AdvancedPage>(window, state, Context(hideAllMenus)))
    , m_light(std::make_unique<LightPage>(window, state, Context(hideAllMenus)))
    , m_pointer(std::make_unique<PointerPanel>(window, state))
    , m_applier(std::move(applier))
    , m_store(std::move(store))
{
    ConnectEngineerAim();
    ConnectPointerSettings();
    connect(&m_state, &Configurator::languageChanged, this, &PerformancePages::ApplyLanguage);
    // The long-press marks are redrawn on every settings change, not only in RefreshUI.
    connect(&m_state, &Configurator::settingsChanged, this, &PerformancePages::ShowComboKeyMarks);
}

PerformancePages::~PerformancePages() = default;

PerfPageContext PerformancePages::Context(std::function<void()> hideAllMenus)
{
    PerfPageContext context;
    context.hideAllMenus = std::move(hideAllMenus);
    // The pages call through this object instead of holding the picker, so a later SetColourPicker
    // also reaches pages built before it.
    context.pickColour = [this](const QColor& initial) { return m_pickColour(initial); };
    return context;
}

void PerformancePages::ConnectEngineerAim()
{
    // cb_AIMKeyValueChange: every AIM key takes the value at once; without
    // one the box goes back to the first value.
    connect(m_engineer, &EngineerPage::aimValueChosen, this, [this](int index) {
        // When the state refuses the index, the no-AIM-key message is shown over the window.
        if (!m_state.ChooseAimCpiIndex(index, true))
            ShowMessage(m_window, m_state, QString::fromLatin1(kNoAimKeyMessage));
    });
    connect(&m_state, &Configurator::aimChanged, this, [this] { m_engineer->ShowAimCpiIndex(m_state.AimCpiIndex()); });
    // cb_CPIStepChange, cb_CurrentCPIChange and cb_CPI1Change .. 7 close the
    // assignment menus first.
    connect(m_engineer, &EngineerPage::controlEdited, this, [this](const QString& name) {
        // For example, "cb_CPI3" counts as a CPI box but "cb_CPI3Color" does not, so colour edits
        // leave the menus open.
        const bool cpiBox = name == QLatin1String("cb_CPIStep") || name == QLatin1String("cb_CurrentCPI")
                            || (name.startsWith(QLatin1String("cb_CPI")) && !name.endsWith(QLatin1String("Color")));
        if (cpiBox && m_hideAllMenus)
            m_hideAllMenus();
    });
}

void PerformancePages::ConnectPointerSettings()
{
    connect(&m_state, &Configurator::pointerSettingsChanged, this, [this](bool edited) {
        // Only edited changes are stored and applied. Changes set with false, such as those read
        // back from the store or the desktop, stop here, so a read never writes back.
        if (!edited)
            return;
        m_store.Write(m_state.PointerSettings().values);
        m_applier->Apply(m_state.PointerSettings().values);
    });
    connect(m_applier.get(), &PointerSettingsApplier::desktopRead, this, [this](const FoundPointerValues& found) {
        // The desktop's values are merged into the current settings as unedited, so the panel
        // redraws but nothing is written.
        m_state.SetPointerSettings(TakeFoundValues(m_state.PointerSettings(), found), false);
    });
    connect(m_applier.get(), &PointerSettingsApplier::backendChosen, this, [this](bool available) {
        // This is remembered so that ApplyLanguage can restate the note in the new language;
        // PointerPanel::ApplyLanguage leaves the note unchanged.
        m_pointerBackend = available;
        m_pointer->ShowNote(available ? QString() : kNoDesktopNote.In(m_state.LanguageNumber()));
    });
}

void PerformancePages::ApplyLanguage()
{
    m_advanced->ApplyLanguage();
    m_light->ApplyLanguage();
    m_pointer->ApplyLanguage();
    if (!m_pointerBackend)
        m_pointer->ShowNote(kNoDesktopNote.In(m_state.LanguageNumber()));
}

void PerformancePages::RefreshUI()
{
    m_engineer->ShowSettings(m_state.Settings());
    m_engineer->ShowAimCpiIndex(m_state.AimCpiIndex());
    m_advanced->RefreshUI();
    m_light->RefreshUI();
    ShowComboKeyMarks();
}

void PerformancePages::ShowComboKeyMarks()
{
    const SettingsModel& settings = m_state.Settings();
    const bool marks[2] = {settings.switchByMiddleHold, settings.switchByCpiHold};
    for (int k = 1; k <= 2; ++k) {
        // When no such picture exists, findChild returns null and that mark is skipped. ComboKey1
        // follows the middle hold and ComboKey2 follows the CPI hold.
        if (auto* mark = m_window->findChild<SkinPicture*>(QStringLiteral("Img_ComboKey%1").arg(k)))
            mark->SetPicture(marks[k - 1] ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"));
    }
}

void PerformancePages::RefreshPointerSettings()
{
    // The stored values are taken first, as unedited; then RequestRead asks the desktop, whose
    // answer comes back through the desktopRead connection.
    m_state.SetPointerSettings(TakeFoundValues(m_state.PointerSettings(), m_store.Read()), false);
    m_applier->RequestRead();
}

void PerformancePages::ApplyPointerSettings()
{
    m_applier->Apply(m_state.PointerSettings().values);
}

}  // namespace orvex
