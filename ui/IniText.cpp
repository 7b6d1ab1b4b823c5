/*
 * Turns a list of text lines into INI sections. Each line is trimmed and sorted as a comment, a
 * section header or a key line, and each key line is filed into the section opened by the last
 * header. The QStringList overload only builds views onto its strings, so the lines are read in
 * place without copies.
 */
#include "ui/IniText.h"

namespace orvex {
namespace {

bool IsIniSpace(QChar ch)
{
    // Every code unit up to U+0020 counts as space, so tab, CR and NUL are trimmed along with the
    // space itself.
    return ch.unicode() <= 0x20;
}

// The key lower-cased, in one pass for the usual ASCII key.
QString LowerCasedKey(QStringView key)
{
    QString lower(key.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar ch : key) {
        const char16_t unit = ch.unicode();
        // At the first non-ASCII unit the partly filled buffer is dropped and Qt's full lowering
        // handles the whole key: "AbC" stays in the loop and becomes "abc", while "ÄB" takes the
        // fallback.
        if (unit >= 0x80)
            return key.toString().toLower();
        *out++ = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
    }
    return lower;
}

}  // namespace

QStringView TrimIniText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsIniSpace(text[begin]))
        ++begin;
    while (end > begin && IsIniSpace(text[end - 1]))
        --end;
    // When every unit is space, begin meets end and the result is an empty view.
    return text.sliced(begin, end - begin);
}

QList<IniSection> ReadIniSections(const QList<QStringView>& lines)
{
    QList<IniSection> sections;
    // -1 means no section is open, so key lines before the first header are skipped.
    qsizetype current = -1;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringView rawLine = lines[index];
        const QStringView line = TrimIniText(rawLine);
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            const QStringView name = TrimIniText(line.sliced(1, line.size() - 2));
            current = -1;
            for (qsizetype i = 0; i < sections.size(); ++i) {
                // "[Main]" after "[main]" reopens the first section instead of adding a second.
                if (name.compare(sections[i].name, Qt::CaseInsensitive) == 0) {
                    current = i;
                    break;
                }
            }
            if (current < 0) {
                sections.append(IniSection{name.toString(), {}});
                current = sections.size() - 1;
                // Room for every line left, so the table is not hashed
                // again as it grows.
                sections[current].values.reserve(lines.size() - index - 1);
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || current < 0)
            continue;
        const QStringView key = TrimIniText(line.first(equals));
        // An empty key can never be asked for; dropping it keeps the table clean.
        if (key.isEmpty())
            continue;
        QHash<QString, QString>& values = sections[current].values;
        const qsizetype known = values.size();
        QString& value = values[LowerCasedKey(key)];
        // operator[] inserts an empty value only for a new key, so the size grows only then. After
        // "a=1" and then "A=2", the stored value stays "1".
        if (values.size() > known)
            value = TrimIniText(line.sliced(equals + 1)).toString();
    }
    return sections;
}

QList<IniSection> ReadIniSections(const QStringList& lines)
{
    QList<QStringView> views;
    views.reserve(lines.size());
    for (const QString& line : lines)
        views.append(line);
    return ReadIniSections(views);
}

}  // namespace orvex
