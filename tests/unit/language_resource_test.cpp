/*
 * Tests ParseLanguageResource on UTF-16 input, using a fixture file with tricky entries and small
 * texts built in memory. The parser takes the bytes and a section name and keeps only that
 * section's entries, with keys and section names matched without regard to case. Quoted entries
 * keep their spaces and turn a doubled quote into one, while unquoted entries stop at white space.
 * Input that is not UTF-16 text of the named section gives an empty table.
 */
#include "ui/LanguageTable.h"

#include <gtest/gtest.h>

#include <QFile>

namespace orvex {
namespace {

QByteArray Utf16Le(const QString& text, bool withMark)
{
    // Little-endian UTF-16, low byte first: 'A' (0x41) becomes 41 00. With withMark the FF FE byte
    // order mark comes first. Characters beyond the basic plane go out as their two surrogate
    // units.
    QByteArray bytes = withMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (QChar ch : text) {
        bytes.append(char(ch.unicode() & 0xFF));
        bytes.append(char(ch.unicode() >> 8));
    }
    return bytes;
}

QByteArray ReadFixture(const char* name)
{
    QFile file(QStringLiteral(ORVEX71_TEST_FIXTURES "/lang/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class LanguageFixtureTest : public testing::Test {
protected:
    // Parsed anew for each test, keeping only section "lang9" of the fixture.
    LanguageTable table = ParseLanguageResource(ReadFixture("lang9_quirks"), "lang9");
};

TEST_F(LanguageFixtureTest, QuotedEntriesKeepSpacesAndDoubledQuotes)
{
    EXPECT_EQ(table.fontName(), "Noto Sans CJK SC");
    EXPECT_EQ(table.title(), "The \"Gaming\" Mouse");
    EXPECT_EQ(table.text("Str500"), "padded value");
    EXPECT_EQ(table.text("Str503"), "a=b");
}

TEST_F(LanguageFixtureTest, UnquotedEntryIsCutAtTheSpace)
{
    // Without quotes the value ends at the first space, and the rest of the line is not part of
    // it.
    EXPECT_EQ(table.text("Str400"), "Two");
}

TEST_F(LanguageFixtureTest, EmptyEntryIsPresentAndEmpty)
{
    EXPECT_TRUE(table.contains("Str101"));
    EXPECT_EQ(table.text("Str101"), "");
}

TEST_F(LanguageFixtureTest, CommentsAndEntriesOutsideTheSectionAreDropped)
{
    EXPECT_FALSE(table.contains("Str300"));  // before the first section
    EXPECT_FALSE(table.contains("Str402"));  // ";" comment entry
    EXPECT_FALSE(table.contains("Str507"));  // another section
    EXPECT_FALSE(table.contains("; a comment entry, with"));
}

TEST_F(LanguageFixtureTest, ChineseAndOtherUnicodeTextsSurvive)
{
    EXPECT_EQ(table.text("Str501"), QString::fromUtf8("简体中文"));
    EXPECT_EQ(table.text("Str502"), QString::fromUtf8("繁體中文"));
    EXPECT_EQ(table.text("Str505"), QString::fromUtf8("\xF0\x9F\x8E\xAE game pad"));
    // Only spaces and control characters are trimmed.
    EXPECT_EQ(table.text("Str506"), QString::fromUtf8("ideographic space\xE3\x80\x80"));
}

TEST_F(LanguageFixtureTest, KeysIgnoreCaseAndRepeatedSectionsAdd)
{
    // Lookups ignore case. A section name repeated further on adds its entries, and for a key
    // given twice the first value stays.
    EXPECT_EQ(table.text("STR504"), "lower-case key");
    EXPECT_EQ(table.text("Str508"), "repeated section");
    EXPECT_EQ(table.text("Str501"), QString::fromUtf8("简体中文"));  // the first occurrence wins
}

TEST_F(LanguageFixtureTest, UnterminatedQuoteRunsToTheEnd)
{
    // An opening quote that never closes takes everything to the end of the input, line breaks
    // included.
    EXPECT_EQ(table.text("Str509"), "unterminated quote\r\nup to the end");
}

TEST(LanguageParserTest, ReadsTextWithoutByteOrderMark)
{
    const QString text = QString::fromUtf8("[lang1]\r\n\"Str000=确认\"\r\n");
    // With or without the FF FE mark, the bytes are read as little-endian UTF-16.
    const LanguageTable withMark = ParseLanguageResource(Utf16Le(text, true), "lang1");
    const LanguageTable withoutMark = ParseLanguageResource(Utf16Le(text, false), "lang1");
    EXPECT_EQ(withMark.text("Str000"), QString::fromUtf8("确认"));
    EXPECT_EQ(withoutMark.text("Str000"), QString::fromUtf8("确认"));
}

TEST(LanguageParserTest, OddTrailingByteIsIgnored)
{
    QByteArray bytes = Utf16Le("[lang3]\r\n\"Str213=Back\"", true);
    // The extra byte makes the length odd. It cannot form a UTF-16 unit, so it is dropped.
    bytes.append('\x41');
    EXPECT_EQ(ParseLanguageResource(bytes, "lang3").text("Str213"), "Back");
}

TEST(LanguageParserTest, EntriesSplitAtAnyWhiteSpaceAndRightAfterAClosingQuote)
{
    // A tab separates the header from the first entry. Str002 starts right after the first entry's
    // closing quote with no space. Str003 has no opening quote, so it stops at the space.
    const LanguageTable table =
        ParseLanguageResource(Utf16Le("[lang3]\t\"Str001=A b\"Str002=c\nStr003=d\"e f\"", true), "lang3");
    EXPECT_EQ(table.text("Str001"), "A b");
    EXPECT_EQ(table.text("Str002"), "c");
    EXPECT_EQ(table.text("Str003"), "d\"e");  // a quote inside an unquoted entry is plain text
}

TEST(LanguageParserTest, DoubledQuotesAtTheEdgesOfQuotedEntries)
{
    // Tracing Str1: after the opening quote come "Str1=", a doubled quote (one quote), x, two
    // doubled quotes (two quotes), then a single quote that closes, giving "x"". Str3 never
    // closes, so its final doubled quote stays one quote. [LANG1] matches "lang1", so section
    // names ignore case too.
    const LanguageTable table = ParseLanguageResource(
        Utf16Le(QString::fromUtf8(
                    "[LANG1] \"Str1=\"\"x\"\"\"\"\" \"Énfasis=Ü\" \"Str2=\"\"\" \"Str3=tail\"\""),
                true),
        "lang1");
    EXPECT_EQ(table.text("Str1"), "\"x\"\"");
    EXPECT_EQ(table.text("Str2"), "\"");
    EXPECT_EQ(table.text("Str3"), "tail\"");  // unterminated, ending in a doubled quote
    EXPECT_EQ(table.text(QString::fromUtf8("éNFASIS")), QString::fromUtf8("Ü"));  // a key beyond ASCII, any case
    // Four entries: Str1, Str2, Str3 and the accented key.
    EXPECT_EQ(table.size(), 4);
}

TEST(LanguageParserTest, OtherSectionOrBrokenInputGivesAnEmptyTable)
{
    const QByteArray bytes = Utf16Le("[lang1]\r\n\"Str000=x\"\r\n", true);
    EXPECT_EQ(ParseLanguageResource(bytes, "lang2").size(), 0);
    // Each of these yields no entries: a different section name, no bytes, a lone byte order mark,
    // a single byte.
    EXPECT_EQ(ParseLanguageResource(QByteArray(), "lang1").size(), 0);
    EXPECT_EQ(ParseLanguageResource(QByteArray("\xFF\xFE", 2), "lang1").size(), 0);
    EXPECT_EQ(ParseLanguageResource(QByteArray("\xFF"), "lang1").size(), 0);
    // 8-bit text is no language resource: its bytes pair up into other characters.
    EXPECT_EQ(ParseLanguageResource(QByteArray("[lang1]\r\n\"Str000=x\"\r\n"), "lang1").size(), 0);
}

}  // namespace
}  // namespace orvex
