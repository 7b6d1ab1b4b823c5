// GNOME's pointer settings through GSettings. Only this file sees gio,
// which it opens when GNOME's settings are first reached: the window does
// not load gio (and the libraries gio needs) at every start.

#include <QtGlobal>

#include <gio/gio.h>

#include "platform/pointer/DesktopPointerMappings.h"
#include "platform/LazyLibrary.h"
#include "platform/pointer/PointerBackend.h"

namespace orvex {
namespace {

#define ORVEX71_GIO_FUNCTIONS(F)                                                                               \
    F(g_free)                                                                                                  \
    F(g_object_unref)                                                                                          \
    F(g_settings_schema_source_get_default)                                                                    \
    F(g_settings_schema_source_lookup)                                                                         \
    F(g_settings_schema_has_key)                                                                               \
    F(g_settings_schema_unref)                                                                                 \
    F(g_settings_new_full)                                                                                     \
    F(g_settings_get_double)                                                                                   \
    F(g_settings_get_int)                                                                                      \
    F(g_settings_get_string)                                                                                   \
    F(g_settings_set_double)                                                                                   \
    F(g_settings_set_int)                                                                                      \
    F(g_settings_set_string)

struct Gio {
    ORVEX71_GIO_FUNCTIONS(ORVEX71_LAZY_POINTER)
};

// gio's functions, or nullptr where gio is not installed.
const Gio* OpenGio()
{
    return OpenLazily<Gio>("gio-2.0", 0, [](LazyLibrary& library, Gio& found) {
#define ORVEX71_RESOLVE(name) &&library.Resolve(found.name, #name)
        return true ORVEX71_GIO_FUNCTIONS(ORVEX71_RESOLVE);
#undef ORVEX71_RESOLVE
    });
}

constexpr char kMouseSchema[] = "org.gnome.desktop.peripherals.mouse";
// Older GNOME kept the double-click time with the settings daemon.
constexpr char kDaemonMouseSchema[] = "org.gnome.settings-daemon.peripherals.mouse";

// A GSettings object of an installed schema, or none; knows which keys exist.
class SchemaSettings {
public:
    SchemaSettings(const Gio& gio, const char* schemaId)
        : m_gio(gio)
    {
        GSettingsSchemaSource* source = m_gio.g_settings_schema_source_get_default();
        if (!source)
            return;
        m_schema = m_gio.g_settings_schema_source_lookup(source, schemaId, TRUE);
        if (m_schema)
            m_settings = m_gio.g_settings_new_full(m_schema, nullptr, nullptr);
    }
    ~SchemaSettings()
    {
        if (m_settings)
            m_gio.g_object_unref(m_settings);
        if (m_schema)
            m_gio.g_settings_schema_unref(m_schema);
    }
    SchemaSettings(const SchemaSettings&) = delete;
    SchemaSettings& operator=(const SchemaSettings&) = delete;

    bool Exists() const { return m_settings != nullptr; }
    bool Has(const char* key) const { return m_schema && m_gio.g_settings_schema_has_key(m_schema, key); }
    GSettings* Get() const { return m_settings; }

private:
    const Gio& m_gio;
    GSettingsSchema* m_schema = nullptr;
    GSettings* m_settings = nullptr;
};

class GnomePointerBackend final : public PointerBackend {
public:
    explicit GnomePointerBackend(const Gio& gio)
        : m_gio(gio)
        , m_mouse(gio, kMouseSchema)
        , m_daemon(gio, kDaemonMouseSchema)
    {
    }

    bool Usable() const { return m_mouse.Exists(); }
    QString Name() const override { return QStringLiteral("GNOME"); }

    FoundPointerValues Read() override
    {
        FoundPointerValues found;
        GSettings* mouse = m_mouse.Get();
        if (m_mouse.Has("speed"))
            found.sensitivity = SensitivityForLibinputSpeed(m_gio.g_settings_get_double(mouse, "speed"));
        if (m_mouse.Has("accel-profile")) {
            gchar* profile = m_gio.g_settings_get_string(mouse, "accel-profile");
            const FoundPointerValues acceleration =
                FoundAcceleration(GnomeProfileAccelerates(QString::fromUtf8(profile)));
            m_gio.g_free(profile);
            found.mouseSpeed = acceleration.mouseSpeed;
            found.threshold1 = acceleration.threshold1;
            found.threshold2 = acceleration.threshold2;
        }
        if (m_mouse.Has("double-click"))
            found.doubleClickMs = m_gio.g_settings_get_int(mouse, "double-click");
        else if (m_daemon.Has("double-click"))
            found.doubleClickMs = m_gio.g_settings_get_int(m_daemon.Get(), "double-click");
        return found;
    }

    void Apply(const PointerValues& values) override
    {
        // GNOME has no wheel scroll amount; that value is only stored.
        GSettings* mouse = m_mouse.Get();
        if (m_mouse.Has("speed"))
            m_gio.g_settings_set_double(mouse, "speed", LibinputSpeedForSensitivity(values.sensitivity));
        if (m_mouse.Has("accel-profile"))
            m_gio.g_settings_set_string(mouse, "accel-profile", GnomeAccelProfile(values.mouseSpeed != 0).toUtf8().constData());
        for (const SchemaSettings* schema : {&m_mouse, &m_daemon}) {
            if (schema->Has("double-click"))
                m_gio.g_settings_set_int(schema->Get(), "double-click", values.doubleClickMs);
        }
    }

private:
    const Gio& m_gio;
    SchemaSettings m_mouse;
    SchemaSettings m_daemon;
};

}  // namespace

std::unique_ptr<PointerBackend> OpenGnomePointerBackend()
{
    const Gio* gio = OpenGio();
    if (!gio)
        return nullptr;
    auto backend = std::make_unique<GnomePointerBackend>(*gio);
    if (!backend->Usable())
        return nullptr;
    return backend;
}

}  // namespace orvex
