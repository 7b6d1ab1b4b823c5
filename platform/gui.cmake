# Stand-ins for platform services used by the window layer.
list(APPEND ORVEX71_GUI_SOURCES
  platform/QtVirtualKeys.cpp
  platform/EvdevVirtualKeys.cpp
  platform/QtInputListener.cpp
  platform/InputListener.cpp
)
# On X11 the macro recorder hears other windows through XInput2 raw events.
pkg_check_modules(XINPUT2 IMPORTED_TARGET xi x11)
if(XINPUT2_FOUND)
  list(APPEND ORVEX71_GUI_SOURCES platform/X11RawInputListener.cpp)
  list(APPEND ORVEX71_GUI_LINK_LIBRARIES PkgConfig::XINPUT2)
  list(APPEND ORVEX71_GUI_DEFINITIONS ORVEX71_HAVE_XINPUT2)
else()
  message(STATUS "libxi not found: the macro recorder hears the configurator's own window only")
endif()
