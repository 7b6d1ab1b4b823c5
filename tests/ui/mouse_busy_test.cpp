// The window and another program (orvex71ctl) on one mouse: whoever holds
// the mouse's lock talks to it; the window says the mouse is busy and
// changes nothing.
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceWindowFixture.h"
#include "config/FactoryImages.h"
#include "device/DeviceLock.h"

namespace orvex::testing {
namespace {

// The window on a simulated mouse kept in an EEPROM file, the one an
// orvex71ctl --simulate=FILE run would share.
class MouseBusy : public DeviceWindowTest {
protected:
    void SetUp() override
    {
        DeviceWindowTest::SetUp();
        other = std::make_unique<DeviceLock>(DeviceLock::SimulationKey(Simulation().simulateFile));
        controller->SwitchLanguage(3);
    }

    void TearDown() override
    {
        other.reset();
        DeviceWindowTest::TearDown();
    }

    DeviceOptions Simulation() const override
    {
        DeviceOptions options = DeviceWindowTest::Simulation();
        options.simulateFile = m_folder.filePath(QStringLiteral("sim.bin"));
        return options;
    }

    QString BusyText() const { return state->Text(QStringLiteral("Str900")); }

    // The other program takes the mouse. The window's supervision timer may
    // be in a step of its own that holds the mouse for a moment: the other
    // program waits it out, as orvex71ctl does. From then on nothing reaches
    // the mouse from the window, and the log starts empty.
    void OtherProgramTakesTheMouse()
    {
        QDeadlineTimer patience(5000);
        while (!other->TryAcquire()) {
            ASSERT_FALSE(patience.hasExpired()) << "the window kept the mouse";
            QTest::qWait(5);
        }
        Mouse().Log().Clear();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<DeviceLock> other;  // the other program's hold on the mouse
};

TEST_F(MouseBusy, TheSearchWaitsWhileAnotherProgramHasTheMouse)
{
    OtherProgramTakesTheMouse();
    Supervise();
    EXPECT_FALSE(device->DeviceOpen());
    EXPECT_EQ(Mouse().Log().CountSets(), 0) << "nothing was sent to the mouse";
    EXPECT_TRUE(Messages().isEmpty());

    // Free again: the next step finds, checks and reads the mouse, and lets
    // the mouse go when the read is done.
    other->Release();
    Supervise();
    EXPECT_TRUE(device->DeviceOpen());
    EXPECT_FALSE(window->PagesLocked());
    EXPECT_FALSE(device->Backend().Lock().Held());
    EXPECT_TRUE(other->TryAcquire());
}

TEST_F(MouseBusy, ButtonsSayTheMouseIsBusyAndChangeNothing)
{
    ImageBuffer eeprom = LoadFactoryImage(2);
    eeprom[0xF0 + 8] = 9;
    Mouse().SetEeprom(eeprom);
    ConnectMouse();
    const ImageBuffer shown = state->Image().buffer;
    SettingsModel settings = state->Settings();
    settings.fireInterval = 20;
    state->SetSettings(settings);
    OtherProgramTakesTheMouse();
    for (const char* button : {"Btn_Apply_1", "Btn_Read_2", "Btn_Confirm1_3", "Btn_Confirm2_1"}) {
        Click(QLatin1String(button));
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageTexts(), QStringList{BusyText()}) << button;
        CloseMessages();
        EXPECT_EQ(state->Image().buffer, shown) << button << ": the pages stay as they were";
        EXPECT_EQ(state->Settings().fireInterval, 20) << button << ": the user's edit is kept";
    }
    EXPECT_EQ(Mouse().Log().CountSets(), 0);
    EXPECT_EQ(Mouse().Eeprom(), eeprom);
    EXPECT_FALSE(window->PagesLocked());

    // Once the other program is done, Apply writes as ever.
    other->Release();
    AndWait([this] { Click(QStringLiteral("Btn_Apply_1")); });
    EXPECT_TRUE(Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(Mouse().Eeprom()[0xF0 + 8], 20);
    EXPECT_FALSE(device->Backend().Lock().Held());
}

// The other program takes the mouse between the button's check and the
// flow: the flow itself refuses, says so, and sends nothing.
TEST_F(MouseBusy, AFlowThatFindsTheMouseTakenSendsNothing)
{
    ConnectMouse();
    OtherProgramTakesTheMouse();
    AndWait([this] { device->DefaultButton(); });
    EXPECT_EQ(MessageTexts(), QStringList{BusyText()});
    EXPECT_EQ(Mouse().Log().CountSets(), 0);
}

}  // namespace
}  // namespace orvex::testing
