/*
 * Checks ProbeMouseAccess and OpenMouseGone against a SimRig built from a fault description: a
 * usable, a missing and a permission-denied mouse are told apart, a denied mouse does not open,
 * and one openable interface of the same mouse is enough. It also checks that the "denied" and
 * "unplugged" fault words parse and print back as text.
 */
#include <gtest/gtest.h>

#include "SimRig.h"
#include "device/MouseAccess.h"

namespace orvex::test {
namespace {

TEST(MouseAccessTest, TellsAMissingMouseFromOneThisUserMayNotOpen)
{
    struct Case {
        const char* fault;
        MouseAccess expected;
    };
    for (const Case& c : {Case{"", MouseAccess::Usable}, Case{"unplugged", MouseAccess::NotFound},
                          Case{"denied", MouseAccess::NoPermission}}) {
        SimRig rig(Fault(QLatin1String(c.fault)));
        // Two unrelated interfaces sit beside the mouse's own, so the probe's answer must come
        // from the mouse's interface and not from the others.
        rig.transport.AddUnrelatedInterfaces(2);
        EXPECT_EQ(ProbeMouseAccess(rig.link), c.expected) << c.fault;
        // Looking sends nothing to the mouse.
        EXPECT_EQ(rig.mouse.ReceivedReports(), 0) << c.fault;
    }
}

TEST(MouseAccessTest, ADeniedMouseCannotBeOpened)
{
    SimRig rig(Fault(QStringLiteral("denied")));
    EXPECT_FALSE(rig.Open());
    EXPECT_FALSE(rig.link.IsOpen());
}

TEST(MouseAccessTest, AnotherInterfaceOfTheMouseThatMayBeOpenedMakesItUsable)
{
    SimRig rig(Fault(QStringLiteral("denied")));
    // A copy of the mouse's interface under another path. The test's claim is that this one may be
    // opened, so the probe reports Usable even though the first interface is denied.
    HidInterfaceInfo second = rig.transport.MouseInterface();
    second.path = QStringLiteral("sim:mouse-2");
    rig.transport.AddInterface(second, true);
    EXPECT_EQ(ProbeMouseAccess(rig.link), MouseAccess::Usable);
}

TEST(MouseAccessTest, APulledCableIsSeenOnlyForTheOpenMouse)
{
    SimRig rig;
    EXPECT_FALSE(OpenMouseGone(rig.link));  // none open
    ASSERT_TRUE(rig.Open());
    // Open and still plugged in: not gone.
    EXPECT_FALSE(OpenMouseGone(rig.link));
    rig.mouse.Unplug();
    EXPECT_TRUE(OpenMouseGone(rig.link));
}

TEST(MouseAccessTest, TheNewFaultsReadAndWriteAsText)
{
    const std::optional<SimFault> fault = ParseSimFault(QStringLiteral("denied;unplugged"));
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->denied);
    EXPECT_TRUE(fault->unplugged);
    // Printing the parsed fault and parsing that text again gives back the same fault.
    EXPECT_EQ(ParseSimFault(SimFaultText(*fault)), fault);
    // A fault word with a value after it is rejected outright, so parsing yields no fault.
    EXPECT_FALSE(ParseSimFault(QStringLiteral("denied=1")));
}

}  // namespace
}  // namespace orvex::test
