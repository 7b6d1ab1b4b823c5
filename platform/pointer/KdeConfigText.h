#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace orvex {

// The INI text of a KDE configuration file (kcminputrc, kdeglobals), edited
// in place: groups "[Name]", lines "Key=Value"; everything else (comments,
// other groups, keys with a locale or "[$i]" suffix) is kept as it stands.

// The value of key in group; nullopt when absent.
std::optional<QString> KdeConfigValue(const QString& text, const QString& group, const QString& key);

// The text with these keys of group set: an existing line is replaced, a
// missing one added at the end of its group, a missing group appended.
QString WithKdeConfigValues(const QString& text, const QString& group,
                            const QList<QPair<QString, QString>>& values);

}  // namespace orvex
