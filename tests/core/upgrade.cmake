# Upgrade packages on the computer: real archives made with libzip, unpacked, checked and
# installed.
orvane_add_test(test_core_upgrade
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UpgradePackageTest.cpp
  LIBS orvane_core orvane_test_packages)
