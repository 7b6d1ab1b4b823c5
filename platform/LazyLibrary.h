#pragma once

#include <QLibrary>

namespace orvex {

// A desktop library that only some sessions use (gio on GNOME, XInput on
// X11), opened when a feature first needs it instead of at every start of
// the window. Once opened it stays loaded for the rest of the process.
//
// The functions are listed once, as an X-macro of their names, and kept as
// pointers of the types the library's own header declares:
//   #define GIO_FUNCTIONS(F) F(g_free) F(g_settings_new_full)
//   struct Gio { GIO_FUNCTIONS(ORVEX71_LAZY_POINTER) };
//   #define RESOLVE(name) &&library.Resolve(gio.name, #name)
//   const bool found = library.Load() GIO_FUNCTIONS(RESOLVE);
class LazyLibrary {
public:
    LazyLibrary(const char* name, int majorVersion);

    // Opens the library; false when it is not installed.
    bool Load();

    // Sets slot to the function called name; false when there is none.
    template <typename Function>
    bool Resolve(Function*& slot, const char* name)
    {
        slot = reinterpret_cast<Function*>(m_library.resolve(name));
        return slot != nullptr;
    }

private:
    QLibrary m_library;
};

}  // namespace orvex

#define ORVEX71_LAZY_POINTER(name) decltype(&::name) name = nullptr;
