# Widget files of keys/ (in widgets/).
list(APPEND ORVEX71_GUI_SOURCES
  keys/widgets/MainPageControls.cpp
  keys/widgets/FunctionMenus.cpp
)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/KeyLabels.cpp)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/AssemblyKeyDialog.cpp)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/MenuPanel.cpp)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/ButtonMenus.cpp)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/KeyPages.cpp)
list(APPEND ORVEX71_GUI_SOURCES keys/widgets/ButtonMenusKeyboard.cpp)
