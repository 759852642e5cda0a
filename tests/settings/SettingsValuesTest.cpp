// The rules of the brightness, contour and temperature-correction windows, without a window:
// what they show, when they save, and how their OK runs the selection and the sequence.
#include "settings/SettingsValues.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceLink.h"
#include "link/SendProgressView.h"
#include "support/TestAppDir.h"
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace SettingsValues;

namespace {

// Counts ends of sequence. It never reports itself as showing.
struct CountingView : SendProgressView
{
    int sendDone = 0;
    bool isShowing() const override { return false; }
    void showSending() override {}
    void setProgress(int) override {}
    void showAnswerError() override {}
    void WM_SENDDONE() override { ++sendDone; }
};

// Never reached by these tests' sequences, which are stand-ins.
struct UnusedSender : CommandSender
{
    bool send(TProgramSendCmd, const ByteArray&, const std::string&, bool) override
    {
        ADD_FAILURE() << "nothing is sent through the sender here";
        return false;
    }
};

// Notes whether a send sequence ran while a message was shown.
struct BusyNotingPrompter : Prompter
{
    // SendBusy is recorded for each message, so the test can tell whether an error was shown while
    // a sequence held the link.
    std::vector<std::pair<QString, bool>> messages; // text, SendBusy at that moment
    void message(const QString& text, const QString&, PromptIcon) override
    {
        messages.emplace_back(text, SendBusy);
    }
    bool question(const QString&, const QString&, bool) override { return false; }
};

class SettingsFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link.setProgressView(&view);
        // Two ten-character serials stand as a previous selection. The globals are reset because
        // they outlive each test.
        TargetSerialList = "AA001-0001AA001-0002";
        CompletingProgram = false;
        SendBusy = false;
    }

    // A sequence that records what it was given.
    TargetsSequence recording(Sequences::Outcome result = {})
    {
        // The result is captured by value and returned as the sequence's outcome. The lambda also
        // notes the targets and SendBusy during the run.
        return [this, result](CommandSender&, const QByteArray& targets) {
            ++runs;
            seenTargets = targets;
            busyDuring = SendBusy;
            return result;
        };
    }
    std::function<bool()> selection(bool confirmed)
    {
        return [this, confirmed] {
            ++selections;
            return confirmed;
        };
    }

    TestAppDir app{false};
    CountingView view;
    DeviceLink link;
    UnusedSender sender;
    int runs = 0;
    int selections = 0;
    QByteArray seenTargets;
    bool busyDuring = false;
};

} // namespace

TEST(SettingsValues, BrightnessShownIsTheStoredLowByte)
{
    const struct
    {
        std::int32_t stored;
        int shown;
    } cases[] = {{3, 3}, {1, 1}, {0, 0}, {0x103, 3}, {-1, 255}, {7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(brightnessShown(c.stored), c.shown) << c.stored;
}

TEST(SettingsValues, EachButtonShowsItsLevelSelectedOrNot)
{
    const struct
    {
        int level;
        std::array<int, 4> pictures; // of the buttons with tags 0 … 3
    } cases[] = {
        {3, {4, 5, 6, 3}},
        {1, {4, 1, 6, 7}},
        {0, {0, 5, 6, 7}}, // only the hidden button: nothing visible is selected
        {7, {4, 5, 6, 7}}, // a level without a button
    };
    for (const auto& c : cases)
        for (int tag = 0; tag < BrightnessButtons; ++tag)
            EXPECT_EQ(brightnessPicture(tag, c.level), c.pictures[tag])
                << "level " << c.level << " tag " << tag;
}

TEST(SettingsValues, ContourShowsOneOfTheThreeModesOrNone)
{
    const struct
    {
        std::int32_t stored;
        int item;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {-1, -1}, {255, -1}};
    // Any stored value outside 0 to 2 shows no item (-1).
    for (const auto& c : cases)
        EXPECT_EQ(contourShown(c.stored), c.item) << c.stored;
}

TEST(SettingsValues, StoresAndSavesOnlyAChangedValue)
{
    TestAppDir app(false);
    const QString file = TIniCrossConfigOptions::defaultFileName();
    std::int32_t& level = CrossConfig().Nor_BrightnessValue;
    // 3 is already the stored value, so nothing is stored and no file is written.
    EXPECT_FALSE(storeIfChanged(level, 3));
    EXPECT_FALSE(QFileInfo::exists(file));

    // A changed value is stored in memory and saved to the file, with no prompt shown.
    EXPECT_TRUE(storeIfChanged(level, 1));
    EXPECT_EQ(level, 1);
    TIniCrossConfigOptions reread;
    reread.LoadFromFile(file);
    EXPECT_EQ(reread.Nor_BrightnessValue, 1);
    EXPECT_TRUE(app.prompts.shown.empty());
}

TEST(SettingsValues, FailedSaveIsReportedAndKeepsTheValueInMemory)
{
    TestAppDir app(false);
    // A folder where the file should be: nothing can be written there.
    QDir().mkpath(TIniCrossConfigOptions::defaultFileName());
    // The change still returns true and stays in memory. Only the save failed, and that failure is
    // shown as one error message.
    EXPECT_TRUE(storeIfChanged(CrossConfig().ContourValue, 2));
    EXPECT_EQ(CrossConfig().ContourValue, 2);
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_FALSE(app.prompts.shown[0].isQuestion);
    EXPECT_TRUE(app.prompts.shown[0].text.contains(QStringLiteral("CrossConfig.ini")));
}

TEST_F(SettingsFlow, CompletingProgramClosesWithoutSelectionOrSequence)
{
    CompletingProgram = true;
    // While completing, neither the selection nor the sequence runs.
    EXPECT_EQ(sendToSelectedCrosses(link, sender, selection(true), recording()), After::Close);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(view.sendDone, 0);
}

TEST_F(SettingsFlow, NoTargetChosenSendsNothingAndStaysOpen)
{
    const struct
    {
        bool confirmed;
        QByteArray targets;
        bool hasSelection;
    } cases[] = {
        {false, "AA001-0001", true}, // cancelled
        {true, "AA001-000", true},   // nine characters: no serial
        {true, "", true},
        {true, "AA001-0001", false}, // no selection window wired
    };
    for (const auto& c : cases) {
        TargetSerialList = c.targets;
        const After after = sendToSelectedCrosses(
            link, sender, c.hasSelection ? selection(c.confirmed) : nullptr, recording());
        EXPECT_EQ(after, After::StayOpen) << c.targets.constData();
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(view.sendDone, 0);
    EXPECT_FALSE(SendBusy);
    // No case leaves the link held or SendBusy set.
    EXPECT_FALSE(link.sequenceRunning());
}

TEST_F(SettingsFlow, ChosenTargetsGetTheSequenceInsideOneSendSequence)
{
    EXPECT_EQ(sendToSelectedCrosses(link, sender, selection(true), recording()), After::Close);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenTargets, "AA001-0001AA001-0002");
    // The sequence runs with SendBusy set. It is cleared again by the end.
    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_FALSE(SendBusy);
}

TEST_F(SettingsFlow, PayloadErrorIsShownOnceTheProgressWindowIsReleased)
{
    BusyNotingPrompter notes;
    setPrompter(&notes);
    const Sequences::Outcome broken{false, QStringLiteral("The payload cannot be built")};
    // A payload error still closes the window, and sendToMaster still reports that it ran.
    EXPECT_EQ(sendToSelectedCrosses(link, sender, selection(true), recording(broken)),
              After::Close);
    EXPECT_TRUE(
        sendToMaster(link, sender, [&](CommandSender&, const std::string&) { return broken; }));
    ASSERT_EQ(notes.messages.size(), 2u);
    for (const auto& [text, busy] : notes.messages) {
        EXPECT_EQ(text, broken.error);
        // Both errors are shown only after SendBusy was cleared.
        EXPECT_FALSE(busy);
    }
    EXPECT_EQ(view.sendDone, 2);
    // The prompter is put back before notes goes out of scope.
    setPrompter(&app.prompts);
}

TEST_F(SettingsFlow, NothingStartsWhileAnotherSequenceRuns)
{
    {
        // other holds the link until this block ends, so neither send can start.
        SendSequence other(link);
        ASSERT_TRUE(other.started());
        EXPECT_EQ(sendToSelectedCrosses(link, sender, selection(true), recording()),
                  After::StayOpen);
        EXPECT_FALSE(sendToMaster(link, sender, [&](CommandSender&, const std::string&) {
            ++runs;
            return Sequences::Outcome{};
        }));
        EXPECT_TRUE(SendBusy);
    }
    EXPECT_EQ(runs, 0);
    // The one end of sequence counted comes from other when it ends.
    EXPECT_EQ(view.sendDone, 1); // the other sequence's own end
}

TEST_F(SettingsFlow, MasterSequenceGoesToTheConfiguredMaster)
{
    app.config.MasterCrossValue = QStringLiteral("KM010-0006");
    std::string seen;
    // The master serial is read from the configuration and passed to the sequence as a
    // std::string.
    EXPECT_TRUE(sendToMaster(link, sender, [&](CommandSender&, const std::string& master) {
        seen = master;
        return Sequences::Outcome{};
    }));
    EXPECT_EQ(seen, "KM010-0006");
    EXPECT_EQ(view.sendDone, 1);
}
