// The brightness, contour and temperature-correction windows against the simulated
// transmitter: what they show, what they store, what reaches which cross, and when they close.
#include "SettingsTestSupport.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "settings/BrightnessPictures.h"
#include "settings/FrmBrightness.h"
#include "settings/FrmCorrectionTemp.h"
#include "settings/uFrmContour.h"
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Each serial is ten characters long, so the lists of chosen crosses below are plain
// concatenations.
const QByteArray CrossA = "AA001-0001";
const QByteArray CrossB = "AA001-0002";
const QByteArray CrossC = "AA001-0003";
// The master is also answered by the simulator, so the temperature frames sent to it get a reply.
const QByteArray Master = "QV014-0001";

// These are the command bytes as they appear in the simulator's frames, and the expected sends are
// compared against them.
constexpr std::uint8_t NorBright = 0xC2;
constexpr std::uint8_t TempCorrect = 0xCA;
constexpr std::uint8_t Over = 0xD7;
constexpr std::uint8_t Contour = 0xD8;

// A one-byte payload. char(b) keeps values such as 0xF6 as the same byte.
QByteArray byte(int b)
{
    return QByteArray(1, char(b));
}

// The picture a tool button shows, as an image to compare.
QImage shownPicture(const QToolButton* b)
{
    // The icon is rendered at the pictures' own 55 × 40 size in ARGB32, so it can be compared
    // pixel for pixel with an ImageList1 entry converted the same way.
    return b->icon().pixmap(QSize(55, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
}

class SettingsWindows : public SimulatedCrossesTest
{
protected:
    // All four crosses answer, and Master is set as the configured master cross.
    SettingsWindows() : SimulatedCrossesTest(Master, {CrossA, CrossB, CrossC, Master}) {}
    void SetUp() override
    {
        SimulatedCrossesTest::SetUp();
        // The base SetUp asserts that a device arrived. Without one, the windows are not wired.
        if (HasFatalFailure())
            return;
        // The selection step of both windows is replaced. It counts the call, sets
        // TargetSerialList as the real selection would, and answers confirmSelection. The
        // temperature window has no selection step, since it always sends to the master.
        for (auto* select : {&brightness.selectCrosses, &contour.selectCrosses})
            *select = [this] {
                ++selections;
                TargetSerialList = chosen;
                return confirmSelection;
            };
    }
    QString configFile() const { return TIniCrossConfigOptions::defaultFileName(); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    TfrmBrightnessWnd brightness{&link};
    TfrmContour contour{&link};
    TfrmCorrectionTempWnd temperature{&link};
    // What the selection window answers.
    QByteArray chosen = CrossA;
    bool confirmSelection = true;
    int selections = 0;
};

} // namespace

TEST_F(SettingsWindows, DefaultConfigurationShowsLevelThreeMinusTenAndStaticB)
{
    brightness.show();
    EXPECT_EQ(brightness.SelectedBrightness, 3);
    // RzToolButton[1] is the button with tag 0, the one that has no visible level.
    EXPECT_TRUE(brightness.RzToolButton[1]->isHidden());
    // With level 3, buttons 2 to 4 show pictures 4, 5 and 3: only the tag-3 button shows its
    // selected picture.
    for (int i = 1; i <= 4; ++i) // picture i - 1 is level i - 1 selected, + 4 not selected
        EXPECT_EQ(shownPicture(brightness.RzToolButton[i]),
                  brightness.ImageList1[i == 4 ? 3 : i - 1 + 4].toImage().convertToFormat(
                      QImage::Format_ARGB32))
            << i;

    temperature.show();
    EXPECT_EQ(temperature.SpinEdit1->value(), -10);

    contour.show();
    // Item 1 is the second of the three modes, "Static(B)".
    EXPECT_EQ(contour.itemIndex(), 1);
    const auto radios = contour.rgContour->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    EXPECT_EQ(radios[1]->text(), "Static(B)");
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_EQ(contour.rgContour->title(), "Example");
}

TEST_F(SettingsWindows, ReopeningShowsTheStoredValueAgain)
{
    brightness.show();
    // Button 2 is tag 1, so the choice becomes level 1, but only in the window.
    click(brightness.RzToolButton[2]);
    EXPECT_EQ(brightness.SelectedBrightness, 1);
    brightness.close(); // the border button discards the choice
    brightness.show();
    EXPECT_EQ(brightness.SelectedBrightness, 3);
    // Closing the window left the stored level at 3.
    EXPECT_EQ(app.config.Nor_BrightnessValue, 3);

    temperature.show();
    temperature.SpinEdit1->setValue(4);
    temperature.close();
    temperature.show();
    // The spin edit is loaded again from the stored -10 on each show.
    EXPECT_EQ(temperature.SpinEdit1->value(), -10);
}

TEST_F(SettingsWindows, OkWithoutAChangeKeepsTheFileButStillSends)
{
    const QByteArray handWritten = "[Nor_Brightness]\r\nValue=3\r\n[Contour]\r\nValue=1\r\n";
    app.write("CrossConfig.ini", handWritten);
    // Two chosen crosses: each gets its whole exchange before the next one starts.
    chosen = CrossA + CrossC;

    brightness.show();
    click(brightness.Button1);
    EXPECT_FALSE(brightness.isVisible());
    EXPECT_EQ(brightness.result(), QDialog::Accepted);

    contour.show();
    click(contour.Button1);
    EXPECT_FALSE(contour.isVisible());
    EXPECT_EQ(contour.result(), QDialog::Accepted);

    // The values equal the stored ones, so the hand-written file keeps its exact bytes.
    EXPECT_EQ(readAll(configFile()), handWritten);
    EXPECT_EQ(selections, 2);
    // The payloads shown here are brightness 3 as stored, and contour 2, which is the stored 1
    // plus one. Each cross gets its command, then Over.
    EXPECT_EQ(sent(), (std::vector<Sent>{
                          {CrossA, NorBright, byte(3)},
                          {CrossA, Over, {}},
                          {CrossC, NorBright, byte(3)},
                          {CrossC, Over, {}},
                          {CrossA, Contour, byte(2)},
                          {CrossA, Over, {}},
                          {CrossC, Contour, byte(2)},
                          {CrossC, Over, {}},
                      }));
    // One end of sequence is counted per window.
    EXPECT_EQ(view.sendDone, 2);
    EXPECT_FALSE(SendBusy);
}

TEST_F(SettingsWindows, WhileCompletingTheProgramOkStoresAndClosesWithoutSelection)
{
    // While completing, OK only stores the value and closes.
    CompletingProgram = true;
    brightness.show();
    click(brightness.RzToolButton[2]);
    click(brightness.Button1);
    EXPECT_FALSE(brightness.isVisible());
    EXPECT_EQ(brightness.result(), QDialog::Accepted);

    contour.show();
    click(contour.rgContour->findChildren<QRadioButton*>()[0]);
    click(contour.Button1);
    EXPECT_FALSE(contour.isVisible());

    EXPECT_EQ(selections, 0);
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(view.sendDone, 0);
    // Button 2 stored level 1, and the first radio stored mode 0.
    EXPECT_EQ(savedConfig().Nor_BrightnessValue, 1);
    EXPECT_EQ(savedConfig().ContourValue, 0);
}

TEST_F(SettingsWindows, CancelledSelectionLeavesTheWindowOpenWithTheLevelSaved)
{
    confirmSelection = false;
    brightness.show();
    click(brightness.RzToolButton[3]);
    // Button 3 gives level 2. That level is saved before the selection is cancelled.
    click(brightness.Button1);
    EXPECT_TRUE(brightness.isVisible());
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(savedConfig().Nor_BrightnessValue, 2);
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(view.sendDone, 0);
    EXPECT_FALSE(SendBusy);
    EXPECT_TRUE(brightness.Button1->isEnabled()); // ready for another try

    // A confirmed selection without a whole serial is no better.
    confirmSelection = true;
    // Nine characters are not a whole ten-character serial, so the selection counts as empty.
    chosen = "AA001-000";
    contour.show();
    click(contour.Button1);
    EXPECT_TRUE(contour.isVisible());
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(view.sendDone, 0);
}

TEST_F(SettingsWindows, SilentSecondCrossStopsTheBrightnessThereAndTheThirdGetsNothing)
{
    // CrossB never answers. Its command is tried MaxAttempts times, and then the sequence stops.
    sim.cross(CrossB)->reply = SimTransmitter::Reply::Silence;
    chosen = CrossA + CrossB + CrossC;
    brightness.show();
    click(brightness.Button1);

    // CrossA completes with Over. CrossB gets no Over, and CrossC gets no frame at all.
    std::vector<Sent> expected{{CrossA, NorBright, byte(3)}, {CrossA, Over, {}}};
    for (int attempt = 0; attempt < DeviceLink::MaxAttempts; ++attempt)
        expected.push_back({CrossB, NorBright, byte(3)});
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(view.failed);
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_FALSE(brightness.isVisible()); // the window closes after the sequence, as after success
    // The stored level is not touched by the failure.
    EXPECT_EQ(app.config.Nor_BrightnessValue, 3);
}

TEST_F(SettingsWindows, StoredLevelZeroShowsNoButtonSelectedAndIsSentAsZero)
{
    app.config.Nor_BrightnessValue = 0;
    brightness.show();
    // At level 0 the selected button is the hidden one, so buttons 2 to 4 show unselected pictures
    // 5, 6 and 7.
    EXPECT_EQ(brightness.SelectedBrightness, 0);
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(shownPicture(brightness.RzToolButton[i]),
                  brightness.ImageList1[i - 1 + 4].toImage().convertToFormat(QImage::Format_ARGB32))
            << i;
    click(brightness.Button1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{CrossA, NorBright, byte(0)}, {CrossA, Over, {}}}));
    // TestAppDir(false) starts without a configuration file. The unchanged value does not create
    // one.
    EXPECT_FALSE(QFileInfo::exists(configFile())); // unchanged: not rewritten
}

TEST_F(SettingsWindows, ContourOutsideTheThreeModesShowsNoneAndIsKept)
{
    app.config.ContourValue = 5;
    contour.show();
    // Only 0, 1 and 2 map to a radio button, so 5 checks none.
    EXPECT_EQ(contour.itemIndex(), -1);
    click(contour.Button1);
    EXPECT_EQ(app.config.ContourValue, 5);
    // The mode is sent as the stored value plus one: 5 is sent as 6.
    EXPECT_EQ(sent(), (std::vector<Sent>{{CrossA, Contour, byte(6)}, {CrossA, Over, {}}}));
}

TEST_F(SettingsWindows, TemperatureCorrectionIsSentAsItsLowByteToTheMaster)
{
    const struct
    {
        int value;
        int wire;
    } cases[] = {{-10, 0xF6}, {10, 0x0A}, {0, 0x00}, {-1, 0xFF}};
    temperature.show();
    for (const auto& c : cases) {
        sim.frames.clear();
        temperature.SpinEdit1->setValue(c.value);
        click(temperature.Button2);
        EXPECT_EQ(sent(), (std::vector<Sent>{{Master, TempCorrect, byte(c.wire)}})) << c.value;
        EXPECT_EQ(savedConfig().TempeCorrectValue, c.value);
    }
    // The spin edit keeps within −10 … 10.
    temperature.SpinEdit1->setValue(25);
    EXPECT_EQ(temperature.SpinEdit1->value(), 10);
}

TEST_F(SettingsWindows, CelsiusTwiceSendsTwiceSavesEachTimeAndLeavesTheWindowOpen)
{
    temperature.show();
    // Unlike brightness and contour, Celsius saves on every click.
    click(temperature.Button2);
    // Saved although -10 is the value it already had.
    EXPECT_EQ(savedConfig().TempeCorrectValue, -10);
    QFile::remove(configFile());
    click(temperature.Button2);
    // The second click writes the removed file again.
    EXPECT_TRUE(QFileInfo::exists(configFile()));

    EXPECT_EQ(sent(), (std::vector<Sent>{{Master, TempCorrect, byte(0xF6)},
                                         {Master, TempCorrect, byte(0xF6)}}));
    EXPECT_EQ(view.sendDone, 2);
    EXPECT_TRUE(temperature.isVisible());
    // Each click sends and sets the Accepted result, but the window is not closed.
    EXPECT_EQ(temperature.result(), QDialog::Accepted); // the modal result, and still open
}

TEST_F(SettingsWindows, AnimateOnTwoCrossesSendsPayloadThreeThenOverToEach)
{
    chosen = CrossA + CrossB;
    contour.show();
    // The third radio is mode 2, which is sent as 3.
    click(contour.rgContour->findChildren<QRadioButton*>()[2]);
    EXPECT_EQ(contour.itemIndex(), 2);
    click(contour.Button1);
    EXPECT_EQ(sent(), (std::vector<Sent>{
                          {CrossA, Contour, byte(3)},
                          {CrossA, Over, {}},
                          {CrossB, Contour, byte(3)},
                          {CrossB, Over, {}},
                      }));
    EXPECT_EQ(savedConfig().ContourValue, 2);
    EXPECT_FALSE(contour.isVisible());
}

TEST_F(SettingsWindows, FailedConfigurationSaveIsReportedAndTheSendGoesOn)
{
    QDir().mkpath(configFile()); // a folder where the file should be
    brightness.show();
    click(brightness.RzToolButton[2]);
    click(brightness.Button1);
    temperature.show();
    click(temperature.Button2);

    // Two error prompts: one for the brightness save and one for the Celsius click, which saves
    // every time.
    ASSERT_EQ(app.prompts.shown.size(), 2u);
    for (const RecordingPrompter::Shown& s : app.prompts.shown) {
        EXPECT_EQ(s.icon, PromptIcon::Error);
        EXPECT_TRUE(s.text.contains("CrossConfig.ini")) << s.text.toStdString();
    }
    EXPECT_EQ(app.config.Nor_BrightnessValue, 1); // kept in memory
    EXPECT_EQ(sent(), (std::vector<Sent>{{CrossA, NorBright, byte(1)},
                                         {CrossA, Over, {}},
                                         {Master, TempCorrect, byte(0xF6)}}));
}

TEST_F(SettingsWindows, ClosingAndASecondOkAreRefusedWhileTheSequenceRuns)
{
    bool tried = false;
    bool closedDuring = true;
    bool okEnabledDuring = true;
    // The first answer arrives while the window waits for it.
    sim.onInputReport = [&](const QByteArray&, const QByteArray&) {
        if (std::exchange(tried, true))
            return;
        okEnabledDuring = brightness.Button1->isEnabled();
        // Button1Click is called directly because the button is disabled. The call must do nothing
        // while the sequence runs.
        brightness.Button1Click();
        // close() returns false when the window refuses to close.
        closedDuring = brightness.close();
    };
    brightness.show();
    click(brightness.Button1);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(okEnabledDuring);
    EXPECT_FALSE(closedDuring);
    // The second OK ran no selection, and only CrossA's command and Over were sent.
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(brightness.result(), QDialog::Accepted);
    EXPECT_EQ(sent().size(), 2u);
}

// The Tools items and COMPLETE MY PROGRAM reach the windows through AppWindows.
TEST(SettingsWiring, ToolsItemsAndCompleteMyProgramOpenTheWindows)
{
    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    // Every window in the order the language is applied, this branch's among them.
    const QStringList given = {"MainFrm",           "frmPlayProgram",    "frmRegisterWnd",
                               "frmBrightnessWnd",  "frmWorkingHourWnd", "FrmCrossSnListWnd",
                               "frmDataMonitorWnd", "frmTipsWnd",        "frmCorrectionTempWnd",
                               "frmAboutWnd",       "frmAnimationWnd",   "frmLanguageWnd",
                               "frmContour",        "frmGifExport"};
    QStringList names;
    for (QWidget* w : windows.all())
        names << w->objectName();
    for (const char* mine : {"frmBrightnessWnd", "frmCorrectionTempWnd", "frmContour"})
        EXPECT_TRUE(names.contains(mine)) << mine;
    // Each name must come later in the given list than the name before it.
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LT(given.indexOf(names[i - 1]), given.indexOf(names[i]))
            << names.join(' ').toStdString();

    // The brightness item: the window runs the selection itself; cancelled, it stays open
    // until the user closes it.
    int selections = 0;
    // The application-level selection always answers cancelled.
    windows.selectCrosses = [&] {
        ++selections;
        return false;
    };
    bool openAfterCancel = false;
    // The timer fires inside the event loop that trigger enters for the modal window. reject()
    // ends that loop, so trigger returns.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(windows.brightnessWnd()->Button1, Qt::LeftButton);
        openAfterCancel = windows.brightnessWnd()->isVisible();
        windows.brightnessWnd()->reject();
    });
    main->actBrightness1->trigger();
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_FALSE(windows.brightnessWnd()->isVisible());

    QTimer::singleShot(0, [&] {
        QTest::mouseClick(windows.contourWnd()->Button1, Qt::LeftButton);
        windows.contourWnd()->reject();
    });
    main->actContour1->trigger();
    EXPECT_EQ(selections, 2);

    // The temperature correction is modeless.
    main->actPort1->trigger();
    EXPECT_TRUE(windows.correctionTempWnd()->isVisible());
    EXPECT_FALSE(windows.correctionTempWnd()->isModal());

    // COMPLETE MY PROGRAM: store-only, true for OK, false when closed.
    CompletingProgram = true;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(windows.brightnessWnd()->RzToolButton[3], Qt::LeftButton);
        QTest::mouseClick(windows.brightnessWnd()->Button1, Qt::LeftButton);
    });
    // Button 3 gives level 2. OK returns true, and the level is stored.
    EXPECT_TRUE(main->showBrightnessWndToComplete());
    EXPECT_EQ(app.config.Nor_BrightnessValue, 2);
    QTimer::singleShot(0, [&] { windows.brightnessWnd()->reject(); });
    EXPECT_FALSE(main->showBrightnessWndToComplete());
    // No selection ran during either completion.
    EXPECT_EQ(selections, 2);
}

// Eight different pictures of 55 × 40; with ORVANE_GRAB_DIR set, a sheet of them is saved
// there (selected on top, levels 0 … 3 from the left) to be looked at.
TEST(BrightnessPictures, EveryLevelAndStateHasItsOwnPicture)
{
    // Entries 0 to 3 are the selected pictures for levels 0 to 3, and entries 4 to 7 are the
    // unselected ones.
    const std::array<QPixmap, 8> list = brightnessImageList();
    QImage sheet(4 * 55, 2 * 40, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list[i].size(), QSize(55, 40)) << i;
        // Each picture is compared with every earlier one, which covers all 28 pairs.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(list[i].toImage(), list[j].toImage()) << i << " and " << j;
        // i % 4 picks the column and i / 4 the row, so the selected pictures end up on top.
        p.drawPixmap((i % 4) * 55, (i / 4) * 40, list[i]);
    }
    p.end();
    if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
        sheet.save(qEnvironmentVariable("ORVANE_GRAB_DIR") + "/brightness-pictures.png");
}
