# The upgrade: payloads, loaders, the version rule and the upload, over a recording sender and
# against the simulated transmitter, on real packages.
orvane_add_test(test_link_upgrade
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UpgradeTest.cpp
  LIBS orvane_core orvane_sim_transmitter orvane_test_packages)
target_include_directories(test_link_upgrade PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
# The upgrade window and its Tools item.
orvane_add_test(test_link_upgrade_gui
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UpgradeWindowTest.cpp
  LIBS orvane_gui orvane_sim_transmitter orvane_test_packages)
