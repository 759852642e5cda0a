// What the preview plays when, without a window: entries in list order on a fake clock, with a
// headless cross driven the way the preview window drives its own.
#include "cross/ProgramSequencer.h"
#include "CrossTestSupport.h"
#include "core/ProgramList.h"
#include <gtest/gtest.h>

namespace {

TCrossProgramData entry(TProgram kind, int style = 1, int speed = 3, int delay = 1,
                        TProgramFontSizeAAA size = mbmid)
{
    TCrossProgramData d;
    d.ProgramStyle = kind;
    d.ProramShowStyle = style;
    d.ProgramSpeed = std::uint8_t(speed);
    d.ProgramDelay = std::uint8_t(delay);
    d.ProgramFontSize = size;
    d.ProgramName = kind == TText1 ? QStringLiteral("Text.0") : QStringLiteral("x");
    d.ProgramContent = kind == TText1 ? QStringLiteral("OPEN") : QString();
    return d;
}

TCrossProgramData animation(const QString& position, int speed = 3, int delay = 1,
                            bool green = true)
{
    TCrossProgramData d;
    d.ProgramStyle = TAnimation;
    d.ProgramName = position;
    d.ProgramSpeed = std::uint8_t(speed);
    d.ProgramDelay = std::uint8_t(delay);
    d.ProgramReversed = green;
    return d;
}

// A preview without a screen: the sequencer, a width-8 cross on a plain canvas and the entry
// timer, all on one fake clock, run millisecond by millisecond.
class HeadlessPreview : public ::testing::Test
{
protected:
    ProcessStateGuard saved;
    FakeClock clock;
    PixelCanvas canvas;
    CrossEngine cross{&canvas};
    ProgramSequencer seq;
    std::vector<ProgramSequencer::Entry> played;
    std::uint32_t nextStep = 0, nextAnim = 0;

    void SetUp() override
    {
        useFakeClock(clock, 50000);
        cross.setModeWidth(8);
        cross.onTimerChanged = [this] {
            nextStep = clock.ticks + std::uint32_t(cross.timerInterval());
        };
        cross.onReceiveState = [this] { seq.ReceiveState(true); };
        seq.setClock(&clock);
        seq.play = [this](const ProgramSequencer::Entry& e) {
            played.push_back(e);
            if (e.shows == ProgramSequencer::Shows::Clip)
                cross.setStop(true);
            if (e.shows == ProgramSequencer::Shows::Cross)
                ProgramSequencer::playOnCross(cross, e.cross);
            nextAnim = clock.ticks + 1000;
        };
    }
    void program(std::vector<TCrossProgramData> entries, std::vector<std::uint8_t> numbers = {})
    {
        seq.setProgram(ProgramSequencer::fromCopy(std::move(entries), std::move(numbers)));
    }
    void run(std::uint32_t ms)
    {
        for (std::uint32_t i = 0; i < ms; ++i) {
            clock.advance(1);
            if (cross.timerRunning() && clock.ticks == nextStep) {
                nextStep += std::uint32_t(cross.timerInterval());
                cross.SteptimeTimer();
            }
            if (seq.timerWanted() && clock.ticks == nextAnim) {
                nextAnim += 1000;
                seq.AnimTimerTimer();
            }
        }
    }
    std::vector<int> indexes() const
    {
        std::vector<int> out;
        for (const auto& e : played)
            out.push_back(e.index);
        return out;
    }
};

} // namespace

TEST_F(HeadlessPreview, OneTimeEntryPlaysAgainAfterEveryReceiveState)
{
    // Static, speed level 3 (57 ms steps), delay level 1: shown for 2000 ms, raised by the
    // first step after that, at 36 x 57 = 2052 ms.
    clock.current = QDateTime(QDate(2026, 12, 10), QTime(9, 5, 59));
    program({entry(TTime, 1, 3, 1)});
    seq.start();
    const TMyArray first = cross.MyArray();
    run(2051);
    EXPECT_EQ(indexes(), std::vector<int>({0}));
    run(1);
    EXPECT_EQ(indexes(), std::vector<int>({0, 0}));
    EXPECT_EQ(played.back().timeLimit, 0u); // it ends with the cross, not on time
    // Started again, the entry shows the minute of its new start.
    EXPECT_NE(cross.MyArray(), first);
    run(10000 - 2052);
    EXPECT_EQ(indexes(), std::vector<int>({0, 0, 0, 0, 0}));
    EXPECT_TRUE(cross.timerRunning());
}

TEST_F(HeadlessPreview, AnAnimationPlaysForTheClipTimeOfItsDelayLevel)
{
    struct Case
    {
        int level;
        int ticks;
    };
    // Level 1 moves on at the second tick of the clip timer, level 5 at the eighteenth; a level
    // outside 1-5 (from a file made elsewhere) counts as the nearest one.
    const Case cases[] = {{1, 2}, {2, 6}, {3, 10}, {4, 14}, {5, 18}, {0, 2}, {9, 18}};
    for (const Case& c : cases) {
        played.clear();
        program({animation("1", 3, c.level), entry(TTime)}, {12});
        seq.start();
        ASSERT_TRUE(seq.timerWanted());
        EXPECT_EQ(played.back().timeLimit, std::uint32_t(c.ticks) * 1000u) << c.level;
        run(std::uint32_t(c.ticks) * 1000u - 1);
        EXPECT_EQ(indexes(), std::vector<int>({0})) << c.level;
        run(1);
        EXPECT_EQ(indexes(), std::vector<int>({0, 1})) << c.level;
        EXPECT_FALSE(seq.timerWanted());
        seq.stop();
    }
}

TEST_F(HeadlessPreview, TheClipPathAndSpeedOfAnAnimationEntry)
{
    AppPaths::setAppDir(QStringLiteral("/app"));
    TCrossProgramData unchecked = animation("1", 5, 1, false);
    unchecked.ProgramChecked = false; // plays too: the preview shows the whole list
    program({animation("2", 3, 1, true), unchecked, animation("1", 0, 1, true)}, {12, 14});
    seq.start();
    run(4000);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].shows, ProgramSequencer::Shows::Clip);
    EXPECT_EQ(played[0].clipPath, "/app/videos/Animation/Green/14.swf");
    EXPECT_EQ(played[0].clipSpeed, 3);
    EXPECT_EQ(played[1].clipPath, "/app/videos/Animation/White/12.swf");
    EXPECT_EQ(played[1].clipSpeed, 1);
    EXPECT_EQ(played[2].clipSpeed, 7); // speed level 0 counts as level 1
}

TEST_F(HeadlessPreview, APositionTheTablesDoNotHoldPlaysNoClipForItsTime)
{
    // The tables hold two animations; the file's entries name a third, none and a word.
    for (const QString& position :
         {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("x")}) {
        played.clear();
        program({animation(position, 3, 2), entry(TTime)}, {12, 14});
        seq.start();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].shows, ProgramSequencer::Shows::Clip);
        EXPECT_TRUE(played[0].clipPath.isEmpty()) << position.toStdString();
        EXPECT_FALSE(cross.timerRunning());
        run(5999);
        EXPECT_EQ(played.size(), 1u);
        run(1);
        EXPECT_EQ(indexes(), std::vector<int>({0, 1}));
        seq.stop();
    }
}

TEST_F(HeadlessPreview, AnEntryThatNeverEndsByItselfMovesOnAfterItsHoldTime)
{
    struct Case
    {
        const char* what;
        TCrossProgramData data;
        bool endsByItself;
    };
    TCrossProgramData blank = entry(TTime, -1);
    const Case cases[] = {
        {"time, static", entry(TTime, 1), true},
        {"temperature, fade", entry(TTem, 16), true},
        {"long date, scroll left", entry(TDate, 3, 3, 1, mbbig), true},
        {"text, scroll right", entry(TText1, 4), true},
        {"short date, scroll left", entry(TDate, 3, 3, 1, mbmid), false},
        {"long date, blink", entry(TDate, 2, 3, 1, mbbig), false},
        {"text, drop in", entry(TText1, 5), false},
        {"time, no style", blank, false},
        {"time, style 18", entry(TTime, 18), false},
        {"time, speed 0 from a file", entry(TTime, 3, 0), true}, // speed 0 counts as level 1
        {"big time", entry(TTime, 3, 3, 1, mbbig), false},
    };
    for (const Case& c : cases) {
        played.clear();
        program({c.data, entry(TTime)});
        seq.start();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].shows, ProgramSequencer::Shows::Cross) << c.what;
        EXPECT_EQ(played[0].timeLimit, c.endsByItself ? 0u : 2000u) << c.what;
        EXPECT_EQ(seq.timerWanted(), !c.endsByItself) << c.what;
        if (!c.endsByItself) {
            run(2000);
            EXPECT_EQ(indexes(), std::vector<int>({0, 1})) << c.what;
        }
        seq.stop();
    }
    // Converted speed 0 never steps: the cross cannot end it, whatever the style.
    CrossPreview still = crossPreviewOf(entry(TTime, 1), false);
    still.ProgramSpeed = 0;
    EXPECT_FALSE(ProgramSequencer::crossEndsByItself(still));
}

TEST_F(HeadlessPreview, KindsWithoutAPlayerChangeNothingForTheirHoldTime)
{
    // Delay levels 2, 3 and 1: 6, 10 and 2 seconds.
    program({entry(TTime, 1, 3, 2), entry(TText2, 1, 3, 3), entry(TNone, 1, 3, 1)});
    seq.start();
    run(106 * 57); // the time entry's own end, at the first step after 6000 ms
    ASSERT_EQ(indexes(), std::vector<int>({0, 1}));
    EXPECT_EQ(played[1].shows, ProgramSequencer::Shows::Nothing);
    // The cross goes on with the time; its events do not end the second text.
    EXPECT_TRUE(cross.timerRunning());
    run(9999);
    EXPECT_EQ(indexes(), std::vector<int>({0, 1}));
    run(1);
    EXPECT_EQ(indexes(), std::vector<int>({0, 1, 2}));
    run(2000);
    EXPECT_EQ(indexes(), std::vector<int>({0, 1, 2, 0}));
}

TEST_F(HeadlessPreview, ThePlayingEntryIsACopyAndTheListIsReadAtEachStart)
{
    ProgramList list;
    std::vector<std::uint8_t> numbers{12};
    list.OpenData_AddToList(entry(TTime, 1));
    list.OpenData_AddToList(entry(TText1, 1, 3, 1));
    list.OpenData_AddToList(entry(TTem, 1));
    seq.setProgram(ProgramSequencer::fromList(list, numbers));
    seq.StartPlay(1);
    ASSERT_EQ(seq.ProgramIndex(), 1);
    const TCrossProgramData text = seq.current().data;

    // The user deletes the entry while it plays: it plays on from its copy.
    list.select(1);
    ASSERT_TRUE(list.deleteSelected());
    EXPECT_EQ(seq.current().data, text);
    run(2000);
    EXPECT_EQ(cross.ProgramContent(), "OPEN");
    ASSERT_EQ(played.size(), 1u);
    // Its end moves on from its place in the list as it is now: past the end, to the first.
    run(100);
    ASSERT_EQ(indexes(), std::vector<int>({1, 0}));
    EXPECT_EQ(played.back().data.ProgramStyle, TTime);

    // An emptied list stops the preview at the next entry; nothing plays any more.
    int stops = 0;
    seq.stopped = [&] { ++stops; };
    list.ClearProgramList();
    run(2100);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(seq.playing());
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(HeadlessPreview, StoppedItIgnoresEveryLaterEvent)
{
    program({entry(TTime, 1), animation("1")}, {12});
    seq.start();
    seq.stop();
    seq.ReceiveState(true);
    clock.advance(20000);
    seq.AnimTimerTimer();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(seq.playing());
    EXPECT_FALSE(seq.timerWanted());
    // A False state never moves on, stopped or not.
    seq.start();
    seq.ReceiveState(false);
    EXPECT_EQ(indexes(), std::vector<int>({0, 0}));
    EXPECT_FALSE(seq.deadline());
}

TEST_F(HeadlessPreview, AnEmptyListPlaysNothing)
{
    program({});
    seq.start();
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(seq.playing());
    seq.StartPlay(-1);
    seq.StartPlay(3);
    EXPECT_TRUE(played.empty());
}
