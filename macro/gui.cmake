# Widget files of macro/ (in widgets/).
list(APPEND ORVEX71_GUI_SOURCES
  macro/widgets/MacroPageControls.cpp
)
list(APPEND ORVEX71_GUI_SOURCES macro/widgets/LibraryNameLists.cpp)
list(APPEND ORVEX71_GUI_SOURCES
  macro/widgets/MacroNameDialog.cpp
  macro/widgets/StepKeyDialog.cpp
  macro/widgets/StepDelayDialog.cpp
  macro/widgets/StepValueDialog.cpp
)
