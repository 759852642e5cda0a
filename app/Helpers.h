#pragma once
// Small helpers shared across the program.
#include "app/CrossTypes.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

enum class LevelDirection { Speed = 0, Delay = 1 };

// Editor level 1-5 to the value the cross receives; other levels give fallback unchanged.
int LevelToValue(int level, LevelDirection direction, int fallback);
inline int LevelToSpeed(int level, int fallback = 0) { return LevelToValue(level, LevelDirection::Speed, fallback); }
inline int LevelToDelay(int level, int fallback = 0) { return LevelToValue(level, LevelDirection::Delay, fallback); }

// The show-style byte the device receives for an entry.
std::uint8_t WireShowStyle(TProgram kind, int showStyle);

// Splits at commas only; an item in double quotes may hold commas, and "" inside quotes is
// one quote. Spaces are part of the items.
QStringList SplitCommaText(const QString& text);
// Item index (from 0); std::nullopt past the last item.
std::optional<QString> CommaItem(const QString& text, int index);

// Returns after ms milliseconds, processing events all the while (a nested event loop ended
// by a timer: the windows stay live and no core is spun).
void WaitWithMessages(int ms);
