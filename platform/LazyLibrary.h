#pragma once

#include <QLibrary>

#include <optional>

namespace orvex {

// A desktop library that only some sessions use (gio on GNOME, XInput on
// X11), opened when a feature first needs it instead of at every start of
// the window. Once opened it stays loaded for the rest of the process.
//
// The functions are listed once, as an X-macro of their names, and kept as
// pointers of the types the library's own header declares:
//   #define GIO_FUNCTIONS(F) F(g_free) F(g_settings_new_full)
//   struct Gio { GIO_FUNCTIONS(ORVEX71_LAZY_POINTER) };
//   const Gio* gio = OpenLazily<Gio>("gio-2.0", 0, [](LazyLibrary& library, Gio& found) {
//   #define RESOLVE(name) &&library.Resolve(found.name, #name)
//       return true GIO_FUNCTIONS(RESOLVE);
//   });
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

// The functions of a library, opened and looked up on the first call (once
// per process, whichever thread calls first); nullptr when the library or one
// of the functions is missing. resolveAll fills the functions in.
template <typename Functions>
const Functions* OpenLazily(const char* name, int majorVersion, bool (*resolveAll)(LazyLibrary&, Functions&))
{
    static const std::optional<Functions> opened = [&]() -> std::optional<Functions> {
        static LazyLibrary library(name, majorVersion);
        Functions found;
        if (!library.Load() || !resolveAll(library, found))
            return std::nullopt;
        return found;
    }();
    return opened ? &*opened : nullptr;
}

}  // namespace orvex

#define ORVEX71_LAZY_POINTER(name) decltype(&::name) name = nullptr;
