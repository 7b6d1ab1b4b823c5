#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

#include <memory>

class QSystemTrayIcon;

namespace orvex {

class ButtonFamilies;
class DeferredStart;
class DeviceStatusLine;
class Configurator;
class KeyPages;
class LoadingForm;
class MacroNaming;
class MacroPage;
class MainWindow;
class Navigation;
class WindowDrag;
class PerformancePages;

// Wires the main window to the application state: the start-up order, the
// appearance pass and language switching, the window buttons (exit,
// minimise, drag), the page navigation and the button families. Device
// traffic is the device controller's.
class WindowController : public QObject {
    Q_OBJECT

public:
    WindowController(MainWindow& window, Configurator& state, QObject* parent = nullptr);
    ~WindowController() override;

    // The creation sequence of the main window, in its documented order, for
    // what the first frame shows; the rest (FinishStart) follows right after
    // the first frame.
    void Start();
    // Builds, wires and shows the parts of the window the first frame did
    // not need, repeating the start-up steps that reach them. Runs once; any
    // access to those parts runs it first.
    void FinishStart();
    bool Started() const;

    // The appearance pass for the current language: layout, then texts. A bad
    // layout key or a missing picture stops it and is shown to the user.
    bool ApplyAppearance();

    // The language buttons (Btn_Lang1_0Click .. Btn_Lang3_0Click).
    void SwitchLanguage(int number);

    // The no-device state: factory image 1 on the pages, page 1, tabs reset.
    void RefreshErrorAP();

    // Closes every pop-up menu panel (the function menus and the macro page's).
    void HideAllMenus();

    // The Key1..Key9 labels and page tabs after a whole image was taken over.
    void ShowImage();

    Navigation& Pages() const { return *m_navigation; }
    ButtonFamilies& Families() const { return *m_families; }
    LoadingForm& Loading() { FinishStart(); return *m_loading; }
    MacroNaming& Naming() { FinishStart(); return *m_naming; }
    MacroPage& Macros() { FinishStart(); return *m_macroPage; }
    WindowDrag& Drag() const { return *m_drag; }
    DeviceStatusLine& StatusLine() const { return *m_statusLine; }
    KeyPages& Keys() { FinishStart(); return *m_keys; }
    PerformancePages& Perf() { FinishStart(); return *m_perf; }

    // How a web address is opened (the desktop's browser unless replaced).
    void SetUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }

    // Whether a mouse is open; the device controller tells.
    void SetDeviceOpen(bool open) { m_deviceOpen = open; }
    bool DeviceOpen() const { return m_deviceOpen; }

    // The engineer page's key rows from the current codes.
    void ShowEngineerRows();

    // The shell's accessible names and selected states, after a language
    // switch, a page change or a transfer.
    void RefreshShellNames();
    // How many pages' copies of the window, page and language buttons the
    // appearance passes dress.
    int DressedButtonCopies() const;
    // A transfer ended: the pressed button and the shell's states settle.
    void TransferEnded();

Q_SIGNALS:
    // The whole window is built (FinishStart ran).
    void started();

private:
    void CreatePageControllers();
    void ConnectWindowButtons();
    void ConnectEngineerPage();
    void ShowError(const QString& text);

    MainWindow& m_window;
    Configurator& m_state;
    std::unique_ptr<ButtonFamilies> m_families;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<LoadingForm> m_loading;
    std::unique_ptr<MacroNaming> m_naming;
    std::unique_ptr<MacroPage> m_macroPage;
    std::unique_ptr<WindowDrag> m_drag;
    DeviceStatusLine* m_statusLine = nullptr;
    std::unique_ptr<KeyPages> m_keys;
    std::unique_ptr<PerformancePages> m_perf;
    QSystemTrayIcon* m_tray = nullptr;
    std::unique_ptr<DeferredStart> m_deferredStart;
    bool m_started = false;
    bool m_deviceOpen = false;
    bool m_editingEngineerPage = false;
    std::function<void(const QUrl&)> m_openUrl;
};

}  // namespace orvex
