#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // GSettings keeps every change in memory: the tests use the installed
    // schemas but never the user's settings.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
