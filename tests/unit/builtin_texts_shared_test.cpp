// The built-in language tables and layout sections are parsed once per
// process and shared, also between threads (the start parses them on a
// thread of its own while the window is built): whatever thread loads one
// first, every thread gets what a parse of the resource gives.
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "ui/LanguageTable.h"
#include "ui/LayoutResource.h"

namespace orvex::testing {
namespace {

// Reads a whole file, here a Qt resource path. EXPECT is used rather than ASSERT because the
// function returns a value, so a missing resource records a failure and yields empty bytes.
QByteArray ResourceBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// One thread's results: languages[0..2] hold language numbers 1..3 and layouts[0..3] hold variants
// 0..3.
struct Loaded {
    std::array<LanguageTable, 3> languages;
    std::array<LayoutSection, 4> layouts;
};

// Loads everything, starting at a different resource on each thread.
Loaded LoadAll(int start)
{
    Loaded loaded;
    for (int i = 0; i < 7; ++i) {
        // The seven resources form a ring, so each thread meets them in a different order. Indices
        // 0..2 are languages (number = index + 1) and 3..6 are layouts (variant = index − 3). With
        // start 5 the order is layouts 2 and 3, languages 1, 2 and 3, then layouts 0 and 1.
        const int which = (start + i) % 7;
        if (which < 3)
            loaded.languages[which] = LoadLanguageTable(which + 1);
        else
            loaded.layouts[which - 3] = LoadLayoutSection(which - 3);
    }
    return loaded;
}

void ExpectSameLanguage(const LanguageTable& loaded, const LanguageTable& parsed, int number)
{
    EXPECT_EQ(loaded.size(), parsed.size()) << number;
    // Every key Str0..Str701 is compared whether the table holds it or not, so an absent key must
    // read the same on both sides.
    for (int id = 0; id <= 701; ++id) {
        const QString key = QStringLiteral("Str%1").arg(id);
        EXPECT_EQ(loaded.text(key), parsed.text(key)) << number << " " << key.toStdString();
    }
    EXPECT_EQ(loaded.fontName(), parsed.fontName());
    EXPECT_EQ(loaded.title(), parsed.title());
}

void ExpectSameLayout(const LayoutSection& loaded, const LayoutSection& parsed, int variant)
{
    EXPECT_EQ(loaded.Name(), parsed.Name()) << variant;
    QStringList loadedKeys = loaded.Keys();
    QStringList parsedKeys = parsed.Keys();
    // Both key lists are sorted so the comparison does not depend on the order Keys() returns them
    // in.
    loadedKeys.sort();
    parsedKeys.sort();
    EXPECT_EQ(loadedKeys, parsedKeys) << variant;
    for (const QString& key : parsedKeys)
        EXPECT_EQ(loaded.Text(key), parsed.Text(key)) << variant << " " << key.toStdString();
}

TEST(BuiltInTextsSharedTest, LoadsOnManyThreadsAgreeWithAFreshParse)
{
    // Eight threads but only seven starting points: thread 7 starts at (7 + 0) % 7 = 0, like
    // thread 0, so two threads race for the same first load.
    constexpr int kThreads = 8;
    std::vector<Loaded> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&results, t] { results[t] = LoadAll(t); });
    for (std::thread& thread : threads)
        thread.join();

    for (int number = 1; number <= 3; ++number) {
        const QString name = QStringLiteral("lang%1").arg(number);
        const LanguageTable parsed = ParseLanguageResource(ResourceBytes(QStringLiteral(":/lang/") + name), name);
        // A floor on the fresh parse, so a resource that parses to nothing on both sides cannot
        // pass as agreement.
        ASSERT_GT(parsed.size(), 100) << number;
        for (const Loaded& loaded : results)
            ExpectSameLanguage(loaded.languages[number - 1], parsed, number);
    }
    for (int variant = 0; variant <= 3; ++variant) {
        const QString name = LayoutSectionName(variant);
        const LayoutSection parsed =
            FindLayoutSection(ParseLayoutText(ResourceBytes(QStringLiteral(":/layout/") + name)), name);
        // The same floor for layouts: an empty section on both sides would otherwise compare
        // equal.
        ASSERT_FALSE(parsed.Keys().isEmpty()) << variant;
        for (const Loaded& loaded : results)
            ExpectSameLayout(loaded.layouts[variant], parsed, variant);
    }
}

TEST(BuiltInTextsSharedTest, NumbersWithoutAResourceThrowEveryTime)
{
    // Two rounds, so a number that failed once must throw again instead of returning something
    // left over from the first attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(LoadLayoutSection(4), LayoutError);
        EXPECT_THROW(LoadLayoutSection(-1), LayoutError);
        EXPECT_THROW(LoadLanguageTable(0), std::runtime_error);
    }
}

}  // namespace
}  // namespace orvex::testing
