#pragma once

#include <QString>

namespace orvex {

// Whether the desktop has a font family, as its font configuration lists
// them (the list Qt's font database is filled from), with the name matched
// without regard to case. Each name is looked up once per process; any
// thread may ask, without waiting for Qt's font database.
bool IsFontFamilyInstalled(const QString& family);

}  // namespace orvex
