# Enrolment and selection of crosses: the register files, the rules of both grids and the
# enrolment exchanges against the simulated transmitter, then the two windows.
orvane_add_test(test_settings_enrol
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EnrolmentTest.cpp
  LIBS orvane_core orvane_sim_transmitter)
orvane_add_test(test_settings_enrol_gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnrolmentWindowsTest.cpp
  LIBS orvane_gui orvane_sim_transmitter)
