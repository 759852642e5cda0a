# Working hours and the power schedule: the rules headless (with the seeded run of random menu
# choices), then the window against the simulated transmitter.
orvane_add_test(test_settings_workhours
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorkingHourScheduleTest.cpp
  LIBS orvane_core)
orvane_add_test(test_settings_workhours_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorkingHourWindowTest.cpp
  LIBS orvane_gui orvane_sim_transmitter)
