#pragma once

#include <QString>

#include <future>

namespace orvex {

// Whether the desktop has a font family, as its font configuration lists
// them (the list Qt's font database is filled from), with the name matched
// without regard to case. Each name is looked up once per process; any
// thread may ask, without waiting for Qt's font database.
bool IsFontFamilyInstalled(const QString& family);

// The start reads the font configuration on a thread of its own; until that
// reading is done, a question waits for it rather than have the font
// configuration library read it a second time on the asking thread.
void AwaitFontConfiguration(std::shared_future<void> reading);

}  // namespace orvex
