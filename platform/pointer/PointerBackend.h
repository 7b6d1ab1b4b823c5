#pragma once

#include <QString>

#include <memory>

#include "perf/PointerSettings.h"

namespace orvex {

// One desktop's way of taking the pointer settings. Read gives the values
// the desktop has now (what it has no setting for stays absent); Apply sets
// what it has settings for and skips the rest. Neither waits for the desktop
// to act. A backend is used from one thread, the one that made it.
class PointerBackend {
public:
    virtual ~PointerBackend() = default;
    virtual QString Name() const = 0;
    virtual FoundPointerValues Read() = 0;
    virtual void Apply(const PointerValues& values) = 0;
};

// What decides the backend: the process environment.
struct PointerEnvironment {
    QString currentDesktop;  // XDG_CURRENT_DESKTOP
    QString sessionType;     // XDG_SESSION_TYPE
    QString display;         // DISPLAY
    QString configHome;      // the user's configuration folder
};
PointerEnvironment PointerEnvironmentOfProcess();

// GNOME (and desktops using its settings): GSettings, when the schema
// org.gnome.desktop.peripherals.mouse is installed; nullptr otherwise.
std::unique_ptr<PointerBackend> OpenGnomePointerBackend();
// KDE Plasma: kcminputrc and kdeglobals in configHome, and the change
// notification on the session bus.
std::unique_ptr<PointerBackend> OpenKdePointerBackend(const QString& configHome);
// Plain X11: the core pointer acceleration of that display; nullptr when the
// display cannot be opened.
std::unique_ptr<PointerBackend> OpenX11PointerBackend(const QString& display);

// The backend for this desktop: GNOME, KDE Plasma, or X11 in that order of
// preference; nullptr where none fits (the settings are then only stored).
std::unique_ptr<PointerBackend> ChoosePointerBackend(const PointerEnvironment& environment);

}  // namespace orvex
