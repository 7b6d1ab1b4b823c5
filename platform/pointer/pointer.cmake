# The pointer settings on the Linux desktop: GNOME (gio), KDE Plasma (its
# configuration files and the session bus), plain X11 (libX11).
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
)
target_link_libraries(orvex71_pointer PUBLIC orvex71_core Qt6::DBus PRIVATE PkgConfig::GIO PkgConfig::X11)
