# The hidapi shim over the simulated transmitter: the hidapi backend's test and its benchmark
# link it instead of the real library.
if(NOT TARGET orvane_hidapi_shim)
  add_library(orvane_hidapi_shim STATIC ${CMAKE_CURRENT_LIST_DIR}/HidapiShim.cpp)
  target_include_directories(orvane_hidapi_shim PUBLIC ${HIDAPI_INCLUDE_DIRS} ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(orvane_hidapi_shim PUBLIC orvane_sim_transmitter)
endif()
