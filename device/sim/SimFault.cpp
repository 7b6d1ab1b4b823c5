/*
 * Turns a fault description text into a SimFault and back. ParseSimFault works in two passes.
 * SplitItems cuts the text into name/value items: Segments breaks it on ';' and white space, and
 * each segment is then split on ','. ApplyItem then checks each item in text order and sets the
 * matching SimFault member, and the first bad item ends the parse with its error sentence.
 * SimFaultText writes the members back in a fixed order, joined by ';', in a form ParseSimFault
 * reads again.
 */
#include "device/sim/SimFault.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace orvex {

namespace {

// Flag names are compared after lowering, so "SILENT" is read as silent; SimFaultText writes them
// in these lower-case forms.
const QString kSilent = QStringLiteral("silent");
const QString kNotReady = QStringLiteral("not-ready");
const QString kDenied = QStringLiteral("denied");
const QString kUnplugged = QStringLiteral("unplugged");

// hasValue tells "name=" with an empty value apart from a bare flag: ApplyItem refuses any value
// on a flag and a missing value on a named fault.
struct Item {
    QString name;
    QString value;
    bool hasValue = false;
};

// Expects piece already lowered; SplitItems lowers it before asking.
bool IsFlagName(const QString& piece)
{
    return piece == kSilent || piece == kNotReady || piece == kDenied || piece == kUnplugged;
}

// Splits into items; a piece that is neither "name=value" nor a flag
// continues the value before it ("identity=3,7", "keys=1@0,0@50").
// The parts of text between runs of ';' and white space. (No regular
// expression: compiling one costs every simulated start of the window.)
QStringList Segments(const QString& text)
{
    // Runs of separators yield no empty segment: "a;; b" gives "a" and "b". Text made only of
    // separators gives an empty list, so the empty description parses to a default SimFault.
    QStringList segments;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char(';') || c.isSpace()) {
            if (!current.isEmpty())
                segments << std::exchange(current, QString());
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        segments << current;
    return segments;
}

std::optional<std::vector<Item>> SplitItems(const QString& text, QString* error)
{
    std::vector<Item> items;
    for (const QString& segment : Segments(text)) {
        const QStringList pieces = segment.split(QLatin1Char(','));
        for (const QString& rawPiece : pieces) {
            const QString piece = rawPiece.trimmed();
            if (piece.isEmpty())
                continue;
            // The first '=' splits name from value, so a value may itself hold '='. Only the name
            // is lowered; the value keeps its case.
            const int equals = piece.indexOf(QLatin1Char('='));
            if (equals >= 0) {
                items.push_back({piece.left(equals).trimmed().toLower(), piece.mid(equals + 1).trimmed(), true});
            } else if (IsFlagName(piece.toLower())) {
                items.push_back({piece.toLower(), {}, false});
            } else if (!items.empty() && items.back().hasValue) {
                items.back().value += QLatin1Char(',') + piece;
            } else {
                if (error)
                    *error = QStringLiteral("unknown fault \"%1\"").arg(piece);
                return std::nullopt;
            }
        }
    }
    return items;
}

std::optional<qint64> ParseNumber(const QString& text, qint64 minimum, qint64 maximum)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    qint64 value = 0;
    // The 0x prefix is matched in either case, so the "0x0A" that SimFaultText writes parses back.
    // Without the prefix the text is read as decimal.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toLongLong(&ok, 16);
    else
        value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

QString RangeError(const Item& item, const QString& expected)
{
    return QStringLiteral("%1=%2: expected %3").arg(item.name, item.value, expected);
}

std::optional<Byte> ParseByteValue(const Item& item, QString* error)
{
    const auto value = ParseNumber(item.value, 0, 255);
    if (!value) {
        if (error)
            *error = RangeError(item, QStringLiteral("a byte (0..255 or 0x00..0xFF)"));
        return std::nullopt;
    }
    return static_cast<Byte>(*value);
}

bool ParseKeys(const Item& item, std::vector<SimKeyStep>& keys, QString* error)
{
    keys.clear();
    // Empty steps from doubled commas are skipped. Each step needs exactly one '@', so "5" or
    // "5@0@1" fails.
    for (const QString& step : item.value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(QLatin1Char('@'));
        const auto bits = parts.size() == 2 ? ParseNumber(parts[0], 0, 0xFFFF) : std::nullopt;
        const auto atMs = parts.size() == 2 ? ParseNumber(parts[1], 0, qint64{1} << 40) : std::nullopt;
        if (!bits || !atMs) {
            if (error)
                *error = QStringLiteral("keys: \"%1\" is not BITS@MS (bits 0..0xFFFF, time in ms)").arg(step);
            return false;
        }
        keys.push_back({*atMs, static_cast<quint16>(*bits)});
    }
    if (keys.empty()) {
        if (error)
            *error = QStringLiteral("keys: expected BITS@MS,...");
        return false;
    }
    // Sorted by time because KeyStateLocked in the simulated mouse stops at the first step still
    // in the future. stable_sort keeps the given order of steps at the same time, so the
    // last-written of them is the state reported.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SimKeyStep& a, const SimKeyStep& b) { return a.atMs < b.atMs; });
    return true;
}

bool ApplyItem(const Item& item, SimFault& fault, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (IsFlagName(item.name)) {
        if (item.hasValue)
            return fail(QStringLiteral("%1 takes no value").arg(item.name));
        // Picks the member pointer by name. The last branch needs no test, since IsFlagName has
        // matched one of four names.
        bool SimFault::*flag = item.name == kSilent     ? &SimFault::silent
                               : item.name == kNotReady ? &SimFault::notReady
                               : item.name == kDenied   ? &SimFault::denied
                                                        : &SimFault::unplugged;
        fault.*flag = true;
        return true;
    }
    // An empty name comes from an item such as "=5".
    if (item.name.isEmpty())
        return fail(QStringLiteral("a fault name is missing before '=%1'").arg(item.value));
    if (item.value.isEmpty())
        return fail(QStringLiteral("%1 needs a value").arg(item.name));
    if (item.name == QLatin1String("refuse")) {
        const auto status = ParseByteValue(item, error);
        if (!status)
            return false;
        if (*status == 0x00 || *status == 0xCC)
            return fail(RangeError(item, QStringLiteral("a refusing status (0 is \"not done\", use silent; "
                                                        "0xCC is the acknowledge)")));
        fault.refuseStatus = *status;
        return true;
    }
    if (item.name == QLatin1String("chip") || item.name == QLatin1String("signature")) {
        const auto value = ParseByteValue(item, error);
        if (!value)
            return false;
        (item.name == QLatin1String("chip") ? fault.controllerCode : fault.signature) = *value;
        return true;
    }
    if (item.name == QLatin1String("identity")) {
        // SplitItems has already joined "3,7" back together. Exactly two parts are required, so
        // "3" or "3,7,9" fails.
        const QStringList parts = item.value.split(QLatin1Char(','));
        const auto vendor = parts.size() == 2 ? ParseNumber(parts[0], 0, 255) : std::nullopt;
        const auto product = parts.size() == 2 ? ParseNumber(parts[1], 0, 255) : std::nullopt;
        if (!vendor || !product)
            return fail(RangeError(item, QStringLiteral("two bytes, VENDOR,PRODUCT")));
        fault.identity = std::pair{static_cast<Byte>(*vendor), static_cast<Byte>(*product)};
        return true;
    }
    if (item.name == QLatin1String("corrupt-readback")) {
        const QString mode = item.value.toLower();
        if (mode == QLatin1String("once"))
            fault.corruptReadback = SimReadbackCorruption::Once;
        else if (mode == QLatin1String("always"))
            fault.corruptReadback = SimReadbackCorruption::Always;
        else
            return fail(RangeError(item, QStringLiteral("once or always")));
        return true;
    }
    if (item.name == QLatin1String("nak-chunk") || item.name == QLatin1String("unplug-after")
        || item.name == QLatin1String("latency")) {
        const bool isNak = item.name == QLatin1String("nak-chunk");
        // nak-chunk counts from 1 because 0 means off in SimFault. The upper bound keeps every
        // value within int before the cast.
        const auto value = ParseNumber(item.value, isNak ? 1 : 0, 1'000'000'000);
        if (!value)
            return fail(RangeError(item, isNak ? QStringLiteral("a chunk number from 1")
                                               : QStringLiteral("a count from 0")));
        if (isNak)
            fault.nakChunk = static_cast<int>(*value);
        else if (item.name == QLatin1String("unplug-after"))
            fault.unplugAfter = static_cast<int>(*value);
        else
            fault.latencyMs = static_cast<int>(*value);
        return true;
    }
    if (item.name == QLatin1String("keys"))
        return ParseKeys(item, fault.keys, error);
    return fail(QStringLiteral("unknown fault \"%1\" (known: silent, refuse=, not-ready, chip=, signature=, "
                               "identity=, corrupt-readback=, nak-chunk=, unplug-after=, keys=, latency=, "
                               "denied, unplugged)")
                    .arg(item.name));
}

QString Hex(int value)
{
    // Only the digits are upper-cased, after padding to two: 10 gives "0x0A". Wider values such as
    // key bits keep all their digits, so 0x1234 stays "0x1234".
    return QStringLiteral("0x") + QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

}  // namespace

std::optional<SimFault> ParseSimFault(const QString& text, QString* error)
{
    const auto items = SplitItems(text, error);
    if (!items)
        return std::nullopt;
    SimFault fault;
    // A repeated name overwrites the earlier item. keys= replaces the whole list because ParseKeys
    // clears it first.
    for (const Item& item : *items) {
        if (!ApplyItem(item, fault, error))
            return std::nullopt;
    }
    return fault;
}

QString SimFaultText(const SimFault& fault)
{
    QStringList items;
    if (fault.silent)
        items << kSilent;
    // Optional members are written only when set, and counters only when not at their off value
    // (nakChunk 0, unplugAfter -1, latencyMs 0). A default SimFault therefore gives the empty
    // text.
    if (fault.refuseStatus)
        items << QStringLiteral("refuse=") + Hex(*fault.refuseStatus);
    if (fault.notReady)
        items << kNotReady;
    if (fault.controllerCode)
        items << QStringLiteral("chip=") + Hex(*fault.controllerCode);
    if (fault.signature)
        items << QStringLiteral("signature=") + Hex(*fault.signature);
    // Identity bytes are written in decimal, which ParseNumber reads back without a prefix.
    if (fault.identity)
        items << QStringLiteral("identity=%1,%2").arg(fault.identity->first).arg(fault.identity->second);
    if (fault.corruptReadback == SimReadbackCorruption::Once)
        items << QStringLiteral("corrupt-readback=once");
    if (fault.corruptReadback == SimReadbackCorruption::Always)
        items << QStringLiteral("corrupt-readback=always");
    if (fault.nakChunk > 0)
        items << QStringLiteral("nak-chunk=%1").arg(fault.nakChunk);
    if (fault.unplugAfter >= 0)
        items << QStringLiteral("unplug-after=%1").arg(fault.unplugAfter);
    if (!fault.keys.empty()) {
        QStringList steps;
        for (const SimKeyStep& step : fault.keys)
            steps << QStringLiteral("%1@%2").arg(Hex(step.bits)).arg(step.atMs);
        items << QStringLiteral("keys=") + steps.join(QLatin1Char(','));
    }
    if (fault.latencyMs > 0)
        items << QStringLiteral("latency=%1").arg(fault.latencyMs);
    if (fault.denied)
        items << kDenied;
    if (fault.unplugged)
        items << kUnplugged;
    return items.join(QLatin1Char(';'));
}

}  // namespace orvex
