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
list(APPEND ORVEX71_GUI_SOURCES
  macro/widgets/MacroListWidget.cpp
  macro/widgets/StepList.cpp
  macro/widgets/DelayOptions.cpp
  macro/widgets/InsertPanel.cpp
  macro/widgets/MacroPageNames.cpp
  macro/widgets/MacroPage.cpp
  macro/widgets/MacroLibraryMenu.cpp
  macro/widgets/StepEditing.cpp
  macro/widgets/MacroRecording.cpp
)
