#pragma once

#include <QStringList>

#include <optional>

#include "device/DeviceBackend.h"

namespace orvex {

// orvex71 [--simulate[=EEPROM_FILE]] [--sim-fault SPEC ...] [--engineer]
struct AppOptions {
    DeviceOptions device;
    bool engineerButtons = false;  // the hidden engineer buttons shown, for factory use
    bool showVersion = false;      // --version: print it and end
    bool showHelp = false;         // --help: print the usage and end
};

// The usage lines of orvex71.
QString AppUsage();

// nullopt with error set on a word it does not know.
std::optional<AppOptions> ParseAppOptions(const QStringList& arguments, QString& error);

}  // namespace orvex
