/*
 * Reads and writes the six pointer numbers as decimal strings in an INI file through QSettings,
 * under the groups Mouse and Desktop. Read turns each key into an optional int through Number.
 * Write puts all six keys, syncs and reports the file status. Each call builds its own QSettings
 * on m_filePath, so the store holds nothing but the path.
 */
#include "perf/PointerSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace orvex {
namespace {

const QString kMouseGroup = QStringLiteral("Mouse");
const QString kDesktopGroup = QStringLiteral("Desktop");

std::optional<int> Number(const QSettings& settings, const QString& group, const char* name)
{
    const QVariant value = settings.value(group + QLatin1Char('/') + QLatin1String(name));
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // The text is trimmed and parsed as a base-10 int, so " 12 " reads as 12. "12a" and an empty
    // string read as absent because toInt fails.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

void Put(QSettings& settings, const QString& group, const char* name, int value)
{
    // Values are stored as strings, so -1 is written as "-1" and parses back through Number.
    settings.setValue(group + QLatin1Char('/') + QLatin1String(name), QString::number(value));
}

}  // namespace

PointerSettingsStore::PointerSettingsStore()
    : PointerSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/orvex71/pointer.ini"))
{
}

PointerSettingsStore::PointerSettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

FoundPointerValues PointerSettingsStore::Read() const
{
    const QSettings settings(m_filePath, QSettings::IniFormat);
    FoundPointerValues found;
    found.sensitivity = Number(settings, kMouseGroup, kMouseSensitivity);
    found.mouseSpeed = Number(settings, kMouseGroup, kMouseSpeed);
    found.threshold1 = Number(settings, kMouseGroup, kMouseThreshold1);
    found.threshold2 = Number(settings, kMouseGroup, kMouseThreshold2);
    found.doubleClickMs = Number(settings, kMouseGroup, kDoubleClickSpeed);
    found.wheelLines = Number(settings, kDesktopGroup, kWheelScrollLines);
    return found;
}

bool PointerSettingsStore::Write(const PointerValues& values) const
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    Put(settings, kMouseGroup, kMouseSensitivity, values.sensitivity);
    Put(settings, kMouseGroup, kMouseSpeed, values.mouseSpeed);
    Put(settings, kMouseGroup, kMouseThreshold1, values.threshold1);
    Put(settings, kMouseGroup, kMouseThreshold2, values.threshold2);
    Put(settings, kMouseGroup, kDoubleClickSpeed, values.doubleClickMs);
    Put(settings, kDesktopGroup, kWheelScrollLines, values.wheelLines);
    // sync forces the write now, so status() can report a failed file write before Write returns.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace orvex
