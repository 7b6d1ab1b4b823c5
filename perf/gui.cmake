# Widget files of perf/ (in widgets/).
list(APPEND ORVEX71_GUI_SOURCES
  perf/widgets/AdvancedPageControls.cpp
  perf/widgets/LightPageControls.cpp
  perf/widgets/EngineerPage.cpp
  perf/widgets/EngineerPageBinding.cpp
  perf/widgets/EngineerPageCaptions.cpp
  perf/widgets/EngineerPageLayout.cpp
)
list(APPEND ORVEX71_GUI_SOURCES perf/widgets/ColourChoiceDialog.cpp)
list(APPEND ORVEX71_GUI_SOURCES
  perf/widgets/AdvancedPage.cpp
  perf/widgets/LightPage.cpp
  perf/widgets/PageControls.cpp
  perf/widgets/PerformancePages.cpp
  perf/widgets/PointerPanel.cpp
)
