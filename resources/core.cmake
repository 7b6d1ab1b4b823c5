# Built-in resources of the core: factory images, the initial macro library,
# layout and language tables (pictures belong to the window). Every file in
# these folders is built in, under its path below resources/.
# Absolute paths: qt_add_resources resolves relative ones against the
# including directory, and BASE turns them into the aliases ("layout/org").
# They are small and read at every start: built in uncompressed, they are read
# in place, with nothing to unpack.
file(GLOB ORVEX71_CORE_RESOURCE_FILES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/resources/factory/*"
  "${CMAKE_SOURCE_DIR}/resources/layout/*"
  "${CMAKE_SOURCE_DIR}/resources/lang/*"
  "${CMAKE_SOURCE_DIR}/resources/macros/*")
if(ORVEX71_CORE_RESOURCE_FILES)
  qt_add_resources(orvex71_core orvex71_core_data
    PREFIX "/"
    BASE "${CMAKE_SOURCE_DIR}/resources"
    FILES ${ORVEX71_CORE_RESOURCE_FILES}
    OPTIONS --no-compress)
endif()
