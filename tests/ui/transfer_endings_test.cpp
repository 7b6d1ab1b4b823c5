// How transfers end on the window: a close asked for during one, a failed
// read of a freshly found mouse, a cable pulled in the middle, and the
// pressed picture of the button that started it.
#include <QCursor>

#include "DeviceWindowFixture.h"
#include "app/DeviceStatusLine.h"
#include "app/LoadingForm.h"
#include "config/FactoryImages.h"
#include "device/Protocol.h"
#include "ui/widgets/ButtonFamilies.h"

namespace orvex::testing {
namespace {

using TransferEndings = DeviceWindowTest;

const QString kFindingTheDevice = QStringLiteral("正在查找指定设备");
const QString kWaitingToReconnect = QStringLiteral("重新加载设备，请确认。\n\n");

TEST_F(TransferEndings, ClosingDuringApplyWaitsForTheWriteThenCloses)
{
    ConnectMouse();
    QSignalSpy finished(device.get(), &DeviceController::flowFinished);
    Click(QStringLiteral("Btn_Apply_1"));
    ASSERT_TRUE(device->FlowRunning());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(controller->Loading().isVisible());
    ASSERT_TRUE(finished.wait(20000));
    QTRY_VERIFY(!window->isVisible());
    EXPECT_EQ(Mouse().Log().CountCommand(CommandCode::WriteDataCmd), 342);
}

TEST_F(TransferEndings, AClosingWindowShowsTheTransfersMessageBeforeItGoes)
{
    ConnectMouse();
    SetFault("corrupt-readback=always");
    controller->SwitchLanguage(3);
    QSignalSpy finished(device.get(), &DeviceController::flowFinished);
    Click(QStringLiteral("Btn_Apply_1"));
    window->close();
    ASSERT_TRUE(finished.wait(20000));
    QCoreApplication::processEvents();
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("Fail")});
    EXPECT_TRUE(window->isVisible());
    CloseMessages();
    QTRY_VERIFY(!window->isVisible());
}

TEST_F(TransferEndings, WithoutATransferTheWindowClosesAtOnce)
{
    ConnectMouse();
    EXPECT_TRUE(window->close());
}

TEST_F(TransferEndings, AFailedFirstReadIsTriedAgainWithOneMessageUntilItSucceeds)
{
    SetFault("nak-chunk=5");
    Supervise();
    EXPECT_EQ(MessageTexts(), QStringList{kFindingTheDevice});
    EXPECT_TRUE(window->PagesLocked());
    EXPECT_TRUE(state->NoDevicePage());
    EXPECT_EQ(controller->StatusLine().Status(), ShellText::ReadRetrying);

    // Every supervision step reads again; the message is not stacked, and
    // not shown again once read.
    const int readsBefore = Mouse().Log().CountCommand(CommandCode::ReadStartCmd);
    Supervise();
    EXPECT_GT(Mouse().Log().CountCommand(CommandCode::ReadStartCmd), readsBefore);
    EXPECT_EQ(Messages().size(), 1);
    CloseMessages();
    Supervise();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(window->PagesLocked());

    // The chunk comes through again: the read is taken over, the pages unlock.
    SetFault("");
    Supervise();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(window->PagesLocked());
    EXPECT_FALSE(state->NoDevicePage());
    EXPECT_EQ(state->Image().buffer, Mouse().Eeprom());
    EXPECT_FALSE(controller->StatusLine().isVisibleTo(window.get()));

    // And stays so: no more reads.
    const int readsAfter = Mouse().Log().CountCommand(CommandCode::ReadStartCmd);
    Supervise();
    EXPECT_EQ(Mouse().Log().CountCommand(CommandCode::ReadStartCmd), readsAfter);
}

TEST_F(TransferEndings, AMousePulledDuringTheFirstReadIsToldAsLostOnce)
{
    SetFault("unplug-after=300");
    Supervise();
    EXPECT_EQ(MessageTexts(), QStringList{kWaitingToReconnect});
    EXPECT_TRUE(window->PagesLocked());
    EXPECT_FALSE(device->DeviceOpen());
    CloseMessages();

    // The next step has nothing more to say, and nothing to retry.
    Supervise();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(controller->StatusLine().Status(), ShellText::NoMouse);

    // Plugged in again: found and read.
    Mouse().PlugIn();
    Supervise();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(window->PagesLocked());
}

TEST_F(TransferEndings, AWriteCutByAPulledCableEndsInTheLostMouseMessageOnly)
{
    for (const char* button : {"Btn_Confirm1_1", "Btn_Apply_1"}) {
        TearDown();
        SetUp();
        ConnectMouse();
        const QString fault = QStringLiteral("unplug-after=%1").arg(Mouse().ReceivedReports() + 100);
        SetFault(qPrintable(fault));
        AndWait([&] { Click(QLatin1String(button)); });
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageTexts(), QStringList{kWaitingToReconnect}) << button;
        EXPECT_TRUE(window->PagesLocked()) << button;
        EXPECT_TRUE(state->NoDevicePage()) << button;
        CloseMessages();
        Supervise();
        EXPECT_TRUE(Messages().isEmpty()) << button;
    }
}

TEST_F(TransferEndings, TheStatusLineSaysWhyNoMouseIsRead)
{
    Mouse().Unplug();
    Supervise();
    DeviceStatusLine& line = controller->StatusLine();
    EXPECT_TRUE(line.isVisibleTo(window.get()));
    EXPECT_EQ(line.text(), QStringLiteral("未找到鼠标"));
    controller->SwitchLanguage(3);
    EXPECT_EQ(line.text(), QStringLiteral("No mouse found"));
    EXPECT_EQ(line.accessibleName(), line.text());
    EXPECT_TRUE(window->PagesLocked());

    // The mouse is there, but its node may not be opened by this user.
    SetFault("denied");
    Mouse().PlugIn();
    Supervise();
    EXPECT_EQ(line.text(),
              QStringLiteral("Mouse found, but this user may not open it: install the udev rule (see README)"));
    EXPECT_TRUE(window->PagesLocked());
    controller->SwitchLanguage(2);
    EXPECT_TRUE(line.text().contains(QStringLiteral("udev")));
    CloseMessages();

    // Allowed again (the rule installed, the mouse plugged in anew): read, and quiet.
    SetFault("");
    Mouse().Unplug();
    Supervise();
    Mouse().PlugIn();
    Supervise();
    EXPECT_FALSE(window->PagesLocked());
    EXPECT_FALSE(line.isVisibleTo(window.get()));
}

class PressedPicture : public DeviceWindowTest {
protected:
    QString ApplyPicture() const { return Picture(QStringLiteral("Img_Apply_1")); }
    void PointAt(const QString& name) const
    {
        QWidget* label = Find<QWidget>(name);
        QCursor::setPos(label->mapToGlobal(label->rect().center()));
    }
    void PointAway() const { QCursor::setPos(window->mapToGlobal(QPoint(5, window->height() / 2))); }
};

TEST_F(PressedPicture, StaysWhileThePointerStaysOnTheButtonThroughTheTransfer)
{
    ConnectMouse();
    PointAt(QStringLiteral("Btn_Apply_1"));
    Enter(QStringLiteral("Btn_Apply_1"));
    QSignalSpy finished(device.get(), &DeviceController::flowFinished);
    Click(QStringLiteral("Btn_Apply_1"));
    // The page cover comes over the button: Qt calls that leaving it.
    Leave(QStringLiteral("Btn_Apply_1"));
    EXPECT_EQ(ApplyPicture(), QStringLiteral("BtnS_03"));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(ApplyPicture(), QStringLiteral("BtnS_03"));
    // The cover goes: back on the button, still pressed.
    Enter(QStringLiteral("Btn_Apply_1"));
    EXPECT_EQ(ApplyPicture(), QStringLiteral("BtnS_03"));
    // Leaving it for real ends it.
    PointAway();
    Leave(QStringLiteral("Btn_Apply_1"));
    EXPECT_EQ(ApplyPicture(), QStringLiteral("BtnS_01"));
    EXPECT_TRUE(controller->Families().PressedButton().isEmpty());
}

TEST_F(PressedPicture, GoesAtTheEndWhenThePointerLeftDuringTheTransfer)
{
    ConnectMouse();
    PointAt(QStringLiteral("Btn_Confirm1_2"));
    window->ShowOnlyPage(2);
    QSignalSpy finished(device.get(), &DeviceController::flowFinished);
    Click(QStringLiteral("Btn_Confirm1_2"));
    Leave(QStringLiteral("Btn_Confirm1_2"));
    PointAway();
    EXPECT_EQ(Picture(QStringLiteral("Img_Confirm1_2")), QStringLiteral("BtnS_03"));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(Picture(QStringLiteral("Img_Confirm1_2")), QStringLiteral("BtnS_01"));
}

}  // namespace
}  // namespace orvex::testing
