# The macro recording end to end on a private X server (xvfb-run), keys and
# clicks sent with XTest; skipped (77) without them.
if(TARGET orvex71_gui AND TARGET orvex71_device)
  pkg_check_modules(XTEST IMPORTED_TARGET xtst x11)
  if(XTEST_FOUND)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(orvex71_macro_record_e2e
      ${CMAKE_CURRENT_LIST_DIR}/macro_record_e2e_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/XServerInput.cpp)
    target_link_libraries(orvex71_macro_record_e2e PRIVATE orvex71_gui Qt6::Test GTest::gtest PkgConfig::XTEST)
    if(XINPUT2_FOUND)
      # The recorder then must hear the X server (libXi is opened at run time).
      target_compile_definitions(orvex71_macro_record_e2e PRIVATE ORVEX71_HAVE_XINPUT2)
    endif()
    add_test(NAME macro_record_e2e
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_macro_record_e2e.sh $<TARGET_FILE:orvex71_macro_record_e2e>)
  else()
    add_test(NAME macro_record_e2e
             COMMAND sh -c "echo 'SKIP: libxtst-dev is not installed: the test cannot send keys and clicks'; exit 77")
  endif()
  set_tests_properties(macro_record_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
