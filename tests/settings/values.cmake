# The brightness, contour and temperature-correction windows: their rules headless, the
# windows against the simulated transmitter.
orvane_add_test(test_settings_values
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsValuesTest.cpp
  LIBS orvane_core)
orvane_add_test(test_settings_values_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsValueWindowsTest.cpp
  LIBS orvane_gui orvane_sim_transmitter)
