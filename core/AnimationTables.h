#pragma once
// The animation tables built from the catalogue when the main window first shows, and the
// random-play choice; read by the payloads and the animation window.
#include <cstdint>
#include <vector>

extern std::vector<std::uint8_t> AnimationNumbers;
extern std::vector<std::uint8_t> AnimationParams;
extern std::vector<std::uint8_t> RandomAnimationIDs;

// 0 undecided, otherwise what the user chose for random animation play.
extern std::uint8_t RandomAnimationState;
