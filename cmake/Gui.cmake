# The window layer: widget files of every subsystem folder (listed in
# <folder>/gui.cmake) form orvex71_gui; app/main.cpp is the configurator.
set(ORVEX71_GUI_SOURCES)
# Libraries and definitions a folder's widget files need (set in gui.cmake).
set(ORVEX71_GUI_LINK_LIBRARIES)
set(ORVEX71_GUI_DEFINITIONS)
foreach(folder app ui keys perf macro platform)
  include(${CMAKE_SOURCE_DIR}/${folder}/gui.cmake OPTIONAL)
endforeach()

include(${CMAKE_SOURCE_DIR}/platform/pointer/pointer.cmake)

add_library(orvex71_gui STATIC ${ORVEX71_GUI_SOURCES})
target_link_libraries(orvex71_gui PUBLIC orvex71_core orvex71_pointer Qt6::Widgets Qt6::Gui
  ${ORVEX71_GUI_LINK_LIBRARIES})
target_compile_definitions(orvex71_gui PRIVATE ${ORVEX71_GUI_DEFINITIONS})
if(TARGET orvex71_device)
  target_link_libraries(orvex71_gui PUBLIC orvex71_device)
endif()

# The skin pictures, built in as :/skin/<name>.argb (sizes in :/skin/index):
# the committed PNGs packed at build time into the form the window draws them
# in (no decoding at run time; the resource compressor keeps them small).
# The pictures of the window's first frame are built in uncompressed: the
# window draws them straight from the program's own pages, with nothing to
# unpack before it shows (a test checks the list against the first frame).
set(ORVEX71_FIRST_FRAME_PICTURES
  AppIcon L1_BackGround L1_Back1 KeyS_01 CbS_D BtnS_01 SetS_01 SetS_03 WebS_01 MiniS_01 ExitS_01)
add_executable(orvex71_pack_pictures tools/pack_pictures/main.cpp ui/widgets/PackedPicture.cpp)
target_include_directories(orvex71_pack_pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(orvex71_pack_pictures PRIVATE Qt6::Gui)
file(GLOB ORVEX71_SKIN_FILES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/resources/skin/*.png")
if(ORVEX71_SKIN_FILES)
  set(ORVEX71_PACKED_DIR ${CMAKE_BINARY_DIR}/packed)
  set(ORVEX71_PACKED_SKIN)
  set(ORVEX71_PACKED_FIRST_FRAME ${ORVEX71_PACKED_DIR}/skin/index)
  foreach(picture ${ORVEX71_SKIN_FILES})
    get_filename_component(name ${picture} NAME_WE)
    if(name IN_LIST ORVEX71_FIRST_FRAME_PICTURES)
      list(APPEND ORVEX71_PACKED_FIRST_FRAME ${ORVEX71_PACKED_DIR}/skin/${name}.argb)
    else()
      list(APPEND ORVEX71_PACKED_SKIN ${ORVEX71_PACKED_DIR}/skin/${name}.argb)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${ORVEX71_PACKED_SKIN} ${ORVEX71_PACKED_FIRST_FRAME}
    COMMAND orvex71_pack_pictures ${ORVEX71_PACKED_DIR}/skin ${ORVEX71_SKIN_FILES}
    DEPENDS orvex71_pack_pictures ${ORVEX71_SKIN_FILES}
    COMMENT "Packing the skin pictures"
    VERBATIM)
  qt_add_resources(orvex71_gui orvex71_skin
    PREFIX "/"
    BASE "${ORVEX71_PACKED_DIR}"
    FILES ${ORVEX71_PACKED_SKIN})
  qt_add_resources(orvex71_gui orvex71_skin_first_frame
    PREFIX "/"
    BASE "${ORVEX71_PACKED_DIR}"
    FILES ${ORVEX71_PACKED_FIRST_FRAME}
    OPTIONS --no-compress)
endif()

add_executable(orvex71 app/main.cpp)
target_link_libraries(orvex71 PRIVATE orvex71_gui)
install(TARGETS orvex71)
