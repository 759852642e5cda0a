#pragma once
// Process-wide state shared between the parts of the program. Everything here is touched on
// the user-interface thread only, except AckReceived, which is guarded by AckMutex.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <mutex>
#include <vector>

// Serials of the crosses chosen as targets, ten characters each, no separators.
extern QByteArray TargetSerialList;

// Built from the animation catalogue when the main window first shows.
extern std::vector<std::uint8_t> AnimationNumbers;
extern std::vector<std::uint8_t> AnimationParams;
extern std::vector<std::uint8_t> RandomAnimationIDs;

// 0 undecided, otherwise what the user chose for random animation play.
extern std::uint8_t RandomAnimationState;

extern bool AckReceived;
extern std::mutex AckMutex;
extern bool SendBusy;
extern bool CompletingProgram;

// The [Message] texts of the current language. They start empty and keep their value until a
// language file provides a new one.
namespace MessageTexts {
QString text(const QString& key);
void set(const QString& key, const QString& value);
void clear();
// The keys read from every language file, in their order.
const QStringList& keys();
// Keys that a language lacking them empties instead of keeping.
bool emptiedWhenMissing(const QString& key);
} // namespace MessageTexts
