#pragma once
// What a preview of the whole program plays when: the entries in list order, wrapping to the
// first, each until it has been shown once. A time, date, temperature or text entry plays on
// the cross until the cross raises OnReceiveState; an animation entry plays its clip for its
// clip time (2, 6, 10, 14 or 18 s by its delay level). An entry that could never end by
// itself (a style its kind lacks, speed 0, a kind without a player) moves on after the same
// time, so one odd entry from a file cannot stop the preview for good.
//
// No screen and no timer: a driver shows each entry it is handed, reports the cross's
// OnReceiveState and ticks while an entry plays on time. Time comes from a clock, so the same
// sequence can be played on a clock of its own.
#include "core/Clock.h"
#include "core/ProgramData.h"
#include "cross/CrossEngine.h"
#include "editors/EditorRules.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ProgramList;

class ProgramSequencer
{
public:
    // How an entry is shown.
    enum class Shows {
        Cross,   // on the cross, with the values of `cross`
        Clip,    // as a clip; the cross is stopped and hidden
        Nothing, // a kind without a player: what shows stays as it is
    };

    struct Entry
    {
        int index = -1;         // its place in the list (ProgramIndex)
        TCrossProgramData data; // a copy: the list may change while it plays
        Shows shows = Shows::Nothing;
        CrossPreview cross; // Shows::Cross
        // Shows::Clip: the path as the clip player takes it (".swf"); empty when the entry's
        // position names no animation of the tables, so no clip plays for its clip time.
        QString clipPath;
        int clipSpeed = 0;
        // Milliseconds after which the entry ends on time; 0: it ends with the cross's
        // OnReceiveState.
        std::uint32_t timeLimit = 0;
        std::uint32_t started = 0; // tick count at its start
    };

    // The program, read at each entry's start: the list shown in a window may change while
    // the preview plays.
    struct Program
    {
        std::function<int()> count;
        std::function<TCrossProgramData(int index)> entry;
        // The animation numbers by catalogue position.
        std::function<const std::vector<std::uint8_t>&()> numbers;
        // Set: every entry decided already, played as it stands.
        std::shared_ptr<const std::vector<Entry>> planned;
    };
    // The live list and tables of a window.
    static Program fromList(const ProgramList& list, const std::vector<std::uint8_t>& numbers);
    // A program copied whole.
    static Program fromCopy(std::vector<TCrossProgramData> entries,
                            std::vector<std::uint8_t> numbers);
    // A program decided whole beforehand (plan()): played on another thread, it reads neither
    // the app folder nor the tables nor the process clock.
    static Program fromPlan(std::vector<Entry> plan);

    // clock nullptr: the process clock, read each time.
    explicit ProgramSequencer(Program program = {}, const Clock* clock = nullptr);
    ProgramSequencer(const ProgramSequencer&) = delete;
    ProgramSequencer& operator=(const ProgramSequencer&) = delete;

    void setProgram(Program program) { program_ = std::move(program); }
    void setClock(const Clock* clock) { clock_ = clock; }

    // Shows an entry; the driver then runs its entry timer as timerWanted() says.
    std::function<void(const Entry&)> play;
    // The list has no entry where the next one was to play: nothing plays any more.
    std::function<void()> stopped;

    // From the first entry.
    void start();
    // Plays the entry at `index` (ProgramIndex := index) when the list has one there;
    // otherwise nothing plays.
    void StartPlay(int index);
    // The cross's OnReceiveState: the next entry, when the one playing waits for it.
    void ReceiveState(bool State);
    // A tick of the entry timer: the next entry once the one playing has had its time.
    void AnimTimerTimer();
    // Nothing plays any more; later events are ignored.
    void stop();

    bool playing() const { return playing_; }
    int ProgramIndex() const { return index_; }
    // The entry playing (meaningful while playing()).
    const Entry& current() const { return current_; }
    // The entry plays on time: the driver's entry timer has to run.
    bool timerWanted() const { return playing_ && current_.timeLimit > 0; }
    // The tick count at which the entry playing ends on time.
    std::optional<std::uint32_t> deadline() const;

    // How an entry plays, without playing it.
    Entry entryFor(int index, const TCrossProgramData& data) const;
    // Every entry of the program, as each would play if started now.
    std::vector<Entry> plan() const;
    // The time an entry holds: its delay level (the nearest of 1-5) x 2000 ms.
    static std::uint32_t holdTime(const TCrossProgramData& data);
    // Whether a cross of width 8 started with these values raises OnReceiveState by itself.
    static bool crossEndsByItself(const CrossPreview& cross);
    // Stops the cross and starts it again with these values, in the order the cross takes them.
    static void playOnCross(CrossEngine& cross, const CrossPreview& p);

private:
    std::uint32_t now() const { return (clock_ ? *clock_ : appClock()).tickCount(); }
    void next();

    Program program_;
    const Clock* clock_ = nullptr;
    bool playing_ = false;
    int index_ = 0;
    Entry current_;
};
