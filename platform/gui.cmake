# Stand-ins for platform services used by the window layer.
list(APPEND ORVEX71_GUI_SOURCES
  platform/QtVirtualKeys.cpp
  platform/EvdevVirtualKeys.cpp
  platform/QtInputListener.cpp
  platform/InputListener.cpp
)
# On X11 the macro recorder hears other windows through XInput2 raw events.
# libXi is opened when the recorder first listens (only its headers here);
# libX11 is loaded by Qt's own platform pieces anyway.
pkg_check_modules(XINPUT2 IMPORTED_TARGET xi)
pkg_check_modules(XLIB IMPORTED_TARGET x11)
if(XINPUT2_FOUND AND XLIB_FOUND)
  list(APPEND ORVEX71_GUI_SOURCES platform/X11RawInputListener.cpp)
  add_library(orvex71_xinput2_headers INTERFACE)
  target_include_directories(orvex71_xinput2_headers INTERFACE ${XINPUT2_INCLUDE_DIRS})
  list(APPEND ORVEX71_GUI_LINK_LIBRARIES orvex71_xinput2_headers PkgConfig::XLIB)
  list(APPEND ORVEX71_GUI_DEFINITIONS ORVEX71_HAVE_XINPUT2)
else()
  message(STATUS "libxi not found: the macro recorder hears the configurator's own window only")
endif()
