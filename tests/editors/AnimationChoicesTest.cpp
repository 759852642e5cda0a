/*
 * Tests the tick list behind the animation picker. A Choices holder parses a ten-line catalogue
 * and fills an AnimationChoiceList, which keeps a reference to a random-play state byte. The tests
 * follow that list from fill, through applyProgram (ticks taken from an opened program) and
 * setTicked with its seven-tick limit and random question, to additions, which turns the ticks
 * into entries that must fit beside the other entries within 44. randomQuestionText and
 * itemColours are checked by their outputs alone.
 */
#include "editors/AnimationChoices.h"
#include <gtest/gtest.h>

namespace {
using AnimationCatalogue::parse;

// Ten animations; the odd positions (1, 3, 5, 7, 9) are Classic, numbers 11 … 20.
AnimationCatalogue::Catalogue tenAnimations()
{
    QStringList lines;
    for (int k = 1; k <= 10; ++k)
        lines << QStringLiteral("Anim %1,%2,,%3,1,%4").arg(k).arg(10 + k).arg(k).arg(k % 2);
    return parse(lines);
}

struct Choices
{
    Choices()
    {
        const auto c = tenAnimations();
        list.fill(c, c.numbers(), c.randomIds);
    }
    // Must stay declared before list: members are built in declaration order, and list is handed
    // this byte and writes the random answer into it, which the tests read back through
    // randomState.
    std::uint8_t randomState = 0;
    AnimationChoiceList list{randomState};
};

// Content is "stored " plus the name, so a test can tell that a record's content came from this
// entry and not from the catalogue.
TCrossProgramData entry(TProgram kind, const QString& name, int speed = 3)
{
    TCrossProgramData e;
    e.ProgramStyle = kind;
    e.ProgramName = name;
    e.ProgramContent = QStringLiteral("stored ") + name;
    e.ProgramSpeed = std::uint8_t(speed);
    e.ProgramDelay = 3;
    return e;
}
} // namespace

TEST(AnimationChoices, OneRecordPerListedAnimationWithTheWindowsDefaults)
{
    Choices c;
    ASSERT_EQ(c.list.count(), 10);
    // Index 3 is position 4: the name is the 1-based position as text, and the content is the
    // catalogue name.
    const TCrossProgramData& r = c.list.record(3);
    EXPECT_EQ(r.ProgramStyle, TAnimation);
    EXPECT_EQ(r.ProgramName, "4");
    EXPECT_EQ(r.ProgramContent, "Anim 4");
    EXPECT_EQ(r.ProgramSpeed, 3);
    EXPECT_EQ(r.ProgramDelay, 3);
    EXPECT_FALSE(r.MiniCrossVisible);
    EXPECT_EQ(r.MiniCrossColor, clLime);
    EXPECT_EQ(r.TextColor, clLime);
    EXPECT_EQ(r.ProgramFontSize, mbsmall);
    EXPECT_EQ(r.ProramShowStyle, 0);
    EXPECT_TRUE(r.ProgramReversed); // green clips
    EXPECT_TRUE(r.ProgramChecked);
    EXPECT_TRUE(c.list.classic(0));
    EXPECT_FALSE(c.list.classic(1));
    EXPECT_EQ(c.list.GetCheckedCount(), 0);
}

TEST(AnimationChoices, TheProgramsAnimationsAreTickedWithTheirOptions)
{
    Choices c;
    // Only animation entries named by a position from 1 to 10 tick. "2" and "9" tick indices 1 and
    // 8, while "11", "x", "0" and the time entry tick nothing. The second "2" overwrites the
    // first, so index 1 ends with speed 5.
    c.list.applyProgram({entry(TAnimation, "2", 1), entry(TTime, "5"), entry(TAnimation, "9"),
                         entry(TAnimation, "2", 5), // the same animation again: this one wins
                         entry(TAnimation, "11"), entry(TAnimation, "x"), entry(TAnimation, "0")});
    EXPECT_EQ(c.list.GetCheckedCount(), 2);
    EXPECT_TRUE(c.list.ticked(1));
    EXPECT_TRUE(c.list.ticked(8));
    EXPECT_FALSE(c.list.ticked(4)); // a time entry named "5" ticks nothing
    EXPECT_EQ(c.list.record(1).ProgramSpeed, 5);
    EXPECT_EQ(c.list.record(1).ProgramContent, "stored 2");
}

TEST(AnimationChoices, TheEighthTickIsRefused)
{
    Choices c;
    for (int i = 0; i < 7; ++i) {
        // IsNeedUpdate is true only once six are already ticked (i == 6), and it stays true at
        // seven.
        EXPECT_EQ(c.list.IsNeedUpdate(), i == 6) << i;
        EXPECT_TRUE(c.list.IsLockList());
        c.list.answerRandomQuestion(false);
        c.list.setTicked(i, true, true);
    }
    EXPECT_EQ(c.list.GetCheckedCount(), 7);
    EXPECT_FALSE(c.list.IsLockList()); // the others are drawn grey
    EXPECT_TRUE(c.list.IsNeedUpdate());
    EXPECT_TRUE(c.list.IsCanAppend());
    EXPECT_EQ(c.list.setTicked(8, true, true), AnimationChoiceList::Tick::Refused);
    EXPECT_FALSE(c.list.ticked(8));
    EXPECT_EQ(c.list.GetCheckedCount(), 7);
    // Unticking one frees a place.
    c.list.setTicked(0, false, true);
    EXPECT_EQ(c.list.setTicked(9, true, true), AnimationChoiceList::Tick::Done);
    EXPECT_EQ(c.list.GetCheckedCount(), 7);
}

TEST(AnimationChoices, TheRandomQuestionOnceAndAgainAfterEveryClassicIsUnticked)
{
    using Tick = AnimationChoiceList::Tick;
    Choices c;
    EXPECT_EQ(c.list.setTicked(1, true, true), Tick::Done); // Specific: no question
    // Index 0 is Classic and nothing has settled randomState yet, so this tick asks. Answering
    // true stores 1; answering false stores 2.
    EXPECT_EQ(c.list.setTicked(0, true, true), Tick::AskRandom);
    c.list.answerRandomQuestion(true);
    EXPECT_EQ(c.randomState, 1);
    EXPECT_EQ(c.list.setTicked(2, true, true), Tick::Done); // settled: not asked again
    EXPECT_EQ(c.randomState, 1);
    EXPECT_EQ(c.list.setTicked(0, false, true), Tick::Done);
    EXPECT_EQ(c.randomState, 1); // a Classic one is still ticked
    EXPECT_EQ(c.list.setTicked(2, false, true), Tick::Done);
    EXPECT_EQ(c.randomState, 0); // none left: undecided again
    EXPECT_EQ(c.list.setTicked(4, true, true), Tick::AskRandom);
    c.list.answerRandomQuestion(false);
    EXPECT_EQ(c.randomState, 2);

    // While the window fills its lists nothing is asked or reset.
    Choices filling;
    filling.randomState = 1;
    // A last argument of false marks a fill by the window: no question is returned, and unticking
    // the only Classic leaves randomState at 1.
    EXPECT_EQ(filling.list.setTicked(0, true, false), Tick::Done);
    EXPECT_EQ(filling.list.setTicked(0, false, false), Tick::Done);
    EXPECT_EQ(filling.randomState, 1);
}

TEST(AnimationChoices, RandomByTheAnimationsNumber)
{
    // An unlisted line in the random play shares its number with a Specific animation: the
    // device plays that number at random, so it counts as random here too.
    const auto cat = parse({"A,1,,1,1,1", "B,2,,1,1,0", "Hidden,2,,1,0,1", "C,3,,1,1,0"});
    std::uint8_t state = 0;
    AnimationChoiceList list(state);
    list.fill(cat, cat.numbers(), cat.randomIds);
    // Index 0 is A, number 1, marked random. Index 1 is B, Specific, but its number 2 is shared
    // with the unlisted Hidden line marked random, so it counts as random. Index 2 is C, and index
    // 7 is past the listed lines.
    EXPECT_TRUE(list.CheckAnimationIsRandom(0));
    EXPECT_TRUE(list.CheckAnimationIsRandom(1));
    EXPECT_FALSE(list.CheckAnimationIsRandom(2));
    EXPECT_FALSE(list.CheckAnimationIsRandom(7));
    EXPECT_FALSE(list.classic(1)); // listed under Specific all the same
}

TEST(AnimationChoices, OkAddsTheTickedInCatalogueOrderWithinFortyFour)
{
    const struct
    {
        int others;
        std::vector<int> ticked;
        std::vector<QString> added;
        bool counted;
    } cases[] = {
        // 40 others (the 3 animations are gone) and 5 ticked: the first 4 fit.
        {40, {8, 1, 3, 5, 0}, {"1", "2", "4", "6"}, true},
        {0, {9, 2}, {"3", "10"}, true},
        {43, {4, 6}, {"5"}, true},
        {44, {4}, {}, false},
        {50, {4}, {}, false}, // a file opened with more than 44
        {10, {}, {}, false},  // nothing ticked: the animations are simply gone
    };
    for (const auto& t : cases) {
        Choices c;
        c.list.answerRandomQuestion(true);
        for (int i : t.ticked)
            c.list.setTicked(i, true, true);
        // Ticks are read in catalogue order, not tick order. In the first case index 8 was ticked
        // first, yet it is the one left out, since 40 + 4 reaches 44. With 43 others one of two
        // fits; with 44 or more none does, and counted is then false, as it is when nothing is
        // ticked.
        const auto add = c.list.additions(t.others);
        std::vector<QString> names;
        for (const TDataClass& e : add.entries)
            names.push_back(e.ProgramName);
        EXPECT_EQ(names, t.added) << t.others;
        EXPECT_EQ(add.counted, t.counted) << t.others;
    }
}

TEST(AnimationChoices, TheRandomQuestionsText)
{
    // The parts are joined as: first, blank line, second, line break, third, blank line, fourth.
    EXPECT_EQ(AnimationChoiceList::randomQuestionText("One.", "Two.", "Three.", "Four."),
              "One.\n\nTwo.\nThree.\n\nFour.");
}

TEST(AnimationChoices, HowTheVisibleListsDrawAnItem)
{
    constexpr TColor blue = 0xFF0000, grey = 0x808080;
    const struct
    {
        bool classic, ticked, limit, selected;
        ItemColours look;
    } cases[] = {
        {true, true, false, false, {blue, {}}},       {false, true, true, false, {clBlack, {}}},
        {true, false, true, false, {grey, {}}},       {false, false, true, false, {grey, {}}},
        {true, false, false, false, {{}, {}}},        {true, true, true, true, {clWhite, blue}},
        {false, false, false, true, {clWhite, blue}},
    };
    // Selection wins with white on blue. Otherwise a ticked Classic item below the limit is blue,
    // and a ticked Specific one at the limit is black. An unticked item at the limit is grey, and
    // an unticked Classic below the limit keeps the default colours.
    for (const auto& c : cases)
        EXPECT_EQ(itemColours(c.classic, c.ticked, c.limit, c.selected), c.look)
            << c.classic << c.ticked << c.limit << c.selected;
}
