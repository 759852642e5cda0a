/*
 * Holds the animation picker's state: one default record per catalogue animation, named by its
 * 1-based position, kept in step with a name list, a classic flag and a tick flag. applyProgram
 * ticks and overwrites the records an existing program already holds. setTicked keeps the tick
 * limit and says when to ask about random animations. additions turns ticked records into entries
 * that fit beside the others, and itemColours picks a list item's colours.
 */
#include "editors/AnimationChoices.h"
#include <algorithm>

void AnimationChoiceList::fill(const AnimationCatalogue::Catalogue& catalogue,
                               std::vector<std::uint8_t> numbers,
                               std::vector<std::uint8_t> randomIds)
{
    records_.clear();
    names_.clear();
    classic_.clear();
    ticked_.clear();
    numbers_ = std::move(numbers);
    randomIds_ = std::move(randomIds);
    // Counts from 1, so the first animation is named "1"; positionOf finds records again from that
    // name.
    int k = 0;
    for (const AnimationCatalogue::Animation& a : catalogue.listed) {
        ++k;
        TCrossProgramData r;
        r.ProgramStyle = TAnimation;
        r.ProgramName = QString::number(k);
        r.ProgramContent = a.name;
        r.ProgramSpeed = 3;
        r.ProgramDelay = 3;
        r.MiniCrossVisible = false;
        r.MiniCrossColor = EntryColorGreen;
        r.TextColor = EntryColorGreen;
        r.ProgramFontSize = mbsmall;
        r.ProramShowStyle = 0;
        r.ProgramReversed = true; // green clips
        r.ProgramChecked = true;
        records_.push_back(r);
        names_ << a.name;
        classic_.push_back(a.random);
        ticked_.push_back(false);
    }
}

void AnimationChoiceList::applyProgram(const std::vector<TCrossProgramData>& program)
{
    for (const TCrossProgramData& e : program) {
        if (e.ProgramStyle != TAnimation)
            continue;
        // A program entry named "3" ticks and replaces the record at index 2; names that give no
        // position are skipped.
        const auto k = AnimationCatalogue::positionOf(e.ProgramName, count());
        if (!k)
            continue;
        ticked_[std::size_t(*k - 1)] = true;
        records_[std::size_t(*k - 1)] = e;
    }
}

int AnimationChoiceList::GetCheckedCount() const
{
    return int(std::count(ticked_.begin(), ticked_.end(), true));
}

bool AnimationChoiceList::CheckAnimationIsRandom(int index) const
{
    if (index < 0 || index >= count())
        return false;
    const auto k = AnimationCatalogue::positionOf(record(index).ProgramName, int(numbers_.size()));
    if (!k)
        return false;
    // The position picks an animation number; position 2 reads numbers_[1], which is random when
    // found in randomIds_.
    const std::uint8_t number = numbers_[std::size_t(*k - 1)];
    return std::find(randomIds_.begin(), randomIds_.end(), number) != randomIds_.end();
}

AnimationChoiceList::Tick AnimationChoiceList::setTicked(int index, bool on, bool initComplete)
{
    if (index < 0 || index >= count())
        return Tick::Done;
    ticked_[std::size_t(index)] = on;
    // Before initialisation is complete, ticks are stored without the limit or the random
    // question.
    if (!initComplete)
        return Tick::Done;
    bool anyRandom = false;
    for (int i = 0; i < count(); ++i)
        anyRandom = anyRandom || (ticked(i) && CheckAnimationIsRandom(i));
    if (!anyRandom)
        randomState_ = 0; // decided again once a random animation is ticked anew
    // The count already includes the new tick, so the tick that exceeds MaxTicked is undone.
    if (GetCheckedCount() > MaxTicked) {
        ticked_[std::size_t(index)] = false;
        return Tick::Refused;
    }
    // Asks only when an animation is being ticked on, no random choice is settled, and this
    // animation is random.
    if (on && randomState_ == 0 && CheckAnimationIsRandom(index))
        return Tick::AskRandom;
    return Tick::Done;
}

AnimationChoiceList::Additions AnimationChoiceList::additions(int others) const
{
    Additions out;
    // When the others already fill MaxEntries, counted stays false and nothing is added.
    if (others >= MaxEntries)
        return out;
    int i = 0;
    for (int index = 0; index < count(); ++index) {
        if (!ticked(index))
            continue;
        ++i;
        out.counted = true;
        // With others = MaxEntries - 1 and three ticked, only the first ticked record is added,
        // yet counted is true.
        if (others + i <= MaxEntries)
            out.entries.emplace_back(record(index));
    }
    return out;
}

QString AnimationChoiceList::randomQuestionText(const QString& c1, const QString& c2,
                                                const QString& c3, const QString& c4)
{
    return c1 + QStringLiteral("\n\n") + c2 + QLatin1Char('\n') + c3 + QStringLiteral("\n\n") + c4;
}

ItemColours itemColours(bool classicList, bool ticked, bool limitReached, bool selected)
{
    constexpr TColor blue = 0xFF0000, grey = 0x808080;
    ItemColours c;
    // A ticked name is blue in the classic list and black otherwise. Unticked names turn grey once
    // the limit is reached.
    if (ticked)
        c.text = classicList ? blue : clBlack;
    else if (limitReached)
        c.text = grey;
    if (selected) {
        c.background = blue;
        c.text = clWhite; // blue on blue would hide a ticked name
    }
    return c;
}
