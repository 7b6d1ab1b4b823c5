#pragma once

#include <QString>

namespace orvex {

// The font families the desktop has, as Qt's font database lists them, read
// once per process (filling the database on first use). Any thread may ask
// once the application object exists. Family names are matched without
// regard to case.
bool IsFontFamilyInstalled(const QString& family);

// Reads them now; the start does it early, on a thread of its own.
void LoadInstalledFontFamilies();

}  // namespace orvex
