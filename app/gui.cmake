# Widget files of app/ (the window shell).
list(APPEND ORVEX71_GUI_SOURCES
  app/MainWindow.cpp
  app/SkinnedPage.cpp
  app/PageChrome.cpp
  app/LoadingForm.cpp
  app/SingleInstance.cpp
  app/LocalSocketServer.cpp
)
list(APPEND ORVEX71_GUI_SOURCES
  app/Configurator.cpp
  app/Messages.cpp
  app/Navigation.cpp
  app/WindowController.cpp
)
list(APPEND ORVEX71_GUI_SOURCES
  app/AppOptions.cpp
  app/DeviceThread.cpp
  app/DeviceController.cpp
)
list(APPEND ORVEX71_GUI_SOURCES app/FirstPaintProbe.cpp app/DeferredStart.cpp
  app/FirstFrameWarmUp.cpp)
# Qt Gui loads fontconfig anyway; the start reads its configuration early,
# and captions ask it which font families the desktop has.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
list(APPEND ORVEX71_GUI_LINK_LIBRARIES PkgConfig::FONTCONFIG)
list(APPEND ORVEX71_GUI_SOURCES app/MacroNaming.cpp)
list(APPEND ORVEX71_GUI_SOURCES
  app/WindowDrag.cpp
  app/CloseAfterTransfer.cpp
  app/ReadRetry.cpp
  app/DeviceStatusLine.cpp
  app/ShellAccessibility.cpp
)
list(APPEND ORVEX71_GUI_SOURCES app/KeyTestController.cpp)
