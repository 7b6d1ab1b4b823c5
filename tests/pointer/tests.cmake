# The desktop pointer backends: mappings, KDE files, GNOME against a real
# GSettings with the memory backend and the installed schemas.
if(TARGET orvex71_pointer)
  file(GLOB ORVEX71_POINTER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
  pkg_check_modules(GIO_TESTS REQUIRED IMPORTED_TARGET gio-2.0)
  add_executable(orvex71_pointer_tests ${ORVEX71_POINTER_TESTS} ${CMAKE_CURRENT_LIST_DIR}/pointer_test_main.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(orvex71_pointer_tests PRIVATE orvex71_pointer PkgConfig::GIO_TESTS Qt6::Test GTest::gtest)
  gtest_discover_tests(orvex71_pointer_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GSETTINGS_BACKEND=memory")
endif()
