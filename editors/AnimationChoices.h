#pragma once
// The rules of the animation window without its lists: one record per listed animation (the
// settings its entry gets on OK), which of them are ticked, the limit of seven ticks, the
// random-play question and what OK adds to the program.
#include "core/AnimationCatalogue.h"
#include "core/ProgramData.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What an item of the visible lists carries: its position in the master list.
struct TAnimationObject
{
    std::int32_t Index = -1;
};

// How an item of the visible lists is drawn; an empty colour keeps the list's own.
struct ItemColours
{
    std::optional<TColor> text;
    std::optional<TColor> background;
    bool operator==(const ItemColours&) const = default;
};
// classicList: the "Classic" list (ticked texts blue) or the "Specific" one (black);
// limitReached: seven are ticked, so the unticked ones are grey. A selected item has a blue
// background and a white text.
ItemColours itemColours(bool classicList, bool ticked, bool limitReached, bool selected);

class AnimationChoiceList
{
public:
    static constexpr int MaxTicked = 7;
    static constexpr int MaxEntries = 44;

    // randomState: the shared random-play choice (0 undecided, 1 enabled, 2 disabled).
    explicit AnimationChoiceList(std::uint8_t& randomState) : randomState_(randomState) {}

    // One record per listed animation of the catalogue, with the window's defaults: speed and
    // delay 3, green clips, nothing ticked. numbers and randomIds decide which animations take
    // part in the random play.
    void fill(const AnimationCatalogue::Catalogue& catalogue, std::vector<std::uint8_t> numbers,
              std::vector<std::uint8_t> randomIds);
    // Ticks the animation of every animation entry of the program, in list order, and gives
    // its record the entry's options (a later entry of the same animation wins). An entry
    // whose ProgramName is no position of the catalogue ticks nothing.
    void applyProgram(const std::vector<TCrossProgramData>& program);

    int count() const { return int(records_.size()); }
    const std::vector<TCrossProgramData>& AnimationChoices() const { return records_; }
    const TCrossProgramData& record(int index) const { return records_.at(std::size_t(index)); }
    TCrossProgramData& record(int index) { return records_.at(std::size_t(index)); }
    QString name(int index) const { return names_.at(index); }
    // Field 6 of the line: the "Classic" list, otherwise "Specific".
    bool classic(int index) const { return classic_.at(std::size_t(index)); }
    bool ticked(int index) const { return ticked_.at(std::size_t(index)); }

    int GetCheckedCount() const;
    bool IsCanAppend() const { return GetCheckedCount() < MaxTicked + 1; }
    bool IsLockList() const { return GetCheckedCount() < MaxTicked; }
    bool IsNeedUpdate() const
    {
        const int n = GetCheckedCount();
        return n == MaxTicked - 1 || n == MaxTicked;
    }
    // The animation's number is one of the random-play numbers.
    bool CheckAnimationIsRandom(int index) const;

    enum class Tick {
        Done,      // the tick stands
        Refused,   // an eighth tick: undone, the limit text is due
        AskRandom, // the tick stands and the random-play question is due
    };
    // The check state of an animation changed. While the window fills its lists
    // (initComplete false) only the state is taken.
    Tick setTicked(int index, bool on, bool initComplete);
    // The answer to the random-play question.
    void answerRandomQuestion(bool yes) { randomState_ = yes ? 1 : 2; }

    // What OK appends once every animation entry is gone and `others` entries are left: the
    // ticked animations in catalogue order, as many as fit into 44. counted: a ticked
    // animation was considered at all.
    struct Additions
    {
        std::vector<TDataClass> entries;
        bool counted = false;
    };
    Additions additions(int others) const;

    // The body of the random-play question from its four paragraphs.
    static QString randomQuestionText(const QString& c1, const QString& c2, const QString& c3,
                                      const QString& c4);

private:
    std::uint8_t& randomState_;
    std::vector<TCrossProgramData> records_;
    QStringList names_;
    std::vector<bool> classic_;
    std::vector<bool> ticked_;
    std::vector<std::uint8_t> numbers_;
    std::vector<std::uint8_t> randomIds_;
};
