#pragma once
// The show-style byte the device receives for an entry.
#include "core/CrossTypes.h"
#include <cstdint>

std::uint8_t WireShowStyle(TProgram kind, int showStyle);
