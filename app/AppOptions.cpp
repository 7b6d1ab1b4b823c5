/*
 * Turns command-line words into AppOptions, one word at a time from the first. Flags set booleans,
 * the simulate and fault words fill the device options, and the first unknown word ends parsing
 * with an error that includes the usage lines.
 */
#include "app/AppOptions.h"

namespace orvex {

QString AppUsage()
{
    return QStringLiteral("usage: orvex71 [--simulate[=EEPROM_FILE]] [--sim-fault SPEC ...] [--engineer]\n"
                          "       orvex71 --version | --help");
}

std::optional<AppOptions> ParseAppOptions(const QStringList& arguments, QString& error)
{
    AppOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // These two only set flags and parsing goes on, so a later unknown word still fails.
        if (word == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (word == QLatin1String("--engineer")) {
            options.engineerButtons = true;
        } else if (word == QLatin1String("--simulate")) {
            options.device.simulate = true;
        } else if (word.startsWith(QLatin1String("--simulate="))) {
            options.device.simulate = true;
            // Everything after the first '=' is kept: "--simulate=a=b.bin" gives "a=b.bin".
            options.device.simulateFile = word.section(QLatin1Char('='), 1);
        } else if (word == QLatin1String("--sim-fault") && i + 1 < arguments.size()) {
            options.device.simFaults << arguments.at(++i);
        } else if (word.startsWith(QLatin1String("--sim-fault="))) {
            options.device.simFaults << word.section(QLatin1Char('='), 1);
        } else {
            error = QStringLiteral("unknown argument %1\n%2").arg(word, AppUsage());
            return std::nullopt;
        }
    }
    // An empty list gives all defaults.
    return options;
}

}  // namespace orvex
