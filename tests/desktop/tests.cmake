# The window on a real X server with a window manager (skips when Xvfb,
# openbox or xdotool is missing).
if(TARGET orvex71)
  add_test(NAME DesktopTest COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_test.sh $<TARGET_FILE:orvex71>)
  set_tests_properties(DesktopTest PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 RUN_SERIAL TRUE)
endif()
