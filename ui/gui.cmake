# Widget files of ui/ (the window layer).
list(APPEND ORVEX71_GUI_SOURCES
  ui/widgets/SkinPictures.cpp
  ui/widgets/PackedPicture.cpp
  ui/widgets/ControlTable.cpp
  ui/widgets/SkinPicture.cpp
  ui/widgets/SkinLabel.cpp
  ui/widgets/CaptionDrawing.cpp
  ui/widgets/CaptionsDrawnAhead.cpp
  ui/widgets/SkinControl.cpp
  ui/widgets/AccessibleControl.cpp
)
list(APPEND ORVEX71_GUI_SOURCES
  ui/widgets/NumericEdit.cpp
  ui/widgets/RectShape.cpp
  ui/widgets/PasswordDialog.cpp
)
list(APPEND ORVEX71_GUI_SOURCES ui/widgets/ControlFactory.cpp ui/widgets/FontSubstitutes.cpp
  ui/widgets/InstalledFonts.cpp)
list(APPEND ORVEX71_GUI_SOURCES
  ui/widgets/SkinPlacer.cpp
  ui/widgets/SkinGroups.cpp
  ui/widgets/SkinApplier.cpp
)
list(APPEND ORVEX71_GUI_SOURCES ui/widgets/LanguageApplier.cpp ui/widgets/ButtonFamilies.cpp)
list(APPEND ORVEX71_GUI_SOURCES
  ui/widgets/DialogFrame.cpp
  ui/widgets/DialogFrameDescription.cpp
  ui/widgets/DialogFrameLayout.cpp
  ui/widgets/DialogFrameAccessibility.cpp
  ui/widgets/DialogSlot.cpp
  ui/widgets/KeyCaptureEdit.cpp
)
list(APPEND ORVEX71_GUI_SOURCES ui/widgets/BinFileDialog.cpp)
