/*
 * Tests the desktop pointer settings in several layers. The first is the pure mappings between
 * sensitivity, speed steps, libinput speeds, GNOME profiles and X11 acceleration. Then come the
 * KDE config text editor and the KDE backend against files in a temporary home, and the GNOME
 * backend against GSettings running in memory. Last are the choice of backend from the session
 * environment and PointerSettingsApplier, which builds its backend from a factory, applies off the
 * main thread and reports through signals. GNOME tests skip themselves when the mouse schema is
 * missing.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "platform/pointer/DesktopPointerMappings.h"
#include "platform/pointer/KdeConfigText.h"
#include "platform/pointer/PointerBackend.h"
#include "platform/pointer/PointerSettingsApplier.h"

namespace orvex {
namespace {

// --- mappings

TEST(DesktopPointerMappingsTest, EverySpeedStepSurvivesTheTripThroughLibinput)
{
    const struct {
        int sensitivity;
        // Every pair fits speed = (sensitivity - 10) / 10; for example, 14 gives 0.4 and 0 gives
        // -1.0.
        double speed;
    } cases[] = {{1, -0.9}, {2, -0.8}, {6, -0.4}, {10, 0.0}, {14, 0.4}, {20, 1.0}, {0, -1.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LibinputSpeedForSensitivity(c.sensitivity), c.speed) << c.sensitivity;
        EXPECT_EQ(SensitivityForLibinputSpeed(c.speed), c.sensitivity) << c.speed;
    }
    // Each step of the control survives a full trip: step to sensitivity to libinput speed and
    // back to the same step.
    for (int step = 1; step <= kPointerSteps; ++step) {
        const int sensitivity = SensitivityForStep(step);
        EXPECT_EQ(SpeedStepForSensitivity(SensitivityForLibinputSpeed(LibinputSpeedForSensitivity(sensitivity))), step);
    }
    // What the desktop may hold between our steps rounds to the nearest.
    EXPECT_EQ(SensitivityForLibinputSpeed(0.26), 13);
    // -2.0 would be sensitivity -10; it is held at 0, the bottom of the range.
    EXPECT_EQ(SensitivityForLibinputSpeed(-2.0), 0);
}

TEST(DesktopPointerMappingsTest, AccelerationOnEachDesktop)
{
    EXPECT_EQ(GnomeAccelProfile(true), "adaptive");
    EXPECT_EQ(GnomeAccelProfile(false), "flat");
    EXPECT_TRUE(GnomeProfileAccelerates(QStringLiteral("default")));
    EXPECT_FALSE(GnomeProfileAccelerates(QStringLiteral("flat")));

    PointerValues values;
    SetAcceleration(values, true);
    // Acceleration on writes the server triple 2/1 with 6 as the third field; off writes 1/1 with
    // 0.
    EXPECT_EQ(X11AccelerationFor(values), (X11Acceleration{2, 1, 6}));
    SetAcceleration(values, false);
    EXPECT_EQ(X11AccelerationFor(values), (X11Acceleration{1, 1, 0}));

    const struct {
        X11Acceleration server;
        int mouseSpeed;
    } read[] = {{{2, 1, 4}, 1}, {{1, 1, 0}, 0}, {{4, 1, 6}, 2}, {{3, 2, 4}, 1}, {{1, 0, 4}, 0}};
    for (const auto& r : read) {
        const FoundPointerValues found = FoundFromX11(r.server);
        EXPECT_EQ(found.mouseSpeed, r.mouseSpeed) << r.server.numerator << "/" << r.server.denominator;
        // Any nonzero mouseSpeed is taken as acceleration on.
        EXPECT_EQ(TakeFoundValues(PointerSettingsState{}, found).acceleration, r.mouseSpeed != 0);
    }
}

// --- KDE configuration text

TEST(KdeConfigTextTest, SetsKeysInPlaceAndKeepsEverythingElse)
{
    // Each case shows a rule of the editor. A missing group is added, after a blank line when
    // other groups exist. Existing keys are replaced in place and missing ones are added after the
    // group's last key. Comments and other groups are kept. Spaces around a key or "=" still
    // match, and the line is rewritten without them. The result always ends in a newline.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"empty file", "", "[Mouse]\nA=1\nB=2\n"},
        {"replace and add", "# c\n[Mouse]\nA=0\nX=9\n\n[Keyboard]\nA=7\n",
         "# c\n[Mouse]\nA=1\nX=9\nB=2\n\n[Keyboard]\nA=7\n"},
        {"other group only", "[Keyboard]\nRepeat=1\n", "[Keyboard]\nRepeat=1\n\n[Mouse]\nA=1\nB=2\n"},
        {"spaces around", "[Mouse]\n A = 5\nB=2", "[Mouse]\nA=1\nB=2\n"},
    };
    for (const auto& c : cases) {
        const QString after = WithKdeConfigValues(QString::fromUtf8(c.before), QStringLiteral("Mouse"),
                                                  {{QStringLiteral("A"), QStringLiteral("1")},
                                                   {QStringLiteral("B"), QStringLiteral("2")}});
        EXPECT_EQ(after, QString::fromUtf8(c.after)) << c.name;
        // Whatever was written reads back through the same group and key.
        EXPECT_EQ(KdeConfigValue(after, QStringLiteral("Mouse"), QStringLiteral("B")), QStringLiteral("2")) << c.name;
    }
    // A key of the same name in another group is not found.
    EXPECT_EQ(KdeConfigValue(QStringLiteral("[Keyboard]\nA=7\n"), QStringLiteral("Mouse"), QStringLiteral("A")),
              std::nullopt);
}

TEST(KdePointerBackendTest, WritesPlasmaFilesAndReadsThemBack)
{
    QTemporaryDir home;
    {
        QFile globals(home.filePath(QStringLiteral("kdeglobals")));
        ASSERT_TRUE(globals.open(QIODevice::WriteOnly));
        // Other groups are put into kdeglobals first; the check at the end shows the backend keeps
        // them.
        globals.write("[General]\nColorScheme=Breeze\n\n[KDE]\nDoubleClickInterval=400\n");
    }
    std::unique_ptr<PointerBackend> kde = OpenKdePointerBackend(home.path());
    PointerValues values;
    values.sensitivity = 14;
    // Acceleration off shows up as the flat profile set to "true"; sensitivity 14 shows up as 0.4.
    SetAcceleration(values, false);
    values.doubleClickMs = 620;
    values.wheelLines = 5;
    kde->Apply(values);

    QFile input(home.filePath(QStringLiteral("kcminputrc")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QString inputText = QString::fromUtf8(input.readAll());
    EXPECT_EQ(KdeConfigValue(inputText, QStringLiteral("Mouse"), QStringLiteral("XLbInptPointerAcceleration")), "0.4");
    EXPECT_EQ(KdeConfigValue(inputText, QStringLiteral("Mouse"), QStringLiteral("X11LibInputXAccelProfileFlat")),
              "true");

    const FoundPointerValues found = kde->Read();
    EXPECT_EQ(found.sensitivity, 14);
    // The flat profile reads back as no acceleration.
    EXPECT_EQ(found.mouseSpeed, 0);
    EXPECT_EQ(found.doubleClickMs, 620);
    EXPECT_EQ(found.wheelLines, 5);

    // One screen at a time has no Plasma setting: the lines stay as they were.
    values.wheelLines = kOneScreenAtATime;
    kde->Apply(values);
    EXPECT_EQ(kde->Read().wheelLines, 5);
    QFile globals(home.filePath(QStringLiteral("kdeglobals")));
    ASSERT_TRUE(globals.open(QIODevice::ReadOnly));
    // The groups that were there before Apply still lead the file.
    EXPECT_TRUE(globals.readAll().startsWith("[General]\nColorScheme=Breeze\n"));
}

// --- GNOME against GSettings (memory backend, installed schemas)

bool GnomeSchemaInstalled()
{
    // The default source can be null when no schemas are installed at all.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.peripherals.mouse", TRUE) : nullptr;
    // Only the schema's presence matters, so the lookup's reference is dropped at once.
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

// Resets the three keys the tests touch, so each test starts from the schema's defaults in the
// memory backend.
class GnomePointerBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!GnomeSchemaInstalled())
            GTEST_SKIP() << "gsettings-desktop-schemas is not installed";
        mouse = g_settings_new("org.gnome.desktop.peripherals.mouse");
        g_settings_reset(mouse, "speed");
        g_settings_reset(mouse, "accel-profile");
        g_settings_reset(mouse, "double-click");
    }
    void TearDown() override
    {
        // mouse stays null when SetUp skipped, so the unref is guarded.
        if (mouse)
            g_object_unref(mouse);
    }

    QString Profile() const
    {
        // g_settings_get_string hands back a new string that the caller frees with g_free.
        gchar* profile = g_settings_get_string(mouse, "accel-profile");
        const QString text = QString::fromUtf8(profile);
        g_free(profile);
        return text;
    }

    GSettings* mouse = nullptr;
};

TEST_F(GnomePointerBackendTest, AppliesSpeedAccelerationAndDoubleClick)
{
    std::unique_ptr<PointerBackend> gnome = OpenGnomePointerBackend();
    ASSERT_NE(gnome, nullptr);
    const struct {
        int step;
        double speed;
    } steps[] = {{1, -0.9}, {6, 0.0}, {11, 1.0}};
    for (const auto& s : steps) {
        PointerValues values = ClickSpeedStep(PointerSettingsState{}, s.step).values;
        gnome->Apply(values);
        EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), s.speed) << s.step;
    }
    PointerSettingsState state = ToggleAcceleration(PointerSettingsState{});  // on by default: now off
    // Double-click step 7 is written as 480 ms.
    state = ClickDoubleClickStep(state, 7);
    gnome->Apply(state.values);
    EXPECT_EQ(Profile(), "flat");
    EXPECT_EQ(g_settings_get_int(mouse, "double-click"), 480);
    // Turning acceleration back on writes "adaptive", not GNOME's own "default".
    gnome->Apply(ToggleAcceleration(state).values);
    EXPECT_EQ(Profile(), "adaptive");
}

TEST_F(GnomePointerBackendTest, ReadsTheDesktopsValuesBackIntoTheSteps)
{
    std::unique_ptr<PointerBackend> gnome = OpenGnomePointerBackend();
    ASSERT_NE(gnome, nullptr);
    // GNOME's own defaults: speed 0, profile "default", double-click 400.
    PointerSettingsState state = TakeFoundValues(PointerSettingsState{}, gnome->Read());
    // Speed 0 is step 6, and the profile "default" counts as accelerating.
    EXPECT_EQ(state.speedStep, 6);
    EXPECT_TRUE(state.acceleration);
    EXPECT_EQ(state.doubleClickStep, 9);  // 400 ms lies in 340 .. 409
    EXPECT_FALSE(gnome->Read().wheelLines.has_value());  // GNOME has no such setting

    g_settings_set_double(mouse, "speed", -0.6);
    g_settings_set_string(mouse, "accel-profile", "flat");
    g_settings_set_int(mouse, "double-click", 900);
    state = TakeFoundValues(state, gnome->Read());
    // Speed -0.6 is sensitivity 4, which is step 3. The 900 ms double-click falls on step 1.
    EXPECT_EQ(state.speedStep, 3);
    EXPECT_FALSE(state.acceleration);
    EXPECT_EQ(state.doubleClickStep, 1);
}

TEST_F(GnomePointerBackendTest, ChosenOnGnomeDesktops)
{
    PointerEnvironment environment;
    // A desktop list that names GNOME after another entry still picks GNOME.
    environment.currentDesktop = QStringLiteral("ubuntu:GNOME");
    environment.sessionType = QStringLiteral("wayland");
    std::unique_ptr<PointerBackend> backend = ChoosePointerBackend(environment);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "GNOME");
}

// --- the choice of backend and the applier's thread

TEST(PointerBackendChoiceTest, KdeByItsNameAndNothingWithoutADesktopOrDisplay)
{
    QTemporaryDir home;
    PointerEnvironment environment;
    // The KDE backend is pointed at a temporary home, so its files go there.
    environment.configHome = home.path();
    environment.currentDesktop = QStringLiteral("KDE");
    std::unique_ptr<PointerBackend> kde = ChoosePointerBackend(environment);
    ASSERT_NE(kde, nullptr);
    EXPECT_EQ(kde->Name(), "KDE");

    environment.currentDesktop = QStringLiteral("sway");
    environment.sessionType = QStringLiteral("wayland");
    environment.display = QStringLiteral(":0");
    // Sway on Wayland gets no backend, even with a display set.
    EXPECT_EQ(ChoosePointerBackend(environment), nullptr);
    environment.sessionType = QStringLiteral("x11");
    environment.display.clear();
    // An X11 session without a display gets no backend either.
    EXPECT_EQ(ChoosePointerBackend(environment), nullptr);
}

// A backend that records what it was given, on which thread.
class RecordingBackend : public PointerBackend {
public:
    // The list belongs to the test and must outlive the applier that owns this backend.
    explicit RecordingBackend(QList<PointerValues>* applied)
        : m_applied(applied)
    {
    }
    QString Name() const override { return QStringLiteral("test"); }
    FoundPointerValues Read() override
    {
        FoundPointerValues found;
        // Only the double-click time is set, so the value that desktopRead carries can be
        // recognised.
        found.doubleClickMs = 690;
        return found;
    }
    void Apply(const PointerValues& values) override
    {
        // Apply must never run on the application's main thread.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        m_applied->append(values);
    }

private:
    QList<PointerValues>* m_applied;
};

TEST(PointerSettingsApplierTest, AppliesOffTheWindowThreadAndReadsBack)
{
    QList<PointerValues> applied;
    // The applier builds the backend itself from this factory.
    PointerSettingsApplier applier([&applied] { return std::make_unique<RecordingBackend>(&applied); });
    QSignalSpy chosen(&applier, &PointerSettingsApplier::backendChosen);
    QSignalSpy read(&applier, &PointerSettingsApplier::desktopRead);
    QSignalSpy done(&applier, &PointerSettingsApplier::applied);
    PointerValues values;
    values.sensitivity = 4;
    applier.Apply(values);
    // Waiting for applied makes sure the values reached the backend before the read is requested.
    ASSERT_TRUE(done.wait(5000));
    applier.RequestRead();
    ASSERT_TRUE(read.wait(5000));
    // backendChosen fires once, with true because the factory gave a backend.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen[0][0].toBool());
    EXPECT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.value(0).sensitivity, 4);
    // desktopRead carries what the backend's Read returned.
    EXPECT_EQ(read[0][0].value<FoundPointerValues>().doubleClickMs, 690);
}

TEST(PointerSettingsApplierTest, WithoutABackendSaysSoAndDropsChanges)
{
    // A factory that gives no backend.
    PointerSettingsApplier applier([] { return std::unique_ptr<PointerBackend>(); });
    QSignalSpy chosen(&applier, &PointerSettingsApplier::backendChosen);
    QSignalSpy done(&applier, &PointerSettingsApplier::applied);
    applier.Apply(PointerValues{});
    // applied is still emitted, though the values went nowhere.
    ASSERT_TRUE(done.wait(5000));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_FALSE(chosen[0][0].toBool());
    EXPECT_EQ(applier.HasBackend(), false);
}

}  // namespace
}  // namespace orvex
