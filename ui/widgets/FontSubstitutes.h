#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// The skin and the language tables name Windows fonts ("Arial Narrow",
// "Microsoft YaHei", "MS Sans Serif"). A Linux desktop lacks them, and the
// fallback a font matcher picks is often wider, so captions run out of their
// controls. Each is mapped to fonts Debian ships with the same metrics
// (Liberation) or, for the Chinese faces, the closest ones.

// The Linux fonts for a font name, best first; empty for a name not mapped.
QStringList SubstitutesOf(const QString& fontName);

// Registers the substitutes with Qt's font matching, so every control that
// asks for a mapped name gets its substitute. Call once the application
// object exists, before the first window is built.
void InstallFontSubstitutes();

}  // namespace orvex
