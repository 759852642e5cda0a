/*
 * Turns a program source into a sequence of entries and plays them one after another. Each of the
 * three factories builds a Program of callbacks. fromList reads a live list by reference, while
 * fromCopy and fromPlan own their data through shared pointers that the lambdas capture. entryFor
 * decides whether an entry plays on the cross, as a clip or not at all, and sets its time limit.
 * StartPlay takes a planned entry or asks entryFor, stamps its start and hands it to play;
 * ReceiveState and AnimTimerTimer are the two ways it moves on through next.
 */
#include "cross/ProgramSequencer.h"
#include "core/Levels.h"
#include "core/ProgramList.h"

ProgramSequencer::Program ProgramSequencer::fromList(const ProgramList& list,
                                                     const std::vector<std::uint8_t>& numbers)
{
    // Captures list and numbers by reference, so both must outlive every sequencer holding this
    // Program; planned stays null, so each start reads the list afresh.
    return {[&list] { return list.count(); }, [&list](int i) { return list.record(i); },
            [&numbers]() -> const std::vector<std::uint8_t>& { return numbers; }, nullptr};
}

ProgramSequencer::Program ProgramSequencer::fromCopy(std::vector<TCrossProgramData> entries,
                                                     std::vector<std::uint8_t> numbers)
{
    // Shared pointers let the Program be copied cheaply while every copy reads the same const
    // vectors; at() throws for an index past the end.
    auto e = std::make_shared<const std::vector<TCrossProgramData>>(std::move(entries));
    auto n = std::make_shared<const std::vector<std::uint8_t>>(std::move(numbers));
    return {[e] { return int(e->size()); }, [e](int i) { return e->at(std::size_t(i)); },
            [n]() -> const std::vector<std::uint8_t>& { return *n; }, nullptr};
}

ProgramSequencer::Program ProgramSequencer::fromPlan(std::vector<Entry> plan)
{
    auto p = std::make_shared<const std::vector<Entry>>(std::move(plan));
    Program program;
    program.count = [p] { return int(p->size()); };
    program.entry = [p](int i) { return p->at(std::size_t(i)).data; };
    // With planned set, StartPlay and plan() never call entryFor; numbers is left empty because no
    // clip lookup happens.
    program.planned = p;
    return program;
}

std::vector<ProgramSequencer::Entry> ProgramSequencer::plan() const
{
    std::vector<Entry> out;
    // A default-constructed Program has no count callback and counts as empty.
    const int count = program_.count ? program_.count() : 0;
    for (int i = 0; i < count; ++i)
        out.push_back(program_.planned ? program_.planned->at(std::size_t(i))
                                       : entryFor(i, program_.entry(i)));
    return out;
}

ProgramSequencer::ProgramSequencer(Program program, const Clock* clock)
    : program_(std::move(program)), clock_(clock)
{
}

std::uint32_t ProgramSequencer::holdTime(const TCrossProgramData& data)
{
    // The result is in milliseconds: if LevelToDelay gives 3 for the nearest level, the entry
    // holds 6000 ms.
    return std::uint32_t(LevelToDelay(nearestLevel(data.ProgramDelay))) * 2000u;
}

bool ProgramSequencer::crossEndsByItself(const CrossPreview& p)
{
    // A start on a cross that paints nowhere tells what the preview's cross will do.
    CrossEngine probe;
    probe.setModeWidth(8);
    playOnCross(probe, p);
    return probe.raisesReceiveState();
}

void ProgramSequencer::playOnCross(CrossEngine& cross, const CrossPreview& p)
{
    // Stop first so the values below apply to a fresh start; setStart comes last so it picks them
    // all up.
    cross.setStop(true);
    cross.setProgramStyle(p.ProgramStyle);
    cross.setProgramSpeed(p.ProgramSpeed);
    cross.setProgramDelay(p.ProgramDelay);
    cross.setMiniCrossVisible(p.MiniCrossVisible);
    cross.setMiniCrossColor(p.MiniCrossColor);
    cross.setTextColor(p.TextColor);
    // A null ProgramContent leaves the cross's earlier content in place.
    if (p.ProgramContent)
        cross.setProgramContent(*p.ProgramContent);
    cross.setProgramFontSize(p.ProgramFontSize);
    cross.setProramShowStyle(p.ProramShowStyle);
    cross.setProgramReversed(p.ProgramReversed);
    cross.setStart(true);
}

ProgramSequencer::Entry ProgramSequencer::entryFor(int index, const TCrossProgramData& data) const
{
    Entry e;
    e.index = index;
    e.data = data;
    switch (data.ProgramStyle) {
    case TAnimation: {
        e.shows = Shows::Clip;
        e.timeLimit = holdTime(data);
        // A static empty vector gives clipPreviewOf a reference that outlives the call when the
        // Program has no numbers callback.
        static const std::vector<std::uint8_t> none;
        const auto clip = clipPreviewOf(data, program_.numbers ? program_.numbers() : none);
        if (clip) {
            e.clipPath = clip->path;
            e.clipSpeed = clip->speed;
        } else {
            // Without a clip, clipPath stays empty and only the speed is set, so the entry still
            // waits out its clip time.
            e.clipSpeed = LevelToSpeed(nearestLevel(data.ProgramSpeed));
        }
        break;
    }
    case TTime:
    case TTem:
    case TDate:
    case TText1:
        e.shows = Shows::Cross;
        // Only a text has content of its own; the others keep whatever the cross held.
        e.cross = crossPreviewOf(data, data.ProgramStyle == TText1);
        // A limit of 0 makes the entry wait for OnReceiveState; when the probe shows the cross
        // would not raise it, the hold time keeps the preview moving.
        e.timeLimit = crossEndsByItself(e.cross) ? 0 : holdTime(data);
        break;
    default:
        e.shows = Shows::Nothing;
        e.timeLimit = holdTime(data);
        break;
    }
    return e;
}

void ProgramSequencer::start()
{
    index_ = 0;
    StartPlay(0);
}

void ProgramSequencer::StartPlay(int index)
{
    const int count = program_.count ? program_.count() : 0;
    index_ = index;
    if (index < 0 || index >= count) {
        // Nothing to play there (the list was emptied): nothing plays until the next start.
        const bool was = playing_;
        playing_ = false;
        // stopped fires only when playback passes from playing to not playing, so repeated calls
        // on an empty list report once.
        if (was && stopped)
            stopped();
        return;
    }
    current_ = program_.planned ? program_.planned->at(std::size_t(index))
                                : entryFor(index, program_.entry(index));
    // Taken from the sequencer's clock; AnimTimerTimer and deadline both measure from it.
    current_.started = now();
    playing_ = true;
    if (play)
        play(current_);
}

void ProgramSequencer::next()
{
    const int count = program_.count ? program_.count() : 0;
    // With count 3, index 2 wraps to 0; with count 0 the index becomes 0 and StartPlay then stops
    // playback.
    index_ = index_ + 1 < count ? index_ + 1 : 0;
    StartPlay(index_);
}

void ProgramSequencer::ReceiveState(bool State)
{
    if (!State || !playing_)
        return;
    // Only an entry on the cross that waits for the cross ends with it.
    if (current_.shows != Shows::Cross || current_.timeLimit != 0)
        return;
    // An entry on a time limit ignores the cross's state; only an entry with limit 0 is ended
    // here.
    next();
}

void ProgramSequencer::AnimTimerTimer()
{
    if (!timerWanted())
        return;
    // Unsigned subtraction gives the right elapsed time across a tick count wrap.
    if (now() - current_.started >= current_.timeLimit)
        next();
}

void ProgramSequencer::stop()
{
    // Unlike an empty list, stop does not call stopped.
    playing_ = false;
}

std::optional<std::uint32_t> ProgramSequencer::deadline() const
{
    if (!timerWanted())
        return std::nullopt;
    // The sum wraps with the tick count, so it compares the same way now() does.
    return current_.started + current_.timeLimit;
}
