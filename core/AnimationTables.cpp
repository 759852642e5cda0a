/*
 * Definitions of the shared animation tables and random-play state, which loadTables fills.
 */
#include "core/AnimationTables.h"

std::vector<std::uint8_t> AnimationNumbers;
std::vector<std::uint8_t> AnimationParams;
std::vector<std::uint8_t> RandomAnimationIDs;
std::uint8_t RandomAnimationState = 0;
