// The transceiver behind the simulated port: an SPI slave (mode 0, MSB
// first) in front of the LoRa register file and its 256-byte FIFO.
#pragma once

#include "ftd2xx_sim.h"

namespace ftsim {

constexpr uint8_t kLineMosi = 0x01;
constexpr uint8_t kLineCs = 0x02;
constexpr uint8_t kLineClk = 0x04;
constexpr uint8_t kLineMiso = 0x10;

void chipPowerOn(Device& d);

// Drives the host's output lines; handles chip-select and clock edges.
void chipDriveLines(Device& d, uint8_t lines);

} // namespace ftsim
