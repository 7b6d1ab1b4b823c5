/*
 * Turns the argument list into a CliArguments in one left-to-right pass. Global options set their
 * fields, the first plain word becomes the command, and each later plain word goes to words in
 * order. --file, --image and -o go to words too, each with its value. Options that need a value
 * take the next argument through takeValue, which moves the shared index on. The first usage error
 * stops the pass, sets error to one line and returns nullopt.
 */
#include "cli/CliArguments.h"

namespace orvex::cli {

std::optional<CliArguments> ParseCliArguments(const QStringList& arguments, QString& error)
{
    CliArguments parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // Moves i past the value so the loop does not read it again as a word. An option given as
        // the last argument has no value and fails: ["read","-o"] gives "-o needs a value".
        auto takeValue = [&](const QString& option) -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(option);
                return std::nullopt;
            }
            return arguments.at(++i);
        };
        // Once a command is set, any word not starting with "--" belongs to it, even one with a
        // single dash. So after the command, "-o FILE" lands here as two plain words, and an
        // unknown single-dash word is kept rather than refused.
        if (!parsed.command.isEmpty() && !word.startsWith(QLatin1String("--"))) {
            parsed.words << word;
        } else if (word == QLatin1String("--json")) {
            parsed.json = true;
        } else if (word == QLatin1String("--accept-identity")) {
            parsed.acceptIdentity = true;
        } else if (word == QLatin1String("--lang")) {
            const auto value = takeValue(word);
            if (!value)
                return std::nullopt;
            bool ok = false;
            const int number = value->toInt(&ok);
            // Only 1, 2 and 3 pass; "0", "4" or "en" fail alike.
            if (!ok || number < 1 || number > 3) {
                error = QStringLiteral("--lang takes 1, 2 or 3");
                return std::nullopt;
            }
            parsed.languageNumber = number;
        } else if (word == QLatin1String("--simulate")) {
            parsed.simulate = true;
        } else if (word.startsWith(QLatin1String("--simulate="))) {
            parsed.simulate = true;
            // Everything after the '=' is the file name, so "--simulate=" alone leaves it empty
            // and is refused.
            parsed.simulateFile = word.mid(int(qstrlen("--simulate=")));
            if (parsed.simulateFile.isEmpty()) {
                error = QStringLiteral("--simulate= needs a file name");
                return std::nullopt;
            }
        } else if (word == QLatin1String("--sim-fault")) {
            const auto value = takeValue(word);
            if (!value)
                return std::nullopt;
            parsed.simFaults << *value;
        } else if (word == QLatin1String("--file") || word == QLatin1String("--image")
                   || word == QLatin1String("-o")) {
            // Options of a command: kept with the command's words.
            const auto value = takeValue(word);
            if (!value)
                return std::nullopt;
            parsed.words << word << *value;
        } else if (word.startsWith(QLatin1String("-"))) {
            error = QStringLiteral("unknown option %1").arg(word);
            return std::nullopt;
        } else {
            // Only the first plain word gets here; the first branch takes all later ones.
            parsed.command = word;
        }
    }
    // Options alone, such as just --json, are a usage error.
    if (parsed.command.isEmpty()) {
        error = QStringLiteral("no command given");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace orvex::cli
