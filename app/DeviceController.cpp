/*
 * Drives every transfer with the mouse from the window. Most buttons go through Prelude, which
 * waits if asked and checks that a mouse is open and not held elsewhere. BeginFlow then stops
 * supervision, locks the pages and shows the loading form. RunFlow runs the transfer on the device
 * thread and hands its outcome back on the GUI thread, and EndFlow undoes BeginFlow. A timed
 * supervision step watches the open state, reports losses and identity results, and can start a
 * full read. m_flowRunning and m_supervising keep transfers and steps from overlapping and tell
 * CloseAfterTransfer when a close must wait.
 */
#include "app/DeviceController.h"

#include <QListWidget>
#include <QMessageBox>

#include "app/CloseAfterTransfer.h"
#include "app/Configurator.h"
#include "app/DeviceStatusLine.h"
#include "app/DeviceThread.h"
#include "app/KeyTestController.h"
#include "app/LoadingForm.h"
#include "app/MainWindow.h"
#include "app/Messages.h"
#include "app/Navigation.h"
#include "app/WindowController.h"
#include "config/FactoryImages.h"
#include "config/ProfileFile.h"
#include "device/ExclusiveAccess.h"
#include "device/Flows.h"
#include "macro/widgets/LibraryNameLists.h"
#include "perf/widgets/EngineerPage.h"
#include "ui/widgets/BinFileDialog.h"
#include "perf/widgets/PerformancePages.h"
#include "ui/widgets/ButtonFamilies.h"
#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

// What a supervision step brings back to the window.
struct SupervisionReport {
    SupervisionOutcome outcome;
    // The link state read on the device thread right after the step; the GUI side copies it into
    // m_deviceOpen.
    bool open = false;
    std::optional<MouseAccess> access;  // looked at while no mouse is open
};

// Carries a transfer's outcome, plus the link state read right after it on the device thread, to
// the GUI-thread callback.
struct FlowReport {
    FlowOutcome outcome;
    bool open = false;
    // Set when the transfer failed because the mouse was unplugged and its handle was closed.
    bool mouseGone = false;
};

// Like FlowReport, for saving to a file, whose outcome also holds the file write result.
struct SaveReport {
    SaveProfileOutcome saved;
    bool open = false;
    bool mouseGone = false;
};

// A transfer that failed because the cable was pulled: the dead handle is
// dropped here, so the loss is told once, by the window, and not again by
// the next supervision step.
bool DropIfGone(DeviceBackend& backend, bool succeeded)
{
    // A success, or a failure with the mouse still attached, keeps the handle; only an unplugged
    // mouse is closed.
    if (succeeded || !OpenMouseGone(backend.Link()))
        return false;
    backend.Link().CloseDevice();
    return true;
}

}  // namespace

DeviceController::DeviceController(MainWindow& window, Configurator& state, WindowController& controller,
                                   std::unique_ptr<DeviceBackend> backend, std::unique_ptr<Clock> clock,
                                   QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_state(state)
    , m_controller(controller)
    , m_clock(std::move(clock))
    , m_backend(std::move(backend))
    , m_thread(std::make_unique<DeviceThread>())
{
    m_devTimer.setObjectName(QStringLiteral("DevTimer"));
    // BeginFlow stops this timer and EndFlow restarts it, so no supervision step starts during a
    // transfer.
    m_devTimer.setInterval(kDevTimerIntervalMs);
    connect(&m_devTimer, &QTimer::timeout, this, &DeviceController::SupervisionStep);
    // Called with true to pick a file to write and false to pick one to open.
    m_chooseFile = [this](bool save) { return ChooseBinFile(&m_window, save); };
    ConnectButtons();
    m_closeAfterTransfer =
        std::make_unique<CloseAfterTransfer>(&m_window, [this] { return m_flowRunning || m_supervising; });
    connect(this, &DeviceController::flowFinished, m_closeAfterTransfer.get(), &CloseAfterTransfer::TransferEnded);
    m_keyTest = std::make_unique<KeyTestController>(window, *this);
}

DeviceController::~DeviceController()
{
    // Stopped first so no new supervision step is queued while the thread is torn down.
    m_devTimer.stop();
    // The device thread ends before the backend it uses goes away.
    m_thread.reset();
}

void DeviceController::Start()
{
    m_devTimer.start();
    // The status line tells at once whether a mouse is there to be found.
    DeviceBackend* backend = m_backend.get();
    // The first supervision step comes only after a full interval, so this probe fills the status
    // line sooner. Its result is dropped if the mouse was opened in the meantime.
    m_thread->Run<MouseAccess>([backend] { return ProbeMouseAccess(backend->Link()); },
                               [this](MouseAccess access) {
                                   if (!m_deviceOpen)
                                       ShowMouseAccess(access);
                               });
}

bool DeviceController::HoldForKeyTest(bool hold)
{
    // Refused while a transfer or step runs. Holding sets m_flowRunning, so Prelude, supervision
    // and the close guard treat the key test as a transfer; releasing always succeeds.
    if (hold && (m_flowRunning || m_supervising))
        return false;
    m_flowRunning = hold;
    return true;
}

void DeviceController::ConnectButtons()
{
    const auto bind = [this](const QString& name, std::function<void()> handler) {
        // A button may appear up to four times, named Btn_Read_1 to Btn_Read_4 for Read; missing
        // copies are skipped.
        for (int copy = 1; copy <= 4; ++copy) {
            if (auto* label = FindControl<SkinLabel>(&m_window, QStringLiteral("Btn_%1_%2").arg(name).arg(copy)))
                connect(label, &SkinLabel::clicked, this, handler);
        }
    };
    bind(QStringLiteral("Read"), [this] { ReadButton(); });
    bind(QStringLiteral("Apply"), [this] { ApplyButton(false); });
    bind(QStringLiteral("Confirm"), [this] { ApplyButton(true); });
    bind(QStringLiteral("Confirm1"), [this] { RestoreButton(1); });
    bind(QStringLiteral("Confirm2"), [this] { RestoreButton(2); });
    bind(QStringLiteral("Confirm3"), [this] { RestoreButton(3); });
    bind(QStringLiteral("Save"), [this] { SaveProfileButton(); });
    bind(QStringLiteral("Load"), [this] { LoadProfileButton(); });

    EngineerPage* engineer = m_window.Engineer();
    connect(engineer, &EngineerPage::saveProfileClicked, this, &DeviceController::SaveProfileButton);
    connect(engineer, &EngineerPage::loadProfileClicked, this, &DeviceController::LoadProfileButton);
    connect(engineer, &EngineerPage::writeClicked, this, [this] { ApplyButton(false); });
    connect(engineer, &EngineerPage::defaultClicked, this, &DeviceController::DefaultButton);
    connect(engineer, &EngineerPage::importBaseMacroClicked, this, &DeviceController::ImportMacroAreaButton);
}

void DeviceController::Prelude(const QString& pressedButton, bool wait, std::function<void()> next)
{
    // A click during a transfer is ignored without a message.
    if (m_flowRunning)
        return;
    // The file buttons pass an empty name and show no pressed state.
    if (!pressedButton.isEmpty())
        m_controller.Families().ShowPressed(pressedButton);
    // The checks run when the wait ends, so they see the mouse as it is then, not at the click.
    const auto check = [this, next = std::move(next)] {
        if (!m_deviceOpen) {
            ShowMessageKey(&m_window, m_state, QStringLiteral("Str020"));
            return;
        }
        // Another program has the mouse: say so before the pages change.
        if (m_backend->Lock().HeldElsewhere()) {
            ShowOutcomeMessage(MouseBusyOutcome().message);
            return;
        }
        next();
    };
    // Write buttons wait m_preludeMs first; when it is 0, or for reads, the check runs at once.
    if (wait && m_preludeMs > 0)
        QTimer::singleShot(m_preludeMs, this, check);
    else
        check();
}

void DeviceController::BeginFlow()
{
    // Set first, so a second click, a supervision step or a close sees the transfer at once.
    m_flowRunning = true;
    m_controller.HideAllMenus();
    m_devTimer.stop();
    m_window.LockPages();
    m_controller.Loading().ShowOver(&m_window);
}

void DeviceController::EndFlow()
{
    m_controller.Loading().hide();
    m_devTimer.start();
    m_window.UnlockPages();
    m_controller.TransferEnded();
    // Cleared before flowFinished, so the busy check of a waiting close already sees the transfer
    // over.
    m_flowRunning = false;
    Q_EMIT flowFinished();
}

void DeviceController::RunFlow(std::function<FlowOutcome(DeviceBackend&, const FlowProgress&)> flow,
                               std::function<void(const FlowOutcome&)> done)
{
    DeviceBackend* backend = m_backend.get();
    m_thread->Run<FlowReport>(
        [backend, flow = std::move(flow)] {
            FlowReport report;
            // The flow gets a default-constructed FlowProgress.
            report.outcome = RunFlowLocked(*backend, [&] { return flow(*backend, {}); });
            report.mouseGone = DropIfGone(*backend, report.outcome.Succeeded());
            // Read after DropIfGone, so a pulled cable reports the link as closed.
            report.open = backend->Link().IsOpen();
            return report;
        },
        [this, done = std::move(done)](FlowReport report) {
            m_deviceOpen = report.open;
            m_controller.SetDeviceOpen(report.open);
            m_mouseGone = report.mouseGone;
            // done runs while m_mouseGone is set, so ShowOutcomeMessage inside it stays silent and
            // only DeviceLost's message appears.
            done(report.outcome);
            if (m_mouseGone) {
                m_mouseGone = false;
                DeviceLost();
            }
        });
}

void DeviceController::ShowOutcomeMessage(FlowMessage message)
{
    const QString key = FlowMessageKey(message);
    // One transfer ends in one message: a pulled cable is told as the lost mouse.
    if (key.isEmpty() || m_mouseGone)
        return;
    // These two go through ShowIdentityMessage, which pauses supervision until the box is closed.
    if (message == FlowMessage::Str107 || message == FlowMessage::Str020)
        ShowIdentityMessage(key);
    else
        ShowMessageKey(&m_window, m_state, key);
}

void DeviceController::ShowIdentityMessage(const QString& key)
{
    // A refused identity stops the supervision until the message is closed.
    m_devTimer.stop();
    QMessageBox* box = ShowMessageKey(&m_window, m_state, key);
    box->setWindowTitle(QString());
    connect(box, &QMessageBox::finished, this, [this] {
        // If a transfer began while the box was open, the timer is left to EndFlow.
        if (!m_flowRunning)
            m_devTimer.start();
    });
}

void DeviceController::ShowLoadedPages(const ImageBuffer& image)
{
    // Taken over first, so ShowImage and the pointer refresh read the new image.
    m_state.TakeOverImage(image);
    m_controller.ShowImage();
    m_controller.Perf().RefreshPointerSettings();
    m_window.ShowOnlyPage(1);
    m_state.SetNoDevicePage(false);
    if (m_state.Page() == CurrentPage::ModeA)
        m_controller.Pages().OpenPage(CurrentPage::ModeA);
}

void DeviceController::ShowMouseAccess(std::optional<MouseAccess> access)
{
    std::optional<ShellText> status;
    // A pending retry on an open mouse takes precedence. NotFound and NoPermission have their own
    // texts; anything else, nullopt included, clears the status.
    if (m_readRetry.Pending() && m_deviceOpen)
        status = ShellText::ReadRetrying;
    else if (access == MouseAccess::NotFound)
        status = ShellText::NoMouse;
    else if (access == MouseAccess::NoPermission)
        status = ShellText::NoPermission;
    m_controller.StatusLine().SetStatus(status);
}

void DeviceController::DeviceLost()
{
    // Losing the mouse cancels any read retry.
    m_readRetry.Reset();
    m_controller.HideAllMenus();
    m_state.SetNoDevicePage(false);
    m_controller.RefreshErrorAP();
    if (auto* list = FindControl<QListWidget>(&m_window, QStringLiteral("LB_macro")))
        list->clear();
    // Pages stay locked until a later read fills them; supervision restarts so a reconnected mouse
    // is found.
    m_window.LockPages();
    m_devTimer.start();
    ShowMessage(&m_window, m_state,
                m_state.Text(QStringLiteral("Str100")) + QStringLiteral("\n\n") + m_state.Text(QStringLiteral("Str101")));
}

void DeviceController::SupervisionStep()
{
    // The pages a found mouse fills exist by now; made sure of here.
    m_controller.FinishStart();
    // FinishStart is called above this guard, so even a skipped step completes the deferred start.
    if (m_supervising || m_flowRunning)
        return;
    m_supervising = true;
    DeviceBackend* backend = m_backend.get();
    m_thread->Run<SupervisionReport>(
        [backend] {
            SupervisionReport report;
            report.outcome = SuperviseLocked(*backend);
            report.open = backend->Link().IsOpen();
            // Probed only without an open mouse; with one open, access stays nullopt and the
            // status line shows at most a pending retry.
            if (!report.open)
                report.access = ProbeMouseAccess(backend->Link());
            return report;
        },
        [this](SupervisionReport report) {
            m_supervising = false;
            m_deviceOpen = report.open;
            m_controller.SetDeviceOpen(report.open);
            // A closed link ends any read retry.
            if (!report.open)
                m_readRetry.Reset();
            ShowMouseAccess(report.access);
            // The outcome counts the losses to report; each shows DeviceLost's message once, and 0
            // shows none.
            for (int i = 0; i < report.outcome.deviceLostCalls; ++i)
                DeviceLost();
            if (const auto& identity = report.outcome.identity) {
                if (identity->identityRead)
                    m_window.Engineer()->ShowIdentityBytes(identity->identityBytes[0], identity->identityBytes[1]);
                // StartFullRead's EndFlow emits flowFinished later, so returning skips the emit
                // below.
                if (identity->fullReadFollows) {
                    StartFullRead(false);
                    return;
                }
                const QString key = DeviceMessageKey(identity->message);
                if (!key.isEmpty())
                    ShowIdentityMessage(key);
            } else if (m_readRetry.Pending() && m_deviceOpen && m_state.NoDevicePage()) {
                // The found mouse's read failed: read it again, identity check first.
                StartFullRead(true);
                return;
            }
            Q_EMIT flowFinished();
        });
}

void DeviceController::StartFullRead(bool checkIdentityFirst)
{
    BeginFlow();
    RefreshPCMacroName(&m_window, m_state.Library());
    RunFlow(
        [checkIdentityFirst](DeviceBackend& backend, const FlowProgress& progress) {
            // With the identity check first, this is the Read button's flow; otherwise it is the
            // full read alone.
            return checkIdentityFirst ? ReadMouse(backend.Watch(), backend.Link(), progress)
                                      : FullRead(backend.Link(), progress);
        },
        [this](const FlowOutcome& outcome) {
            if (outcome.image)
                ShowLoadedPages(*outcome.image);
            // A failed read of a mouse that is still there is tried again.
            if (m_readRetry.ReadEnded(!outcome.image && m_deviceOpen))
                ShowOutcomeMessage(outcome.message);
            // Called after ReadEnded, so the status line shows whether a retry is now pending.
            ShowMouseAccess(std::nullopt);
            EndFlow();
            // EndFlow unlocked the pages; after a failed read with NoDevicePage set they are
            // locked again.
            if (!outcome.image && m_state.NoDevicePage())
                m_window.LockPages();
        });
}

void DeviceController::ReadButton()
{
    Prelude(QStringLiteral("Read"), false, [this] {
        BeginFlow();
        RefreshPCMacroName(&m_window, m_state.Library());
        RunFlow(
            [](DeviceBackend& backend, const FlowProgress& progress) {
                return ReadMouse(backend.Watch(), backend.Link(), progress);
            },
            [this](const FlowOutcome& outcome) {
                if (outcome.image)
                    ShowLoadedPages(*outcome.image);
                ShowOutcomeMessage(outcome.message);
                EndFlow();
                // EndFlow unlocked every page, so they are locked again while NoDevicePage is
                // still set.
                if (m_state.NoDevicePage())
                    m_window.LockPages();
            });
    });
}

void DeviceController::ApplyButton(bool thenClose)
{
    Prelude(thenClose ? QStringLiteral("Confirm") : QStringLiteral("Apply"), true, [this, thenClose] {
        BeginFlow();
        // Assembled on the GUI thread and captured by value, so the device thread never touches
        // m_state.
        const ImageBuffer image = m_state.AssembleImage();
        // The desktop gets the pointer settings as the write starts, whatever its outcome.
        m_controller.Perf().ApplyPointerSettings();
        RunFlow(
            [image](DeviceBackend& backend, const FlowProgress& progress) {
                return DownloadParameter(backend.Link(), image, progress);
            },
            [this, thenClose](const FlowOutcome& outcome) {
                ShowOutcomeMessage(outcome.message);
                EndFlow();
                // The close comes m_preludeMs after the write, whatever its outcome; if a
                // supervision step is running then, CloseAfterTransfer holds it back.
                if (thenClose)
                    QTimer::singleShot(m_preludeMs, &m_window, &QWidget::close);
            });
    });
}

void DeviceController::RestoreButton(int factoryImage)
{
    // Confirm1 to Confirm3 pick factory images 1 to 3.
    const QString button = QStringLiteral("Confirm%1").arg(factoryImage);
    Prelude(button, true, [this, factoryImage] {
        BeginFlow();
        // The pages show the factory image (with the checks' repairs); the
        // mouse gets it exactly as stored.
        m_state.TakeOverImage(LoadFactoryImage(factoryImage));
        m_controller.ShowImage();
        RunFlow(
            [factoryImage](DeviceBackend& backend, const FlowProgress& progress) {
                return DefaultParameter(backend.Link(), factoryImage, progress);
            },
            [this](const FlowOutcome& outcome) {
                ShowOutcomeMessage(outcome.message);
                EndFlow();
            });
    });
}

void DeviceController::DefaultButton()
{
    // The engineer page's restore: built-in defaults, the gap bytes kept.
    // Without a mouse nothing happens, not even a message.
    EngineerPage* engineer = m_window.Engineer();
    engineer->ShowResultMark(false);
    // Unlike Prelude, the wait always runs and the pages are not locked; with no open mouse, or
    // during a transfer, nothing happens.
    const auto run = [this, engineer] {
        if (!m_deviceOpen || m_flowRunning)
            return;
        m_flowRunning = true;
        m_controller.HideAllMenus();
        m_devTimer.stop();
        m_controller.Loading().ShowOver(&m_window);
        // The current buffer goes to the flow, which keeps its gap bytes while writing the
        // defaults.
        const ImageBuffer current = m_state.Image().buffer;
        RunFlow(
            [current](DeviceBackend& backend, const FlowProgress& progress) {
                return TLDefaultParameter(backend.Link(), current, progress);
            },
            [this, engineer](const FlowOutcome& outcome) {
                if (outcome.image) {
                    m_state.TakeOverImage(*outcome.image);
                    m_controller.ShowImage();
                }
                ShowOutcomeMessage(outcome.message);
                m_controller.Loading().hide();
                m_devTimer.start();
                m_flowRunning = false;
                // The mark was cleared at the click and is set again only on success.
                if (outcome.Succeeded())
                    engineer->ShowResultMark(true);
                // Emitted here because this path does not use EndFlow.
                Q_EMIT flowFinished();
            });
    };
    QTimer::singleShot(m_preludeMs, this, run);
}

void DeviceController::ImportMacroAreaButton()
{
    m_controller.HideAllMenus();
    // An empty path ends here without any message.
    const QString chosen = m_chooseFile(false);
    if (chosen.isEmpty())
        return;
    const MacroAreaFileLoad loaded = LoadMacroAreaFile(chosen);
    if (!loaded.Loaded()) {
        ShowMessage(&m_window, m_state, loaded.errorText);
        return;
    }
    // The area enters the state even without a mouse; it is written to the mouse only when one is
    // open.
    m_state.SetMacroArea(loaded.area);
    if (!m_deviceOpen)
        return;
    // There is no Prelude and no page lock here; the busy flag and the stopped timer still hold
    // off supervision and a close.
    m_flowRunning = true;
    m_devTimer.stop();
    m_controller.Loading().ShowOver(&m_window);
    const MacroArea area = loaded.area;
    RunFlow(
        [area](DeviceBackend& backend, const FlowProgress& progress) {
            return WriteMacroArea(backend.Link(), area, progress);
        },
        [this](const FlowOutcome& outcome) {
            ShowOutcomeMessage(outcome.message);
            m_controller.Loading().hide();
            m_devTimer.start();
            m_flowRunning = false;
            // Emitted here because this path does not use EndFlow.
            Q_EMIT flowFinished();
        });
}

void DeviceController::SaveProfileButton()
{
    m_controller.HideAllMenus();
    // No wait: the file dialog opens only when a mouse is open and free.
    Prelude(QString(), false, [this] {
        const QString chosen = m_chooseFile(true);
        if (chosen.isEmpty())
            return;
        BeginFlow();
        DeviceBackend* backend = m_backend.get();
        m_thread->Run<SaveReport>(
            [backend, chosen] {
                SaveReport report;
                // The lambda fills all of report.saved; the outcome RunFlowLocked returns then
                // overwrites the read part.
                report.saved.read = RunFlowLocked(*backend, [&] {
                    report.saved = SaveProfile(backend->Watch(), backend->Link(), chosen);
                    return report.saved.read;
                });
                report.mouseGone = DropIfGone(*backend, report.saved.read.Succeeded());
                report.open = backend->Link().IsOpen();
                return report;
            },
            [this](SaveReport report) {
                const SaveProfileOutcome& saved = report.saved;
                m_deviceOpen = report.open;
                m_controller.SetDeviceOpen(report.open);
                // Set before the messages, so ShowOutcomeMessage stays silent for a pulled cable.
                m_mouseGone = report.mouseGone;
                if (saved.read.image)
                    ShowLoadedPages(*saved.read.image);
                ShowOutcomeMessage(saved.read.message);
                // Shown only when the read succeeded but writing the file failed.
                if (saved.read.Succeeded() && !saved.saved)
                    ShowMessage(&m_window, m_state, saved.fileError);
                EndFlow();
                if (m_mouseGone) {
                    m_mouseGone = false;
                    DeviceLost();
                }
                // EndFlow unlocked the pages; with NoDevicePage still set they are locked again.
                if (m_state.NoDevicePage())
                    m_window.LockPages();
            });
    });
}

void DeviceController::LoadProfileButton()
{
    m_controller.HideAllMenus();
    // No wait: the file dialog opens only when a mouse is open and free.
    Prelude(QString(), false, [this] {
        const QString chosen = m_chooseFile(false);
        if (chosen.isEmpty())
            return;
        const ProfileFileLoad loaded = LoadProfileFile(chosen);
        if (!loaded.Loaded()) {
            // Nothing changes: not the mouse, the image or the pages.
            ShowMessage(&m_window, m_state,
                        loaded.RefusedAsWrongType() ? m_state.Text(QStringLiteral("Str102")) : loaded.errorText);
            return;
        }
        const ImageBuffer image = loaded.image;
        // The pages show the file's image before the write starts, and keep it if the write fails.
        m_state.TakeOverImage(image);
        m_controller.ShowImage();
        BeginFlow();
        RunFlow(
            [image](DeviceBackend& backend, const FlowProgress& progress) {
                return MemoToDataBuf_OnClick(backend.Link(), image, progress);
            },
            [this](const FlowOutcome& outcome) {
                ShowOutcomeMessage(outcome.message);
                EndFlow();
            });
    });
}

}  // namespace orvex
