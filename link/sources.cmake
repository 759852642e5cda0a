list(APPEND ORVANE_CORE_SOURCES
  link/CRC8_16_32.cpp
  link/FrameCodec.cpp
  link/DataDecode.cpp
  link/DeviceAnswers.cpp
  link/DeviceLink.cpp
  link/HidBackend.h
  link/HidController.cpp
  link/CommandSequences.cpp
  link/MonitorLog.cpp
  link/WireShowStyle.cpp
  link/UploadFiles.cpp
  link/UpgradeSequences.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  link/SendInputGuard.cpp
  link/TfrmDataMonitorWnd.cpp
  link/TfrmTipsWnd.cpp
  link/TfrmUpgrade.cpp
)

# The simulated transmitter, a HidBackend of its own: the program's --simulate, the tests and
# the benchmarks all link this one target.
add_library(orvane_sim_transmitter STATIC link/SimTransmitter.cpp link/SimTransmitter.h)
target_link_libraries(orvane_sim_transmitter PUBLIC orvane_core)
list(APPEND ORVANE_APP_EXTRA_LIBS orvane_sim_transmitter)

# The hidapi backend is an object library: the program links it with the real hidapi, one
# integration test with a shim over the simulated transmitter.
if(HIDAPI_FOUND)
  add_library(orvane_hidapi_backend OBJECT link/HidapiBackend.cpp link/HidapiBackend.h)
  target_include_directories(orvane_hidapi_backend PRIVATE ${HIDAPI_INCLUDE_DIRS})
  target_link_libraries(orvane_hidapi_backend PUBLIC orvane_core)
  target_compile_definitions(orvane_hidapi_backend INTERFACE ORVANE_HAVE_HIDAPI)
  if(LIBUDEV_FOUND AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_definitions(orvane_hidapi_backend PRIVATE ORVANE_HAVE_LIBUDEV)
    target_link_libraries(orvane_hidapi_backend PUBLIC PkgConfig::LIBUDEV)
  endif()
  list(APPEND ORVANE_APP_EXTRA_LIBS orvane_hidapi_backend PkgConfig::HIDAPI)
endif()
