#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include "app/SingleInstance.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// A window that crashed leaves its socket file behind, with no one
// listening: the next start neither hangs on it nor hands over to it, but
// takes its place, and a start after that finds the new window. In the
// user's private runtime folder and in a folder others may enter.
TEST(SingleInstanceTest, AStartTakesThePlaceOfACrashedInstancesSocket)
{
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    for (const bool shared : {false, true}) {
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(), shared ? QFileDevice::Permissions(0x7777) : QFileDevice::Permissions(0x7000));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

        const QString key = QStringLiteral("orvex71-test-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstance crashed(key, QStringLiteral("xcb::0"));
        const QByteArray path = QFile::encodeName(crashed.ServerName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(left);
        ASSERT_TRUE(QFileInfo::exists(crashed.ServerName()));

        SingleInstance next(key, QStringLiteral("xcb::0"));
        EXPECT_FALSE(next.HandOverToRunningInstance()) << shared;
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        SingleInstance another(key, QStringLiteral("xcb::0"));
        EXPECT_TRUE(another.HandOverToRunningInstance()) << shared;
        EXPECT_TRUE(raised.wait(5000)) << shared;

        // Only the owner may connect; an ended window leaves no socket.
        EXPECT_EQ(QFileInfo(next.ServerName()).permissions() &
                      (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                  QFileDevice::Permissions())
            << shared;
        next.Release();
        EXPECT_FALSE(QFileInfo::exists(next.ServerName())) << shared;
        // Nothing but the runtime folder's own files is left behind.
        EXPECT_EQ(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList()) << shared;
    }
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
}

}  // namespace
}  // namespace orvex
