# The pointer settings on the Linux desktop: GNOME (gio), KDE Plasma (its
# configuration files and the session bus), plain X11 (libX11). Libraries
# that only some desktops need are opened when first used (LazyLibrary).
find_package(Qt6 REQUIRED COMPONENTS DBus)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

add_library(orvex71_pointer STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DesktopPointerMappings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GnomePointerBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KdeConfigText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KdePointerBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11PointerBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerSettingsApplier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../LazyLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../TaskThread.cpp
)
# gio is opened at run time, when GNOME's settings are first reached: only
# its headers here. libX11 is loaded by Qt's own platform pieces anyway.
target_include_directories(orvex71_pointer PRIVATE ${GIO_INCLUDE_DIRS})
target_link_libraries(orvex71_pointer PUBLIC orvex71_core Qt6::DBus PRIVATE PkgConfig::X11)
