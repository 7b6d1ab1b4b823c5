#pragma once

#include <QString>

#include "perf/PointerSettings.h"

namespace orvex {

// The pointer settings kept for the user, as the desktop keeps them where
// these names come from: the string values "MouseSensitivity", "MouseSpeed",
// "MouseThreshold1", "MouseThreshold2", "DoubleClickSpeed" (group "Mouse")
// and "WheelScrollLines" (group "Desktop"), in an INI file of the user's
// configuration folder (QSettings, XDG). Values are strings, written as
// decimal numbers; a value that is missing or not a number reads as absent.
class PointerSettingsStore {
public:
    // The store in the user's configuration folder ($XDG_CONFIG_HOME/orvex71).
    PointerSettingsStore();
    // A store in that file (tests).
    explicit PointerSettingsStore(QString filePath);

    const QString& FilePath() const { return m_filePath; }

    // The values found; reading never writes.
    FoundPointerValues Read() const;
    // Writes every value of both groups; false when the file could not be
    // written (the settings on the page stay as chosen).
    bool Write(const PointerValues& values) const;

private:
    QString m_filePath;
};

}  // namespace orvex
