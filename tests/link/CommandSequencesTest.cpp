// The command sequences: the order of what is sent, the failure rule, the random-animation
// question, and payloads that cannot be built. A recording sender reads the order; the
// simulated transmitter runs the sequences end to end through the transport.
#include "link/CommandSequences.h"
#include "LinkFixture.h"
#include "RecordingSender.h"
#include "core/AnimationTables.h"
#include "core/Clock.h"
#include <functional>

namespace {

using Cmd = TProgramSendCmd;

// The wire bytes of one target's whole program with three entries.
const std::vector<std::uint8_t> ProgramOfThree = {0xC9, 0xC1, 0xC2, 0xC4, 0xC7, 0xC6,
                                                  0xC8, 0xC8, 0xC8, 0xCE, 0xCF, 0xD7};

// The settings of one target, then its first entries.
std::vector<Cmd> settingsAndEntries(int entries)
{
    // Six settings commands open each target's program in this order.
    // FailureAtTheThirdEntryStopsEverything compares the recorded commands against this list.
    std::vector<Cmd> out = {Cmd::TCmd_MasterSN,         Cmd::TCmd_SyncTime,
                            Cmd::TCmd_Nor_Bright,       Cmd::TCmd_Nor_WorkingHour,
                            Cmd::TCmd_Nor_PowerOffTime, Cmd::TCmd_Nor_PowerOnTime};
    // Appends one Program command per entry, so settingsAndEntries(3) gives the nine commands sent
    // for three entries.
    out.insert(out.end(), std::size_t(entries), Cmd::TCmd_Program);
    return out;
}

TCrossProgramData animationEntry(const QString& position)
{
    // A ticked animation at the given position in the animation tables. With the three-entry
    // tables the fixtures set, position "9" is outside them.
    TCrossProgramData e;
    e.ProgramStyle = TAnimation;
    e.ProgramName = position;
    e.ProgramContent = QStringLiteral("Heart");
    e.ProgramSpeed = 3;
    e.ProgramDelay = 3;
    return e;
}

// An animation, an unticked text and a time entry.
std::vector<TCrossProgramData> threeEntries()
{
    TCrossProgramData text;
    text.ProgramStyle = TText1;
    text.ProgramName = QStringLiteral("Text.1");
    text.ProgramContent = QStringLiteral("OPEN");
    text.ProgramChecked = false;
    text.ProgramSpeed = 3;
    text.ProgramDelay = 3;
    TCrossProgramData time;
    time.ProgramStyle = TTime;
    time.ProgramContent = QStringLiteral("Time");
    time.ProgramSpeed = 3;
    time.ProgramDelay = 3;
    return {animationEntry(QStringLiteral("2")), text, time};
}

// The exact text SendProgram asks with when random animation is undecided, state 0.
const QString RandomQuestion = QStringLiteral("Is Random Animation Enabled?");

// Counts only questions with this exact text, so other messages shown do not add to the count.
int questionsAsked(const RecordingPrompter& p, const QString& text)
{
    int n = 0;
    for (const auto& s : p.shown)
        n += s.isQuestion && s.text == text ? 1 : 0;
    return n;
}

class SequenceOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Payloads read the app clock, the animation tables and the random-animation state, so
        // each test sets them. With state 1 no question is asked.
        setAppClock(&clock);
        AnimationNumbers = {11, 12, 13};
        AnimationParams = {21, 22, 23};
        RandomAnimationIDs = {12, 13};
        RandomAnimationState = 1;
    }

    TestAppDir app{false};
    FakeClock clock;
    // Records the command, serial, payload and progress flag of every send, and acknowledges each
    // one unless a test sets acknowledges.
    RecordingSender sender;
};

// The transport against the simulated transmitter, with the crosses of the test behind it.
class SequencesOnAir : public LinkFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the process state set after it is what the sequences
        // read.
        LinkFixture::SetUp();
        setAppClock(&clock);
        AnimationNumbers = {11, 12, 13};
        AnimationParams = {21, 22, 23};
        RandomAnimationIDs = {12, 13};
        RandomAnimationState = 1;
        link.setAckTimeout(20); // the bound of a silent cross's wait
    }
    // Runs a sequence the way the program does: inside the link's guard.
    template <typename Run> Sequences::Outcome run(Run r)
    {
        // Sequences run inside a started SendSequence, as in the program. The tests then check
        // SendBusy and the view after the guard ends.
        SendSequence guard(link);
        EXPECT_TRUE(guard.started());
        LinkSender sender(link);
        return r(sender);
    }
    std::vector<std::pair<QByteArray, std::uint8_t>> framesSent() const
    {
        std::vector<std::pair<QByteArray, std::uint8_t>> out;
        for (const auto& f : sim.frames) {
            // Every frame the simulated transmitter saw must have passed its CRC check, so a
            // damaged frame cannot hide behind a matching order.
            EXPECT_TRUE(f.crcOk);
            out.emplace_back(f.serial, f.command);
        }
        return out;
    }

    FakeClock clock;
};

} // namespace

TEST_F(SequencesOnAir, WholeProgramToTwoCrossesInOrderUntickedEntryIncluded)
{
    sim.addCross("QV014-0001");
    sim.addCross("QV014-0002");
    // State 0 makes SendProgram ask. The queued true answers Yes, which becomes state 1 and enable
    // byte 01.
    RandomAnimationState = 0;
    app.prompts.answers = {true};
    const Sequences::Outcome out = run([](CommandSender& s) {
        return Sequences::SendProgram(s, "QV014-0001QV014-0002", threeEntries());
    });
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(out.error.isEmpty());

    std::vector<std::pair<QByteArray, std::uint8_t>> expected;
    // Twelve frames per target: six settings, three entries, the random-animation list and switch,
    // then the closing command.
    for (const QByteArray serial : {"QV014-0001", "QV014-0002"})
        for (std::uint8_t cmd : ProgramOfThree)
            expected.emplace_back(serial, cmd);
    EXPECT_EQ(framesSent(), expected);

    // Entry numbers from 1; the unticked second entry is sent with byte 1 set.
    for (std::size_t target = 0; target < 2; ++target) {
        for (int i = 0; i < 3; ++i) {
            // Frame target*12+6+i is entry i of that target, because six settings frames come
            // first.
            const QByteArray& p = sim.frames[target * 12 + 6 + std::size_t(i)].payload;
            ASSERT_GE(p.size(), 2);
            EXPECT_EQ(int(p[0]), i + 1);
            EXPECT_EQ(int(p[1]), i == 1 ? 1 : 0);
        }
        // The master serial (the master cross is used by default) and the answer to the
        // question, which was asked once for both.
        EXPECT_EQ(sim.frames[target * 12].payload, QByteArray("QV014-0001"));
        EXPECT_EQ(sim.frames[target * 12 + 10].payload, QByteArray(1, '\x01'));
    }
    EXPECT_EQ(questionsAsked(app.prompts, RandomQuestion), 1);
    EXPECT_EQ(RandomAnimationState, 1);
    // The view saw one finished send and no failure, and the busy flag is clear once the guard has
    // ended.
    EXPECT_FALSE(view.failed);
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_FALSE(SendBusy);
}

TEST_F(SequenceOrder, RandomAnimationQuestionIsATipWithNoAsDefault)
{
    RandomAnimationState = 0;
    Sequences::SendProgram(sender, "QV014-0001", threeEntries());
    // No answers are queued, so the prompter returns its default, No, which sets state 2 and sends
    // 00.
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    const auto& q = app.prompts.shown[0];
    EXPECT_TRUE(q.isQuestion);
    EXPECT_EQ(q.text, RandomQuestion);
    EXPECT_EQ(q.caption, "Tip");
    EXPECT_FALSE(q.defaultYes);
    EXPECT_EQ(RandomAnimationState, 2); // No
    EXPECT_EQ(sender.sent[10].cmd, Cmd::TCmd_RandomAnimationEnable);
    EXPECT_EQ(sender.sent[10].payload, ByteArray{0x00});
    // The list is the catalogue's random animations, asked for before the switch.
    EXPECT_EQ(sender.sent[9].payload, (ByteArray{0x02, 12, 13}));
}

TEST_F(SequenceOrder, FailureAtTheThirdEntryStopsEverything)
{
    struct Case
    {
        std::uint8_t state;
        int questions;
    };
    // In every case the third Program frame goes unanswered. Only state 0 asks, and it still asks
    // once even though the sequence stops before the random-animation frames.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(int(c.state));
        RecordingSender s;
        int programFrames = 0;
        s.acknowledges = [&](const Sent& sent) {
            // Counts Program frames and refuses the third, where programFrames reaches 3.
            return sent.cmd != Cmd::TCmd_Program || ++programFrames < 3;
        };
        RandomAnimationState = c.state;
        app.prompts.shown.clear();
        TCrossProgramData fourth;
        // A fourth entry that would be sent next if the failure did not end the sequence.
        fourth.ProgramStyle = TTem;
        std::vector<TCrossProgramData> entries = threeEntries();
        entries.push_back(fourth);
        const Sequences::Outcome out =
            Sequences::SendProgram(s, "QV014-0001QV014-0002", std::move(entries));
        EXPECT_FALSE(out.ok);
        // A refused frame fails with no error text. Only a payload that cannot be built carries
        // one, as the last test shows.
        EXPECT_TRUE(out.error.isEmpty());
        // Nothing after the third entry: no fourth, no random-animation frames, no Over,
        // nothing to the second cross.
        EXPECT_EQ(s.commands(), settingsAndEntries(3));
        // All nine frames went to the first cross.
        EXPECT_EQ(s.serials(), std::vector<std::string>(9, "QV014-0001"));
        EXPECT_EQ(questionsAsked(app.prompts, RandomQuestion), c.questions);
    }
}

TEST_F(SequenceOrder, FailureBeforeTheEntriesAsksNothing)
{
    RandomAnimationState = 0;
    // Refusing brightness, the third command, stops after three frames and before any entry, so no
    // question is asked and the state stays 0.
    sender.acknowledges = [](const Sent& s) { return s.cmd != Cmd::TCmd_Nor_Bright; };
    EXPECT_FALSE(Sequences::SendProgram(sender, "QV014-0001QV014-0002", threeEntries()).ok);
    EXPECT_EQ(sender.sent.size(), 3u);
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_EQ(RandomAnimationState, 0);
}

TEST_F(SequenceOrder, MasterSerialSentToEveryTarget)
{
    struct Case
    {
        bool enable;
        ByteArray master;
    };
    const ByteArray used = {'Q', 'V', '0', '1', '4', '-', '0', '0', '0', '1'};
    const ByteArray none = {0x30, 0x30, 0x30, 0x30, 0x30, 0x2D, 0x30, 0x30, 0x30, 0x30};
    for (const Case& c : {Case{true, used}, Case{false, none}}) {
        SCOPED_TRACE(c.enable);
        // With the setting on, every MasterSN frame carries QV014-0001 although the targets are
        // KM010 serials, so the serial comes from the configuration. With it off, the frame
        // carries "00000-0000" in ASCII.
        CrossConfig().MasterCrossEnable = c.enable;
        RecordingSender s;
        Sequences::SendProgram(s, "KM010-0006KM010-0007", threeEntries());
        int masters = 0;
        for (const Sent& sent : s.sent)
            if (sent.cmd == Cmd::TCmd_MasterSN) {
                ++masters;
                EXPECT_EQ(sent.payload, c.master);
            }
        // One MasterSN frame per target.
        EXPECT_EQ(masters, 2);
    }
}

TEST_F(SequenceOrder, TargetListIsCutIntoSerialsOfTen)
{
    struct Case
    {
        QByteArray list;
        std::vector<std::string> serials;
    };
    // The list is cut every ten characters and a shorter tail is dropped. "QV014-000" has nine
    // characters and gives no serial, and "XY-12" after two full serials is ignored.
    const Case cases[] = {
        {"", {}},
        {"QV014-000", {}},
        {"QV014-0001", {"QV014-0001"}},
        {"QV014-0001QV014-0002XY-12", {"QV014-0001", "QV014-0002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(Sequences::TargetSerials(c.list), c.serials);
    }

    Sequences::SendProgram(sender, "QV014-0001QV014-0002XY-12", threeEntries());
    // The dropped tail is not sent to either: twelve frames go to each full serial.
    std::vector<std::string> expected(12, "QV014-0001");
    expected.insert(expected.end(), 12, "QV014-0002");
    EXPECT_EQ(sender.serials(), expected);
}

TEST_F(SequenceOrder, EmptyTargetListSendsNothing)
{
    RandomAnimationState = 0;
    // An empty target list still counts as success and asks nothing.
    EXPECT_TRUE(Sequences::SendProgram(sender, "QV014-000", threeEntries()).ok);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(app.prompts.shown.empty());
}

TEST_F(SequenceOrder, ClockGoesToTheMasterAndItsResultIsIgnored)
{
    // Every frame is refused, yet SendClock reports success.
    sender.acknowledges = [](const Sent&) { return false; };
    const Sequences::Outcome out = Sequences::SendClock(sender, "QV014-0001");
    EXPECT_TRUE(out.ok);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].cmd, Cmd::TCmd_SyncTime);
    EXPECT_EQ(sender.sent[0].serial, "QV014-0001");
    EXPECT_TRUE(sender.sent[0].showProgress);
    // The FakeClock's time, as the same bytes the Payload.Clock test builds for 2026-12-10
    // 14:05:09.
    EXPECT_EQ(sender.sent[0].payload, (ByteArray{0x09, 0x05, 0x14, 0x04, 0x10, 0x12, 0x26}));
}

TEST_F(SequenceOrder, SettingsAndEnrolmentSequences)
{
    struct Case
    {
        const char* name;
        std::function<Sequences::Outcome(CommandSender&)> run;
        std::vector<Cmd> commands;
        std::vector<std::string> serials;
    };
    const std::vector<Case> cases = {
        {"brightness",
         [](CommandSender& s) { return Sequences::SendBrightness(s, "AB001-0001AB001-0002"); },
         {Cmd::TCmd_Nor_Bright, Cmd::TCmd_Over, Cmd::TCmd_Nor_Bright, Cmd::TCmd_Over},
         {"AB001-0001", "AB001-0001", "AB001-0002", "AB001-0002"}},
        {"contour",
         [](CommandSender& s) { return Sequences::SendContour(s, "AB001-0001", 2); },
         {Cmd::TCom_Contour, Cmd::TCmd_Over},
         {"AB001-0001", "AB001-0001"}},
        {"working hours",
         [](CommandSender& s) { return Sequences::SendWorkingHours(s, "M0001-0001"); },
         {Cmd::TCmd_Nor_WorkingHour, Cmd::TCmd_Nor_PowerOffTime, Cmd::TCmd_Nor_PowerOnTime},
         {"M0001-0001", "M0001-0001", "M0001-0001"}},
        {"temperature correction",
         [](CommandSender& s) { return Sequences::SendTempCorrect(s, "M0001-0001"); },
         {Cmd::TCmd_TempCorrect},
         {"M0001-0001"}},
        {"master enrolment",
         [](CommandSender& s) { return Sequences::EnrolMaster(s, "NEW01-0001"); },
         {Cmd::TCmd_SyncTime},
         {"NEW01-0001"}},
        {"slave enrolment",
         [](CommandSender& s) { return Sequences::EnrolSlave(s, "NEW01-0001"); },
         {Cmd::TCmd_SyncTime, Cmd::TCmd_Over},
         {"NEW01-0001", "NEW01-0001"}},
        {"hardware-less master",
         [](CommandSender& s) { return Sequences::EnrolMaster(s, "24613-5790"); },
         {},
         {}},
        {"hardware-less slave",
         [](CommandSender& s) { return Sequences::EnrolSlave(s, "24613-5790"); },
         {},
         {}},
        {"serial query",
         [](CommandSender& s) { return Sequences::QuerySerials(s); },
         {Cmd::TCmd_ShowSNAndSoftVersion},
         {"FFFFFFFFFF"}},
    };
    // Each row checks the commands and serials sent. "24613-5790" sends nothing and still
    // succeeds, and the serial query goes to FFFFFFFFFF.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSender s;
        EXPECT_TRUE(c.run(s).ok);
        EXPECT_EQ(s.commands(), c.commands);
        EXPECT_EQ(s.serials(), c.serials);
    }
    // The contour mode is sent one higher; only the query goes without the progress window.
    RecordingSender s;
    Sequences::SendContour(s, "AB001-0001", 2);
    // Contour mode 2 is sent as 03.
    EXPECT_EQ(s.sent[0].payload, ByteArray{0x03});
    EXPECT_TRUE(s.sent[0].showProgress);
    Sequences::QuerySerials(s);
    EXPECT_FALSE(s.sent.back().showProgress);
}

TEST_F(SequencesOnAir, BrightnessToThreeCrossesWithTheSecondSilent)
{
    sim.addCross("QV014-0001");
    // The second cross never answers, and the third comes after it in the list.
    sim.addCross("QV014-0002").reply = SimTransmitter::Reply::Silence;
    sim.addCross("QV014-0003");
    const Sequences::Outcome out = run([](CommandSender& s) {
        return Sequences::SendBrightness(s, "QV014-0001QV014-0002QV014-0003");
    });
    EXPECT_FALSE(out.ok);
    const std::vector<std::pair<QByteArray, std::uint8_t>> expected = {
        {"QV014-0001", 0xC2}, {"QV014-0001", 0xD7}, {"QV014-0002", 0xC2}, {"QV014-0002", 0xC2},
        {"QV014-0002", 0xC2}, {"QV014-0002", 0xC2}, {"QV014-0002", 0xC2},
    };
    // The silent cross gets the brightness frame five times. Then the sequence ends without its
    // closing frame and without trying the third cross.
    EXPECT_EQ(framesSent(), expected);
    EXPECT_TRUE(view.failed);
    EXPECT_EQ(view.sendDone, 1);
}

TEST_F(SequencesOnAir, CrossThatStopsAnsweringMidProgramEndsWithTheAnswerError)
{
    SimTransmitter::Cross& cross = sim.addCross("QV014-0001");
    cross.script.assign(7, SimTransmitter::Reply::Ack); // the settings and the first entry
    cross.reply = SimTransmitter::Reply::Silence;
    sim.addCross("QV014-0002");
    const Sequences::Outcome out = run([](CommandSender& s) {
        return Sequences::SendProgram(s, "QV014-0001QV014-0002", threeEntries());
    });
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(view.failed);
    // A cross that stops answering fails the sequence, and the view is still told once that
    // sending is done.
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_FALSE(SendBusy);
    // Seven answered frames, the second entry five times, then nothing more.
    ASSERT_EQ(sim.frames.size(), 12u);
    // Frames 7 to 11 are the second entry, with its number 2 in payload byte 0, sent five times
    // with no answer.
    for (std::size_t i = 7; i < 12; ++i) {
        EXPECT_EQ(sim.frames[i].command, 0xC8);
        EXPECT_EQ(int(sim.frames[i].payload[0]), 2);
    }
    // After settle() the count is still 12: no late retry or further frame.
    settle();
    EXPECT_EQ(sim.frames.size(), 12u);
}

TEST_F(SequenceOrder, PayloadThatCannotBeBuiltEndsTheSequenceAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::function<void(std::vector<TCrossProgramData>&)> spoil;
        std::vector<Cmd> sentBefore;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"animation outside the tables",
         [](std::vector<TCrossProgramData>& e) { e[1] = animationEntry(QStringLiteral("9")); },
         settingsAndEntries(1), // the first entry went; nothing after it
         "animation catalogue"},
        {"power-on time that is no time",
         [](std::vector<TCrossProgramData>&) {
             // An unreadable power-on time makes that payload fail after PowerOffTime was sent, so
             // the sequence stops and its error names the key.
             CrossConfig().Nor_WorkingHourPowerOnTimeValue = QStringLiteral("8h");
         },
         {Cmd::TCmd_MasterSN, Cmd::TCmd_SyncTime, Cmd::TCmd_Nor_Bright, Cmd::TCmd_Nor_WorkingHour,
          Cmd::TCmd_Nor_PowerOffTime},
         "PowerOnTimeValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own app directory, so one case's config edit and shown prompts do not
        // reach the next. The tables are set again here too.
        TestAppDir fresh(false);
        RandomAnimationState = 0;
        AnimationNumbers = {11, 12, 13};
        AnimationParams = {21, 22, 23};
        std::vector<TCrossProgramData> entries = threeEntries();
        c.spoil(entries);
        RecordingSender s;
        const Sequences::Outcome out =
            Sequences::SendProgram(s, "QV014-0001QV014-0002", std::move(entries));
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(out.error.contains(QLatin1String(c.says))) << out.error.toStdString();
        EXPECT_EQ(s.commands(), c.sentBefore);
        EXPECT_TRUE(fresh.prompts.shown.empty()); // no question after an error
    }
}
