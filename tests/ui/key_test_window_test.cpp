// The engineer page's key test against the simulated mouse, whose keys are
// pressed on its (virtual) clock; the test's countdown ticks are driven here.
#include <QAbstractButton>
#include <QElapsedTimer>

#include "KeyPagesFixture.h"
#include "app/KeyTestController.h"
#include "device/sim/ExchangeLog.h"

namespace orvex::testing {
namespace {

class KeyTestWindow : public KeyPagesTest {
protected:
    void SetUp() override
    {
        KeyPagesTest::SetUp();
        controller->Pages().OpenPage(CurrentPage::Engineer);
    }

    KeyTestController& Test() { return device->KeyTest(); }
    QAbstractButton* TestButton() { return Find<QAbstractButton>(QStringLiteral("btn_TestKeys")); }

    // Keys held on the mouse from now on, as "keys=BITS@MS,..." with times
    // counted from the mouse's clock now.
    void PressKeysFromNow(const QList<std::pair<int, int>>& steps)
    {
        const qint64 now = device->DeviceClock().NowMs();
        QStringList items;
        for (const auto& [bits, afterMs] : steps)
            items << QStringLiteral("0x%1@%2").arg(bits, 0, 16).arg(now + afterMs);
        const std::optional<SimFault> fault = ParseSimFault(QStringLiteral("keys=") + items.join(QLatin1Char(',')));
        ASSERT_TRUE(fault);
        Mouse().SetFault(*fault);
    }

    // Waits (for the poller's and the device thread's reports, not for time
    // to pass) until done() holds.
    template <typename Done>
    static bool WaitFor(Done done)
    {
        QElapsedTimer limit;
        limit.start();
        while (!done() && limit.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(KeyTestWindow, APressedButtonBlinksAndSixQuietTicksEndTheTest)
{
    PressKeysFromNow({{0x4, 0}, {0x0, 100}});  // button 3, briefly
    const QString caption = TestButton()->text();
    QSignalSpy blinks(&Test(), &KeyTestController::blinked);
    QSignalSpy ended(&Test(), &KeyTestController::testEnded);
    Mouse().Log().Clear();

    TestButton()->click();
    EXPECT_TRUE(Test().Running());
    EXPECT_FALSE(TestButton()->isEnabled());
    EXPECT_FALSE(device->DevTimer().isActive());
    EXPECT_TRUE(Test().TestTimer().isActive());
    EXPECT_EQ(Test().TestTimer().interval(), 1000);

    // Hidden, shown, hidden, shown: btn_Key103 of the Mode A row.
    ASSERT_TRUE(WaitFor([&] { return blinks.count() >= 4; }));
    const QList<QList<QVariant>> expected{{3, false}, {3, true}, {3, false}, {3, true}};
    EXPECT_EQ(QList<QList<QVariant>>(blinks.begin(), blinks.begin() + 4), expected);
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("btn_Key103"))->isVisible());

    // The tick after the press starts the count again.
    Test().TestTimerTimer();
    EXPECT_EQ(TestButton()->text(), caption);
    const int width = TestButton()->width();
    for (const char* count : {"5...", "4...", "3...", "2...", "1..."}) {
        Test().TestTimerTimer();
        EXPECT_EQ(TestButton()->text(), QString::fromLatin1(count));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(TestButton()->width(), width) << "the buttons beside it stay in place";
    EXPECT_TRUE(Test().Running());
    EXPECT_EQ(ended.count(), 0);

    Test().TestTimerTimer();  // the sixth quiet tick
    EXPECT_FALSE(Test().TestTimer().isActive());
    EXPECT_TRUE(TestButton()->isEnabled());
    EXPECT_EQ(TestButton()->text(), caption);
    ASSERT_TRUE(ended.count() == 1 || ended.wait(20000));
    EXPECT_FALSE(Test().Running());
    EXPECT_TRUE(device->DevTimer().isActive());

    const std::vector<CommandCode> commands = Mouse().Log().Commands();
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front(), CommandCode::BeginCmd);
    EXPECT_EQ(commands[commands.size() - 2], CommandCode::SystemReloadCmd);
    EXPECT_EQ(commands.back(), CommandCode::EndCmd);
    EXPECT_GE(Mouse().Log().CountCommand(CommandCode::StatusCmd), 2) << "the poller polled";
}

TEST_F(KeyTestWindow, NoFlowStartsWhileTheTestRuns)
{
    Mouse().Log().Clear();
    TestButton()->click();
    ASSERT_TRUE(Test().Running());
    // Begun, and the poller polls.
    ASSERT_TRUE(WaitFor([this] { return Mouse().Log().CountCommand(CommandCode::StatusCmd) > 0; }));
    ASSERT_EQ(Mouse().Log().CountCommand(CommandCode::BeginCmd), 1);
    Mouse().Log().Clear();
    device->ReadButton();
    device->SupervisionStep();
    QCoreApplication::processEvents();
    EXPECT_EQ(Mouse().Log().CountCommand(CommandCode::ReadStartCmd), 0);
    TestButton()->click();  // a second click does nothing either
    for (int tick = 0; tick < 6; ++tick)
        Test().TestTimerTimer();
    QSignalSpy ended(&Test(), &KeyTestController::testEnded);
    ASSERT_TRUE(!Test().Running() || ended.wait(20000));
    EXPECT_EQ(Mouse().Log().CountCommand(CommandCode::BeginCmd), 0) << "a second click begins nothing";
    EXPECT_EQ(Mouse().Log().CountCommand(CommandCode::EndCmd), 1);
}

}  // namespace
}  // namespace orvex::testing
