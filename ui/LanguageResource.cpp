// Reading of the language resources: UTF-16 LE text split into entries the
// way a space-delimited, double-quoted string list is split, then read as INI
// lines. The text is kept Unicode from the resource to the controls; only
// keys, quotes and separators need to be ASCII.

#include "ui/LanguageTable.h"

#include "ui/IniText.h"
#include "ui/ParsedOnce.h"

#include <QFile>

#include <array>
#include <stdexcept>

namespace orvex {
namespace {

constexpr int kFirstFormedId = 0;
constexpr int kLastFormedId = 700;

// With the mark FF FE the text starts behind it; without it the whole
// resource is text. An odd trailing byte is no code unit and is dropped.
QString DecodeUtf16Le(const QByteArray& bytes)
{
    qsizetype offset = 0;
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE)
        offset = 2;
    const qsizetype units = (bytes.size() - offset) / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        const quint8 low = quint8(bytes[offset + 2 * i]);
        const quint8 high = quint8(bytes[offset + 2 * i + 1]);
        text[i] = QChar(char16_t(low | (high << 8)));
    }
    return text;
}

bool IsEntrySeparator(QChar ch)
{
    return ch.unicode() <= 0x20;
}

// Outside quotes any space or control character ends an entry. A quoted
// entry runs to its closing quote, "" standing for one quote character; an
// unterminated quote takes the rest of the text.
QStringList SplitEntries(const QString& text)
{
    QStringList entries;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (true) {
        while (i < size && IsEntrySeparator(text[i]))
            ++i;
        if (i >= size)
            break;
        QString entry;
        if (text[i] == u'"') {
            ++i;
            // Runs of plain text are taken whole; only a doubled quote
            // breaks them.
            qsizetype runStart = i;
            while (i < size) {
                if (text[i] == u'"') {
                    entry += QStringView(text).sliced(runStart, i - runStart);
                    if (i + 1 < size && text[i + 1] == u'"') {
                        entry += u'"';
                        i += 2;
                        runStart = i;
                        continue;
                    }
                    ++i;
                    runStart = -1;
                    break;
                }
                ++i;
            }
            if (runStart >= 0)
                entry += QStringView(text).sliced(runStart, i - runStart);
        } else {
            const qsizetype begin = i;
            while (i < size && !IsEntrySeparator(text[i]))
                ++i;
            entry = text.mid(begin, i - begin);
        }
        entries.append(entry);
    }
    return entries;
}

}  // namespace

LanguageTable ParseLanguageResource(const QByteArray& bytes, const QString& sectionName)
{
    QList<IniSection> sections = ReadIniSections(SplitEntries(DecodeUtf16Le(bytes)));
    for (IniSection& section : sections) {
        if (section.name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return LanguageTable(std::move(section.values));
    }
    return LanguageTable();
}

LanguageTable LoadLanguageTable(int languageNumber)
{
    const QString name = QStringLiteral("lang%1").arg(languageNumber);
    const auto notFound = [&name] {
        return std::runtime_error(QStringLiteral("language resource \"%1\" not found").arg(name).toStdString());
    };
    if (languageNumber < 1 || languageNumber > 3)
        throw notFound();
    // The built-in resources do not change while the program runs.
    static std::array<ParsedOnce<LanguageTable>, 3> parsed;
    return parsed[languageNumber - 1].Get([&] {
        QFile file(QStringLiteral(":/lang/") + name);
        if (!file.open(QIODevice::ReadOnly))
            throw notFound();
        return ParseLanguageResource(file.readAll(), name);
    });
}

LanguageTables LoadAllLanguageTables()
{
    return {LoadLanguageTable(1), LoadLanguageTable(2), LoadLanguageTable(3)};
}

QString FindTextId(const QString& text, const LanguageTables& tables)
{
    // An empty caption equals every absent key and the empty entries
    // (Str101 of languages 1 and 3) but names no text; a blank label must
    // stay blank rather than pick up whichever of them comes last.
    if (text.isEmpty())
        return QString();
    // The keys are formed without leading zeros, so "Str000" .. "Str099" are
    // never asked for and only ids 100 .. 700 can match. Within a language
    // the highest id is the last match; a later language's match wins.
    int found = -1;
    for (const LanguageTable& table : tables) {
        if (const int id = table.LastIdOf(text, kFirstFormedId, kLastFormedId); id >= 0)
            found = id;
    }
    return found < 0 ? QString() : QStringLiteral("Str%1").arg(found);
}

}  // namespace orvex
