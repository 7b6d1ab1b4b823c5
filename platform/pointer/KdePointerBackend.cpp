// KDE Plasma's pointer settings: its input and global configuration files,
// then the change notifications Plasma listens for on the session bus.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/pointer/DesktopPointerMappings.h"
#include "platform/pointer/KdeConfigText.h"
#include "platform/pointer/PointerBackend.h"

namespace orvex {
namespace {

// These file names are resolved directly under configHome by PathOf. Group and key names are
// matched exactly, case included, by KdeConfigValue.
const QString kInputFile = QStringLiteral("kcminputrc");
const QString kGlobalsFile = QStringLiteral("kdeglobals");
const QString kMouseGroup = QStringLiteral("Mouse");
const QString kGlobalGroup = QStringLiteral("KDE");
const QString kSpeedKey = QStringLiteral("XLbInptPointerAcceleration");
const QString kFlatKey = QStringLiteral("X11LibInputXAccelProfileFlat");
const QString kDoubleClickKey = QStringLiteral("DoubleClickInterval");
const QString kWheelKey = QStringLiteral("WheelScrollLines");

// KGlobalSettings::notifyChange(SettingsChanged, SETTINGS_MOUSE).
constexpr int kSettingsChanged = 3;
constexpr int kMouseSettings = 0;

using ChangedKeys = QHash<QString, QByteArrayList>;

// Returns nullopt both when the key is absent and when its value is not a whole number, such as
// "abc" or "2.5".
std::optional<int> IntValue(const QString& text, const QString& group, const QString& key)
{
    const std::optional<QString> value = KdeConfigValue(text, group, key);
    bool ok = false;
    const int number = value ? value->toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

// Holds no file contents between calls: every Read and Apply rereads the files, so edits others
// make in the meantime survive the rewrite.
class KdePointerBackend final : public PointerBackend {
public:
    explicit KdePointerBackend(QString configHome)
        : m_configHome(std::move(configHome))
    {
        // Lets Qt D-Bus marshal QVariant::fromValue in Notify as a dictionary from group name to a
        // list of byte arrays.
        qDBusRegisterMetaType<ChangedKeys>();
    }

    QString Name() const override { return QStringLiteral("KDE"); }

    FoundPointerValues Read() override
    {
        FoundPointerValues found;
        // A missing or unreadable file reads as empty text, which leaves the fields taken from it
        // unset.
        const QString input = ReadFile(kInputFile);
        if (const std::optional<QString> speed = KdeConfigValue(input, kMouseGroup, kSpeedKey)) {
            bool ok = false;
            const double value = speed->toDouble(&ok);
            if (ok)
                found.sensitivity = SensitivityForLibinputSpeed(value);
        }
        if (const std::optional<QString> flat = KdeConfigValue(input, kMouseGroup, kFlatKey)) {
            // Any value other than the exact lowercase "true", "True" included, passes true. Only
            // the three fields below are taken from the result.
            const FoundPointerValues acceleration = FoundAcceleration(*flat != QLatin1String("true"));
            found.mouseSpeed = acceleration.mouseSpeed;
            found.threshold1 = acceleration.threshold1;
            found.threshold2 = acceleration.threshold2;
        }
        const QString globals = ReadFile(kGlobalsFile);
        found.doubleClickMs = IntValue(globals, kGlobalGroup, kDoubleClickKey);
        found.wheelLines = IntValue(globals, kGlobalGroup, kWheelKey);
        return found;
    }

    void Apply(const PointerValues& values) override
    {
        // Written with one decimal place, so 0 is stored as "0.0".
        const QString speed = QString::number(LibinputSpeedForSensitivity(values.sensitivity), 'f', 1);
        // Only a mouseSpeed of exactly 0 writes "true"; any other value, negative ones too, writes
        // "false".
        const QString flat = values.mouseSpeed == 0 ? QStringLiteral("true") : QStringLiteral("false");
        WriteFile(kInputFile, kMouseGroup, {{kSpeedKey, speed}, {kFlatKey, flat}});
        // The double-click time is written whatever its value, 0 included.
        QList<QPair<QString, QString>> globals{{kDoubleClickKey, QString::number(values.doubleClickMs)}};
        // Plasma scrolls by lines only; one screen at a time stays stored.
        if (values.wheelLines > 0)
            globals.append({kWheelKey, QString::number(values.wheelLines)});
        WriteFile(kGlobalsFile, kGlobalGroup, globals);

        QDBusConnection bus = QDBusConnection::sessionBus();
        // Both files are already written at this point, so without a session bus the change stays
        // on disk with no notification.
        if (!bus.isConnected())
            return;
        Notify(bus, kInputFile, {{kMouseGroup, {kSpeedKey.toUtf8(), kFlatKey.toUtf8()}}});
        QByteArrayList globalKeys;
        // Built from globals, so the wheel key is announced only when it was written.
        for (const auto& value : globals)
            globalKeys << value.first.toUtf8();
        Notify(bus, kGlobalsFile, {{kGlobalGroup, globalKeys}});
        QDBusMessage legacy = QDBusMessage::createSignal(QStringLiteral("/KGlobalSettings"),
                                                         QStringLiteral("org.kde.KGlobalSettings"),
                                                         QStringLiteral("notifyChange"));
        legacy << kSettingsChanged << kMouseSettings;
        bus.send(legacy);
    }

private:
    QString PathOf(const QString& file) const { return m_configHome + QLatin1Char('/') + file; }

    QString ReadFile(const QString& file) const
    {
        QFile in(PathOf(file));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(in.readAll());
    }

    void WriteFile(const QString& file, const QString& group, const QList<QPair<QString, QString>>& values) const
    {
        // Creates the folder for a first write. Its result is ignored, because a failure shows up
        // as open failing below.
        QDir().mkpath(m_configHome);
        // QSaveFile writes to a temporary file and replaces the target only on commit. The
        // ReadFile below therefore still sees the old contents, and readers never see half a file.
        QSaveFile out(PathOf(file));
        // On failure nothing is written and nothing is reported, and Apply still sends its
        // notifications.
        if (!out.open(QIODevice::WriteOnly))
            return;
        out.write(WithKdeConfigValues(ReadFile(file), group, values).toUtf8());
        out.commit();
    }

    // KConfigWatcher's notification: which keys of which groups changed.
    static void Notify(QDBusConnection& bus, const QString& file, const ChangedKeys& keys)
    {
        // The object path is the file name after a slash, for example "/kcminputrc".
        QDBusMessage message = QDBusMessage::createSignal(QLatin1Char('/') + file, QStringLiteral("org.kde.kconfig.notify"),
                                                          QStringLiteral("ConfigChanged"));
        message << QVariant::fromValue(keys);
        bus.send(message);
    }

    QString m_configHome;
};

}  // namespace

std::unique_ptr<PointerBackend> OpenKdePointerBackend(const QString& configHome)
{
    return std::make_unique<KdePointerBackend>(configHome);
}

PointerEnvironment PointerEnvironmentOfProcess()
{
    PointerEnvironment environment;
    environment.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    environment.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    environment.display = qEnvironmentVariable("DISPLAY");
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to ".config" in the home folder.
    environment.configHome = configHome.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : configHome;
    return environment;
}

std::unique_ptr<PointerBackend> ChoosePointerBackend(const PointerEnvironment& environment)
{
    // A value like "KDE:GNOME" gives two names, each compared case-insensitively.
    const QStringList desktops = environment.currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto onDesktop = [&desktops](const char* name) {
        return desktops.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    if (onDesktop("GNOME") || onDesktop("Unity") || onDesktop("Budgie") || onDesktop("Pantheon")) {
        // When the GNOME backend yields nullptr, the checks go on to KDE and then X11.
        if (std::unique_ptr<PointerBackend> gnome = OpenGnomePointerBackend())
            return gnome;
    }
    // Checked after the GNOME group, so a value naming both prefers GNOME whenever its backend
    // opens.
    if (onDesktop("KDE"))
        return OpenKdePointerBackend(environment.configHome);
    // Any session type but "wayland", the empty one included, tries X11, which may still return
    // nullptr. Wayland outside these desktops gets no backend.
    if (environment.sessionType != QLatin1String("wayland"))
        return OpenX11PointerBackend(environment.display);
    return nullptr;
}

}  // namespace orvex
