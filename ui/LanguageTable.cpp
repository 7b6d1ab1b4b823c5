/*
 * Holds language texts in a hash whose keys are stored lower-cased. Every lookup and insert
 * lower-cases its key first, so callers may use any case.
 */
#include "ui/LanguageTable.h"

namespace orvex {

QString LanguageTable::text(const QString& key) const
{
    return m_entries.value(key.toLower());
}

bool LanguageTable::contains(const QString& key) const
{
    return m_entries.contains(key.toLower());
}

int LanguageTable::LastIdOf(const QString& text, int first, int last) const
{
    int found = -1;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        // Keys are stored lower-cased, so "str" matches a key written "Str262".
        if (it.value() != text || !it.key().startsWith(QLatin1String("str")))
            continue;
        const QStringView digits = QStringView(it.key()).mid(3);
        bool number = false;
        const int id = digits.toInt(&number);
        // Only the key formed from the id itself: "str99", not "str099".
        if (!number || id < first || id > last || digits != QString::number(id))
            continue;
        // qMax keeps the highest matching id, whatever order the hash walks its entries in.
        found = qMax(found, id);
    }
    return found;
}

void LanguageTable::insert(const QString& key, const QString& value)
{
    m_entries.insert(key.toLower(), value);
}

}  // namespace orvex
