/*
 * Reads and rewrites KDE-style INI text line by line without building any structure from it. Both
 * public functions split on '\n', track the current group from "[Name]" header lines through
 * GroupOf, and match keys through KeyOf. Lines the writer does not touch come back unchanged.
 */
#include "platform/pointer/KdeConfigText.h"

#include <QStringList>

namespace orvex {
namespace {

std::optional<QString> GroupOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2);
    return std::nullopt;
}

// The key of a "Key=Value" line, trimmed; empty for other lines.
QString KeyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // An '=' at index 0, or no '=' at all (-1), gives no key. A '#' comment line gives no key even
    // when it holds an '='.
    if (equals <= 0 || line.trimmed().startsWith(QLatin1Char('#')))
        return {};
    return line.left(equals).trimmed();
}

}  // namespace

std::optional<QString> KdeConfigValue(const QString& text, const QString& group, const QString& key)
{
    // Stays empty until the first header, so keys above every header match only the group "".
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const std::optional<QString> opened = GroupOf(line)) {
            current = *opened;
            continue;
        }
        // The first match wins, and the value is everything after the first '=', trimmed: "A=b=c "
        // gives "b=c".
        if (current == group && KeyOf(line) == key)
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return std::nullopt;
}

QString WithKdeConfigValues(const QString& text, const QString& group, const QList<QPair<QString, QString>>& values)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops the empty piece that a trailing newline leaves, so the join plus the final '\n' turns
    // "a\n" back into "a\n" rather than "a\n\n".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<bool> done(values.size(), false);
    QString current;
    qsizetype groupEnd = -1;  // index after the last line of the group
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<QString> opened = GroupOf(lines[i])) {
            current = *opened;
            if (current == group)
                groupEnd = i + 1;
            continue;
        }
        if (current != group)
            continue;
        if (!lines[i].trimmed().isEmpty())
            groupEnd = i + 1;
        const QString key = KeyOf(lines[i]);
        for (qsizetype v = 0; v < values.size(); ++v) {
            if (key == values[v].first) {
                // Every matching line is replaced, and its spacing is rewritten as "Key=Value".
                lines[i] = values[v].first + QLatin1Char('=') + values[v].second;
                done[v] = true;
            }
        }
    }
    QStringList missing;
    for (qsizetype v = 0; v < values.size(); ++v) {
        if (!done[v])
            missing << values[v].first + QLatin1Char('=') + values[v].second;
    }
    if (groupEnd < 0 && !missing.isEmpty()) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + group + QLatin1Char(']');
        groupEnd = lines.size();
    }
    for (qsizetype m = 0; m < missing.size(); ++m)
        lines.insert(groupEnd + m, missing[m]);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace orvex
