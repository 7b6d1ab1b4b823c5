/*
 * Runs the library command, which edits or exports the macro library file without touching the
 * mouse. RunLibrary chooses the file (from --file or DefaultLibraryPath), loads it into a
 * LibraryRun, and dispatches on the first remaining word together with its exact argument count.
 * list and show print text or JSON. The editing verbs go through ChangeLibraryFile, which saves
 * the file at once, while the exports write other files and leave the library file alone. Every
 * library outcome becomes an exit code through Report.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "macro/LibraryChange.h"
#include "macro/MacroCodec.h"
#include "macro/MacroLibrary.h"
#include "ui/LayoutResource.h"

namespace orvex::cli {
namespace {

// The same text is printed for an empty word list, an unknown verb, or a known verb given the
// wrong number of words; each of these exits 2.
const char kUsage[] =
    "usage: orvex71ctl [--json] library [--file F] list | show N | new NAME | rename N NAME | "
    "delete N | import-one FILE | import-all FILE | export-one N FILE | export-all FILE";

// The library file the configurator uses: the layout's Path folder, or the
// user's data folder when it is empty.
QString DefaultLibraryPath()
{
    QString folder;
    // A LayoutError leaves folder empty, which has the same effect as an empty Path entry.
    try {
        folder = LoadLayoutSection(0).Text(QStringLiteral("Path"));
    } catch (const LayoutError&) {
        // Without the general section the user's data folder still serves.
    }
    return LibraryFilePath(folder);
}

QJsonObject MacroJson(const MacroLibrary& library, int row)
{
    // The stored record is decoded back into script lines and a release mode. Any mode other than
    // Stop is printed as "continue".
    const MacroScript script = MacroBufToScript(library.Record(row));
    return QJsonObject{
        {QStringLiteral("name"), library.Name(row)},
        {QStringLiteral("releaseMode"),
         script.releaseMode == ReleaseMode::Stop ? QStringLiteral("stop") : QStringLiteral("continue")},
        {QStringLiteral("script"), QJsonArray::fromStringList(script.lines)},
    };
}

// A file that cannot be read, written or is too short is a bad file (6);
// everything else the library refuses is 1.
int Report(const LibraryOutcome& outcome)
{
    if (outcome.Succeeded())
        return kExitSuccess;
    const bool badFile = outcome.status == LibraryStatus::FileTooShort || outcome.status == LibraryStatus::FileError;
    return Fail(badFile ? kExitBadFile : kExitFailure, outcome.errorText);
}

// Holds the loaded library, the path it is read from and saved back to, and whether output goes
// out as JSON.
struct LibraryRun {
    MacroLibrary library;
    QString path;
    bool json = false;

    // Rows on the command line count from 1.
    std::optional<int> Row(const QString& word) const
    {
        // Example: with 5 macros, "5" gives index 4 and "6" gives nullopt. A word that
        // ParseRowNumber rejects also gives nullopt.
        const std::optional<int> row = ParseRowNumber(word);
        if (!row || *row > library.Count())
            return std::nullopt;
        return *row - 1;
    }

    // A change of the library, saved at once.
    int Change(const LibraryEdit& edit) { return Report(ChangeLibraryFile(path, library, edit)); }
};

int List(LibraryRun& run)
{
    const QStringList names = run.library.Names();
    if (run.json) {
        PrintJson(QJsonDocument(QJsonArray::fromStringList(names)));
    } else {
        QString text;
        // Rows are numbered from 1, with the number right-aligned in three columns; row 7 prints
        // as "  7  name".
        for (int i = 0; i < names.size(); ++i)
            text += QStringLiteral("%1  %2\n").arg(i + 1, 3).arg(names.at(i));
        PrintOut(text);
    }
    return kExitSuccess;
}

int Show(LibraryRun& run, int row)
{
    const QJsonObject macro = MacroJson(run.library, row);
    if (run.json) {
        PrintJson(QJsonDocument(macro));
        return kExitSuccess;
    }
    // The text form reads from the same JSON object, so both outputs come from one decode.
    QString text = QStringLiteral("%1 (release: %2)\n")
                       .arg(macro.value(QStringLiteral("name")).toString(),
                            macro.value(QStringLiteral("releaseMode")).toString());
    for (const QJsonValue& line : macro.value(QStringLiteral("script")).toArray())
        text += QStringLiteral("  %1\n").arg(line.toString());
    PrintOut(text);
    return kExitSuccess;
}

}  // namespace

int RunLibrary(const CliArguments& arguments)
{
    // The words are copied so that TakeOption can remove --file and its value before the verb is
    // taken.
    QStringList words = arguments.words;
    LibraryRun run;
    run.json = arguments.json;
    // DefaultLibraryPath is evaluated even when --file is given, because value_or takes its
    // argument already built.
    run.path = TakeOption(words, QStringLiteral("--file")).value_or(DefaultLibraryPath());
    // If nothing is left once --file is removed, there is no verb.
    if (words.isEmpty())
        return Fail(kExitUsage, QLatin1String(kUsage));

    // A library that cannot be read or created is no library: the built-in
    // macros a failed first creation leaves in memory would pass for one.
    const LibraryOutcome loaded = run.library.Load(run.path);
    if (!loaded.Succeeded())
        return Report(loaded);
    // A load that succeeded but carries a notice prints it as a warning and carries on.
    if (!loaded.notice.isEmpty())
        Fail(kExitSuccess, QStringLiteral("warning: ") + loaded.notice);

    const QString verb = words.takeFirst();
    // Each verb needs its exact word count; for example, "show 1 2" falls through to the usage
    // text.
    const auto argumentCount = [&](int count) { return words.size() == count; };
    // Example: "show 9" against 5 macros prints "no macro at row 9 (the library holds 5)" and
    // exits 2.
    const auto badRow = [&](const QString& word) {
        return Fail(kExitUsage, QStringLiteral("no macro at row %1 (the library holds %2)")
                                    .arg(word).arg(run.library.Count()));
    };

    if (verb == QLatin1String("list") && argumentCount(0))
        return List(run);
    if (verb == QLatin1String("show") && argumentCount(1)) {
        const auto row = run.Row(words[0]);
        return row ? Show(run, *row) : badRow(words[0]);
    }
    if (verb == QLatin1String("new") && argumentCount(1)) {
        // The full check comes before the edit, so this refusal exits 1 without the file being
        // changed.
        if (run.library.IsFull())
            return Fail(kExitFailure, QStringLiteral("the library already holds 100 macros"));
        return run.Change([&](MacroLibrary& library) { return library.New(words[0]); });
    }
    if (verb == QLatin1String("rename") && argumentCount(2)) {
        const auto row = run.Row(words[0]);
        // The lambdas capture row and words by reference. This works because Change runs them
        // before this branch returns.
        return row ? run.Change([&](MacroLibrary& library) { return library.Rename(*row, words[1]); }) : badRow(words[0]);
    }
    if (verb == QLatin1String("delete") && argumentCount(1)) {
        const auto row = run.Row(words[0]);
        return row ? run.Change([&](MacroLibrary& library) { return library.Delete(*row); }) : badRow(words[0]);
    }
    if (verb == QLatin1String("import-one") && argumentCount(1))
        return run.Change([&](MacroLibrary& library) { return library.ImportOne(words[0]); });
    if (verb == QLatin1String("import-all") && argumentCount(1))
        return run.Change([&](MacroLibrary& library) { return library.ImportAll(words[0]); });
    if (verb == QLatin1String("export-one") && argumentCount(2)) {
        const auto row = run.Row(words[0]);
        // Exports only read the loaded library. The library file is not saved again, so Report
        // sees the export's outcome alone.
        return row ? Report(run.library.ExportOne(*row, words[1])) : badRow(words[0]);
    }
    if (verb == QLatin1String("export-all") && argumentCount(1))
        return Report(run.library.ExportAll(words[0]));
    return Fail(kExitUsage, QLatin1String(kUsage));
}

}  // namespace orvex::cli
