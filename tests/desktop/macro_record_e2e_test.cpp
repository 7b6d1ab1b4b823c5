// Recording a macro as a user would, on a real X server (run by
// run_macro_record_e2e.sh under xvfb-run): the window on the simulated mouse,
// clicks and keys sent to the X server with XTest, the steps shown, the
// library file, the macro on a button, Apply, the mouse's EEPROM.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/Configurator.h"
#include "app/DeviceController.h"
#include "app/MainWindow.h"
#include "app/WindowController.h"
#include "device/DeviceBackend.h"
#include "device/sim/SimulatedMouse.h"
#include "macro/DeviceMacroSlots.h"
#include "macro/widgets/DelayOptions.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroRecording.h"
#include "macro/widgets/StepList.h"
#include "platform/InputListener.h"
#include "XServerInput.h"

namespace orvex {
namespace {

constexpr int kMacroRow = 4;
constexpr int kButton = 4;  // Mode A button 4 (Forward): the left button stays

// Waits, serving events, until done() holds (at most 10 s).
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QTest::qWait(20);
    return done();
}

class MacroRecordEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(input.Ready()) << "no X server with the XTest extension";
        window = std::make_unique<MainWindow>(false);
        state = std::make_unique<Configurator>();
        controller = std::make_unique<WindowController>(*window, *state);
        controller->Start();
        DeviceOptions options;
        options.simulate = true;
        auto clock = std::make_unique<VirtualClock>();
        QString error;
        std::unique_ptr<DeviceBackend> backend = DeviceBackend::Create(options, *clock, error);
        ASSERT_TRUE(backend) << error.toStdString();
        device = std::make_unique<DeviceController>(*window, *state, *controller, std::move(backend), std::move(clock));
        device->SetPreludeMs(0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The mouse is found and read: the pages open, the library lists fill.
        QSignalSpy finished(device.get(), &DeviceController::flowFinished);
        device->SupervisionStep();
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_TRUE(WaitFor([this] { return !window->PagesLocked(); }));
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // A click of the X server's pointer on the middle of a control.
    void ClickOn(QWidget* control, int button = 1, QPoint at = {})
    {
        input.Click(control->mapToGlobal(at.isNull() ? control->rect().center() : at), button);
    }

    // The library macro on Mode A button kButton through the button's menu:
    // its label, "Base Macro", the macro's row in the list.
    void AssignToButton(int libraryRow)
    {
        ClickOn(Find(QStringLiteral("Btn_Main_4")));
        ASSERT_TRUE(WaitFor([this] { return window->VisiblePage() == 1; }));
        ClickOn(Find(QStringLiteral("Key%1").arg(kButton)));
        ASSERT_TRUE(WaitFor([this] { return Find(QStringLiteral("Pnl_Main"))->isVisible(); }));
        ClickOn(Find(QStringLiteral("Key_Macro")));
        auto* list = Find<QListWidget>(QStringLiteral("LB_Name"));
        ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }));
        list->scrollToItem(list->item(libraryRow));
        ClickOn(list->viewport(), 1, list->visualItemRect(list->item(libraryRow)).center());
        ASSERT_TRUE(WaitFor([&] { return !list->isVisible(); }));
        for (int slot = 1; slot <= kDeviceSlotCount; ++slot) {
            if (state->MacroSlots().names[slot - 1] == state->Library().NameField(libraryRow))
                assignedSlot = slot;
        }
        ASSERT_NE(assignedSlot, 0) << "the macro is in no device slot";
        EXPECT_EQ(Find<QLabel>(QStringLiteral("Key%1").arg(kButton))->text(), state->Library().Name(libraryRow));
    }

    testing::XServerInput input;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Configurator> state;
    std::unique_ptr<WindowController> controller;
    std::unique_ptr<DeviceController> device;
    int assignedSlot = 0;
};

TEST_F(MacroRecordEndToEnd, RecordStopShowStoreAssignApply)
{
    MacroPage& page = controller->Macros();
    ClickOn(Find(QStringLiteral("Btn_Macro_1")));
    ASSERT_TRUE(WaitFor([this] { return window->VisiblePage() == 4; }));

    auto* library = Find<QListWidget>(QStringLiteral("LB_PCMacroName"));
    library->scrollToTop();
    ClickOn(library->viewport(), 1, library->visualItemRect(library->item(kMacroRow)).center());
    ASSERT_TRUE(WaitFor([&] { return library->currentRow() == kMacroRow; }));
    ClickOn(Find(QStringLiteral("IB_NoDelay")));
    ASSERT_TRUE(WaitFor([&] { return page.Options().PageMode() == DelayMode::None; }));

    ClickOn(Find(QStringLiteral("Btn_Start")));
    ASSERT_TRUE(WaitFor([&] { return page.Recording().Active(); }));
    if (!page.Recording().Listener()->SeesOtherWindows()) {
        ClickOn(Find(QStringLiteral("Btn_Start")));
#ifdef ORVEX71_HAVE_XINPUT2
        FAIL() << "built with XInput2, but the recorder could not open libXi";
#else
        GTEST_SKIP() << "built without XInput2 (libxi): the recorder hears only its own window";
#endif
    }
    // Ctrl+C, A, and two buttons clicked on the locked step list.
    input.Key(QStringLiteral("Control_L"), true);
    input.Tap(QStringLiteral("c"));
    input.Key(QStringLiteral("Control_L"), false);
    input.Tap(QStringLiteral("a"));
    auto* steps = Find<StepList>(QStringLiteral("LB_macro"));
    ClickOn(steps, 2);
    ClickOn(steps, 8);
    ASSERT_TRUE(WaitFor([&] { return steps->count() == 10; }))
        << page.Editor().Script().lines.join(QStringLiteral(" / ")).toStdString();
    ClickOn(Find(QStringLiteral("Btn_Start")));
    ASSERT_TRUE(WaitFor([&] { return !page.Recording().Active(); }));

    const QStringList expected{"00",
                               "1 Ctrl CODE:8101",      "1 C CODE:8206",         "2 C CODE:0206",
                               "2 Ctrl CODE:0101",      "1 A CODE:8204",         "2 A CODE:0204",
                               "1 MiddleKey CODE:00A4", "2 MiddleKey CODE:0024", "1 Backward CODE:00B0",
                               "2 Backward CODE:0030"};
    EXPECT_EQ(page.Editor().Script().lines, expected);
    QStringList shown;
    for (int i = 0; i < steps->count(); ++i)
        shown << steps->item(i)->text();
    EXPECT_EQ(shown, QStringList({"Ctrl", "C", "C", "Ctrl", "A", "A", "MiddleKey", "MiddleKey", "Backward", "Backward"}));

    // The library file holds the encoded record.
    MacroScript script;
    script.lines = expected;
    script.releaseMode = page.Options().Release();
    const MacroRecord record = MacroScriptToBuf(script).record;
    EXPECT_EQ(record[1], 17);  // six key steps of two bytes, four button steps of one
    QFile file(state->LibraryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 25600);
    EXPECT_EQ(bytes.mid(kMacroRow * 256 + 32, 224),
              QByteArray(reinterpret_cast<const char*>(record.data()), int(record.size())));

    // The macro on a button, Apply: the mouse holds it in the slot, byte-exact.
    AssignToButton(kMacroRow);
    QSignalSpy applied(device.get(), &DeviceController::flowFinished);
    ClickOn(Find(QStringLiteral("Btn_Apply_1")));
    ASSERT_TRUE(applied.wait(20000));
    const ImageBuffer eeprom = device->Backend().Mouse()->Eeprom();
    const MacroNameField name = state->Library().NameField(kMacroRow);
    const int slotAddress = assignedSlot * 256;
    EXPECT_TRUE(std::equal(name.begin(), name.end(), eeprom.begin() + slotAddress));
    EXPECT_TRUE(std::equal(record.begin(), record.end(), eeprom.begin() + slotAddress + 32));
    const int buttonAddress = 0x40 + 3 * (kButton - 1);
    EXPECT_EQ(eeprom[buttonAddress], record[0] == 1 ? 0x0E : 0x06);
    EXPECT_EQ(eeprom[buttonAddress + 1], assignedSlot);
    EXPECT_EQ(eeprom[buttonAddress + 2], 0x21);
}

}  // namespace
}  // namespace orvex

int main(int argc, char** argv)
{
    // A real X server: the runner starts one with xvfb-run.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QTemporaryDir home;
    setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.path()), 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
