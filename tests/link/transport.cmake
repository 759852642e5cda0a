# The transport: HID controller, WriteToLed and its wait, device answers, the progress and
# monitor windows, against the simulated transmitter.
orvane_add_test(test_link_transport
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TransportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AnswersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HidControllerTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LinkWindowsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MainWindowLinkTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MainWindowSendTest.cpp
  LIBS orvane_gui orvane_sim_transmitter)
target_include_directories(test_link_transport PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)

orvane_add_fuzzer(fuzz_receive_data
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FuzzReceiveData.cpp
  LIBS orvane_core)

# The hidapi backend's own code, linked with a shim of the hidapi functions over the
# simulated transmitter instead of the real library.
if(TARGET orvane_hidapi_backend)
  include(${CMAKE_CURRENT_LIST_DIR}/hidapi_shim/shim.cmake)
  orvane_add_test(test_link_hidapi
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HidapiBackendTest.cpp
    LIBS orvane_hidapi_backend orvane_hidapi_shim orvane_core)
  target_include_directories(test_link_hidapi PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
