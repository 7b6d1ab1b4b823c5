#pragma once

#include <QObject>

#include <memory>

#include "perf/PointerSettingsStore.h"
#include "perf/widgets/PerfPageContext.h"

class QWidget;

namespace orvex {

class AdvancedPage;
class Configurator;
class EngineerPage;
class LightPage;
class PointerPanel;
class PointerSettingsApplier;

// The pages of the mouse's performance settings on the window: the Advanced
// and Light pages, the engineer page's AIM value, and the desktop pointer
// settings (kept in the store, applied to the desktop). Owns the page
// objects and runs their part of the image refresh.
class PerformancePages : public QObject {
    Q_OBJECT

public:
    using ColourPicker = std::function<std::optional<QColor>(const QColor& initial)>;

    // hideAllMenus closes the assignment menus; the pointer settings go to
    // the applier's desktop and are kept in store.
    PerformancePages(QWidget* window, EngineerPage* engineer, Configurator& state,
                     std::function<void()> hideAllMenus, std::unique_ptr<PointerSettingsApplier> applier,
                     PointerSettingsStore store, QObject* parent = nullptr);
    ~PerformancePages() override;

    // RefreshUI without the key rows and the main page (the caller's): the
    // engineer page, the AIM value on both pages, the Advanced and Light
    // pages, the key-mode swatches and the long-press marks. Changes no
    // section byte.
    void RefreshUI();

    // Reads the pointer settings: the store, then what the desktop has now.
    // Nothing is written. At start-up and after every read from the mouse.
    void RefreshPointerSettings();
    // Sets the page's pointer settings on the desktop (with Apply).
    void ApplyPointerSettings();

    AdvancedPage& Advanced() const { return *m_advanced; }
    LightPage& Light() const { return *m_light; }
    PointerPanel& Pointer() const { return *m_pointer; }
    PointerSettingsApplier& Applier() const { return *m_applier; }
    const PointerSettingsStore& Store() const { return m_store; }

    // The colour dialog for the controller LED and the key modes (the
    // platform's standard one unless replaced, e.g. by tests).
    void SetColourPicker(ColourPicker picker) { m_pickColour = std::move(picker); }

private:
    void ConnectEngineerAim();
    void ConnectPointerSettings();
    void ApplyLanguage();
    void ShowComboKeyMarks();
    PerfPageContext Context(std::function<void()> hideAllMenus);

    QWidget* m_window;
    EngineerPage* m_engineer;
    Configurator& m_state;
    ColourPicker m_pickColour;
    std::function<void()> m_hideAllMenus;
    std::unique_ptr<AdvancedPage> m_advanced;
    std::unique_ptr<LightPage> m_light;
    std::unique_ptr<PointerPanel> m_pointer;
    std::unique_ptr<PointerSettingsApplier> m_applier;
    PointerSettingsStore m_store;
    bool m_pointerBackend = true;
};

}  // namespace orvex
