#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include "app/SingleInstance.h"

namespace orvex {
namespace {

TEST(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItself)
{
    const QString key = QStringLiteral("orvex71-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key);
    ASSERT_FALSE(first.HandOverToRunningInstance());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(key);
    EXPECT_TRUE(second.HandOverToRunningInstance());
    EXPECT_TRUE(raised.wait(5000));
}

TEST(SingleInstanceTest, AStartInAnotherSessionGetsItsOwnWindow)
{
    const QString key = QStringLiteral("orvex71-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key, QStringLiteral("xcb::0"));
    ASSERT_FALSE(first.HandOverToRunningInstance());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    // Another display (another seat, a nested session): not handed over.
    SingleInstance otherDisplay(key, QStringLiteral("xcb::1"));
    EXPECT_FALSE(otherDisplay.HandOverToRunningInstance());
    SingleInstance wayland(key, QStringLiteral("wayland:wayland-0"));
    EXPECT_FALSE(wayland.HandOverToRunningInstance());

    // The same session: handed over.
    SingleInstance again(key, QStringLiteral("xcb::0"));
    EXPECT_TRUE(again.HandOverToRunningInstance());
    EXPECT_TRUE(raised.wait(5000));
    EXPECT_NE(first.ServerName(), otherDisplay.ServerName());
}

TEST(SingleInstanceTest, AnEndingInstanceNoLongerTakesStarts)
{
    const QString key = QStringLiteral("orvex71-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance ending(key, QStringLiteral("xcb::0"));
    ASSERT_FALSE(ending.HandOverToRunningInstance());
    ending.Release();
    SingleInstance next(key, QStringLiteral("xcb::0"));
    EXPECT_FALSE(next.HandOverToRunningInstance());
}

}  // namespace
}  // namespace orvex
