# The simulated transmitter, shared by the link tests, the window tests and the benchmarks:
# defined here once, included by this folder and, when the tests are off, by bench/.
add_library(orvane_sim_transmitter STATIC ${CMAKE_CURRENT_LIST_DIR}/SimTransmitter.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/SimTransmitter.h)
target_link_libraries(orvane_sim_transmitter PUBLIC orvane_core)
target_include_directories(orvane_sim_transmitter PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
