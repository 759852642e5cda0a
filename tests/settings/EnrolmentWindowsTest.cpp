// The enrolment and selection windows, driven as a user would, against the simulated
// transmitter; and their wiring into the program.
#include "SettingsTestSupport.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "settings/TFrmCrossSnListWnd.h"
#include "settings/TfrmRegisterWnd.h"
#include "ui/ApplyLanguage.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

namespace {

using Cmd = TProgramSendCmd;
const QString A = "AB123-4567", B = "CD234-5678", C = "EF345-6789";

// Runs a check while the first frame of a sequence is outstanding.
struct CallbackView : RecordingView
{
    // Run from showSending, while the first frame of a sequence is still outstanding.
    std::function<void()> during;
    void showSending() override
    {
        // The base call is made first so its counters stay correct whatever during does.
        RecordingView::showSending();
        if (during)
            during();
    }
};

// Collects one column's texts; a cell with no item gives an empty string instead of a null
// dereference.
QStringList column(const QTableWidget* grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
    return out;
}

// Clicks the centre of the cell's visual rectangle on the viewport, so the cell must be on screen
// for the click to land.
void clickCell(QTableWidget* grid, int row, int col)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Builds slave-file rows numbered from 1 by position, with progress "0", again "0" and delete "1",
// as the register writes them.
RegisterFile::Rows enrolled(std::initializer_list<std::pair<QString, const char*>> rows)
{
    RegisterFile::Rows text;
    for (const auto& [serial, status] : rows)
        text << QStringList{QString::number(text.size() + 1), serial, "0", status, "0", "1"};
    return text;
}

// Types into each edit in turn, so the filters and focus moves run exactly as for key presses.
void type(QLineEdit* const (&edits)[3], const char* prefix, const char* middle, const char* last)
{
    QTest::keyClicks(edits[0], prefix);
    QTest::keyClicks(edits[1], middle);
    QTest::keyClicks(edits[2], last);
}

class RegisterWindow : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        for (const QString& s : {A, B, C})
            sim.addCross(s.toLatin1());
        // Enrolments started by the window report to this view, which lets a test act while the
        // first frame is outstanding.
        link.setProgressView(&progress);
        // These texts are what the master-row delete prompt is checked against.
        MessageTexts::set("DeleteALL", "Delete all?");
        MessageTexts::set("SystemMSG", "Orvane");
    }
    void TearDown() override
    {
        w.hide();
        LinkFixture::TearDown();
    }
    // Refilled on each call and returned as a reference to an array of three, the type that type()
    // takes.
    QLineEdit* const (&slaveEdits())[3]
    {
        edits_[0] = w.Edit4;
        edits_[1] = w.Edit5;
        edits_[2] = w.Edit6;
        return edits_;
    }
    QByteArray file(const QString& rel) const { return readAll(app.path(rel)); }

    CallbackView progress;
    TfrmRegisterWnd w{&link};
    QLineEdit* edits_[3] = {};
};

} // namespace

TEST_F(RegisterWindow, LayoutNamesAndTheHiddenMasterGroup)
{
    EXPECT_EQ(w.objectName(), "frmRegisterWnd");
    EXPECT_EQ(w.windowTitle(), "Register");
    w.show();
    // The master group stays hidden while the slave group is visible and wholly inside the window.
    EXPECT_FALSE(w.GroupBox1->isVisible());
    EXPECT_TRUE(w.GroupBox2->isVisible());
    EXPECT_TRUE(w.rect().contains(w.GroupBox2->geometry()));
    EXPECT_EQ(w.Edit4->maxLength(), 2);
    EXPECT_EQ(w.Edit5->maxLength(), 3);
    EXPECT_EQ(w.Edit6->maxLength(), 4);
    EXPECT_EQ(w.NextGrid2->columnCount(), 6);
    EXPECT_TRUE(w.NextGrid2->isColumnHidden(CrossRegister::ColProgress));
    EXPECT_EQ(w.NextGrid2->columnWidth(CrossRegister::ColSerial), 100);
    // img1 is at the right end of the row of edits, and shows nothing.
    EXPECT_GT(w.img1->x(), w.Button2->geometry().right());
    EXPECT_TRUE(w.img1->pixmap().isNull());
    EXPECT_TRUE(w.img1->text().isEmpty());
}

TEST_F(RegisterWindow, EditsTakeTheirKeysAndMoveTheFocus)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Edit4->setFocus();
    // '-' is dropped and the letters upper-cased; a full prefix of two moves the focus on.
    QTest::keyClicks(w.Edit4, "q-v");
    EXPECT_EQ(w.Edit4->text(), "QV");
    EXPECT_TRUE(w.Edit5->hasFocus());
    // Non-digits are refused, and the third digit moves the focus to the last edit.
    QTest::keyClicks(w.Edit5, "0x1.4");
    EXPECT_EQ(w.Edit5->text(), "014");
    EXPECT_TRUE(w.Edit6->hasFocus());
    // '|' is refused while ',' is kept.
    QTest::keyClicks(w.Edit6, "a|,01");
    EXPECT_EQ(w.Edit6->text(), "a,01");

    w.Edit6->clear();
    // Backspace in an empty edit only moves to the previous edit, with the cursor at its end.
    QTest::keyClick(w.Edit6, Qt::Key_Backspace);
    EXPECT_TRUE(w.Edit5->hasFocus());
    EXPECT_EQ(w.Edit5->cursorPosition(), 3);
    EXPECT_EQ(w.Edit5->text(), "014"); // the backspace only moved the focus
    // In a non-empty edit Backspace deletes as usual.
    QTest::keyClick(w.Edit5, Qt::Key_Backspace);
    EXPECT_EQ(w.Edit5->text(), "01");
    w.Edit5->clear();
    QTest::keyClick(w.Edit5, Qt::Key_Backspace);
    EXPECT_TRUE(w.Edit4->hasFocus());
    EXPECT_EQ(w.Edit4->cursorPosition(), 2);
}

TEST_F(RegisterWindow, OkEnrolsWhileTheWindowIsTransparentAndCannotBeClosed)
{
    w.show();
    double opacityDuring = -1;
    bool openAfterClose = false;
    // Runs during the first frame: the window must then be fully transparent, and neither close
    // nor Escape may hide it.
    progress.during = [&] {
        opacityDuring = w.windowOpacity();
        w.close();
        QTest::keyClick(&w, Qt::Key_Escape);
        openAfterClose = w.isVisible();
    };
    type(slaveEdits(), "ab", "123", "4567");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_EQ(opacityDuring, 0.0);
    EXPECT_TRUE(openAfterClose);
    // Opacity returns to 1 once the sequence ends.
    EXPECT_EQ(w.windowOpacity(), 1.0);
    EXPECT_EQ(framesSent(sim),
              (std::vector{frame(A, Cmd::TCmd_SyncTime), frame(A, Cmd::TCmd_Over)}));
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColNumber), QStringList{"1"});
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColSerial), QStringList{A});
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColStatus), QStringList{"1"});
    // A successful enrolment empties the three edits.
    for (QLineEdit* e : {w.Edit4, w.Edit5, w.Edit6})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(app.config.MasterCrossValue, A);

    // Ignored without a word: the same cross in another case, and a serial of nine characters.
    progress.during = nullptr;
    sim.frames.clear();
    // A is already enrolled, so nothing is sent and the edits keep their text, hence the clearing
    // by hand.
    type(slaveEdits(), "ab", "123", "4567");
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    w.Edit6->clear();
    w.Edit4->clear();
    w.Edit5->clear();
    type(slaveEdits(), "CD", "23", "5678");
    // Return in the last edit acts as OK; nine characters are refused without a prompt and the
    // edits keep their text.
    QTest::keyClick(w.Edit6, Qt::Key_Return); // Enter is OK
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(w.NextGrid2->rowCount(), 1);
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_EQ(w.Edit6->text(), "5678");

    // Closing writes the grids to their files.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(RegisterFile::load(CrossRegister::slaveFile()), enrolled({{A, "1"}}));

    // A file that cannot be written is reported; the window still closes.
    QFile::remove(CrossRegister::masterFile());
    // A directory at the master file's path makes its write fail.
    QDir().mkpath(CrossRegister::masterFile());
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The one error prompt names the master file, and the slave file was still written.
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_TRUE(app.prompts.shown[0].text.contains("RegisterMast.txt"));
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(RegisterFile::load(CrossRegister::slaveFile()), enrolled({{A, "1"}}));
}

TEST_F(RegisterWindow, EnrolAgainAndDeleteByClickingThePictures)
{
    RegisterFile::save(CrossRegister::slaveFile(), enrolled({{A, "1"}, {B, "0"}, {C, "1"}}));
    RegisterFile::save(CrossRegister::masterFile(), enrolled({{C, "1"}}));
    app.config.MasterCrossValue = C;
    w.show();
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColSerial), (QStringList{A, B, C}));
    EXPECT_EQ(column(w.NextGrid1, CrossRegister::ColSerial), QStringList{C});

    // Only the Again and Delete columns act; clicking the serial does nothing.
    clickCell(w.NextGrid2, 1, CrossRegister::ColSerial); // not a button: nothing
    EXPECT_TRUE(sim.frames.empty());
    clickCell(w.NextGrid2, 1, CrossRegister::ColAgain);
    EXPECT_EQ(framesSent(sim),
              (std::vector{frame(B, Cmd::TCmd_SyncTime), frame(B, Cmd::TCmd_Over)}));
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColStatus), (QStringList{"1", "1", "1"}));
    // The master moves from C to A, the first row of the slave grid.
    EXPECT_EQ(app.config.MasterCrossValue, A); // the first row of the grid

    // A slave row is deleted without asking, and the numbers are rebuilt from 1.
    clickCell(w.NextGrid2, 0, CrossRegister::ColDelete);
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColSerial), (QStringList{B, C}));
    EXPECT_EQ(column(w.NextGrid2, CrossRegister::ColNumber), (QStringList{"1", "2"}));
    EXPECT_EQ(RegisterFile::load(CrossRegister::slaveFile()), enrolled({{B, "1"}, {C, "1"}}));

    // The master row: asked first, No by default; No keeps it.
    app.prompts.answers = {false};
    // Called directly with the column first, then the row.
    w.NextGrid1CellClick(CrossRegister::ColDelete, 0);
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].text, "Delete all?");
    EXPECT_EQ(app.prompts.shown[0].caption, "Orvane");
    EXPECT_TRUE(app.prompts.shown[0].isQuestion);
    // The question defaults to No, so the first answer of false keeps the row.
    EXPECT_FALSE(app.prompts.shown[0].defaultYes);
    EXPECT_EQ(w.NextGrid1->rowCount(), 1);
    app.prompts.answers = {true};
    w.NextGrid1CellClick(CrossRegister::ColDelete, 0);
    EXPECT_EQ(w.NextGrid1->rowCount(), 0);
    EXPECT_EQ(app.config.MasterCrossValue, "");
    // After deletion the master file holds only the byte-order mark.
    EXPECT_EQ(file("Register/RegisterMast.txt"), QByteArray("\xFF\xFE", 2));
}

TEST_F(RegisterWindow, ADoubleClickOnTheHiddenPictureQueriesEveryCross)
{
    w.show();
    // A double click on the empty picture sends the broadcast query, without a progress window or
    // WM_SENDDONE.
    QTest::mouseDClick(w.img1, Qt::LeftButton);
    ASSERT_EQ(sim.frames.size(), 1u);
    EXPECT_EQ(sim.frames[0].serial, "FFFFFFFFFF");
    EXPECT_EQ(sim.frames[0].command, GetCmd2Byte(Cmd::TCmd_ShowSNAndSoftVersion));
    EXPECT_EQ(progress.shown, 0);
    EXPECT_EQ(progress.sendDone, 0);
    EXPECT_FALSE(SendBusy);
    EXPECT_EQ(w.NextGrid2->rowCount(), 0); // answers go to the monitor only
}

TEST_F(RegisterWindow, DamagedFilesLoadWhatTheyCanAndTheWindowOpens)
{
    // A fixed seed keeps the noise the same on every run.
    QRandomGenerator random(99);
    QByteArray noise(256 * 1024, '\0');
    for (char& c : noise)
        c = char(random.bounded(256));
    app.write("Register/RegisterMast.txt", noise);
    QByteArray many;
    // The unclosed quote makes the rest of this line one serial field, without swallowing the
    // lines after it.
    many += "1,\"AB123-4567,0,1\r\n";
    // Far more lines than MaxRows; the grid stops at MaxRows.
    for (int i = 2; i <= 100000; ++i)
        many += QByteArray::number(i) + ",CD234-5678,0,1,0,1\r\n";
    app.write("Register/RegisterSlave.txt", many);
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.NextGrid2->rowCount(), RegisterFile::MaxRows);
    EXPECT_EQ(w.NextGrid2->item(0, CrossRegister::ColSerial)->text(), "AB123-4567,0,1");
    EXPECT_EQ(w.NextGrid2->item(1, CrossRegister::ColStatus)->text(), "1");
    EXPECT_LE(w.NextGrid1->rowCount(), RegisterFile::MaxRows);
    // A serial typed now is still checked against every row.
    type(slaveEdits(), "CD", "234", "5678");
    w.Button2->click();
    EXPECT_TRUE(sim.frames.empty());
}

namespace {

class SelectionWindow : public ::testing::Test
{
protected:
    // Four enrolled crosses with B unanswered, an empty selection, and a master that is neither
    // enrolled nor enabled.
    void SetUp() override
    {
        app.config.MasterCrossValue = "QV014-0001";
        app.config.MasterCrossEnable = false;
        RegisterFile::save(CrossRegister::slaveFile(),
                           enrolled({{A, "1"}, {B, "0"}, {C, "1"}, {"GH456-7890", "1"}}));
        app.write("Register/RegisterSelectSlave.txt", "");
    }
    QByteArray file(const QString& rel) const { return readAll(app.path(rel)); }
    // Changes the check state through the item, so the window's tick handlers run.
    void tick(int row, bool on)
    {
        w.NextGrid1->item(row, TFrmCrossSnListWnd::ColCheck)
            ->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    QList<bool> ticks() const
    {
        QList<bool> out;
        for (int r = 0; r < w.NextGrid1->rowCount(); ++r)
            out << (w.NextGrid1->item(r, 0)->checkState() == Qt::Checked);
        return out;
    }

    TestAppDir app{false};
    TFrmCrossSnListWnd w;
};

} // namespace

TEST_F(SelectionWindow, BorderlessWhiteAndTheGivenSize)
{
    EXPECT_EQ(w.objectName(), "FrmCrossSnListWnd");
    // A frameless white window of fixed size; columns 2 to 5 are hidden and the synchronisation
    // group is disabled until two crosses are ticked.
    EXPECT_EQ(w.size(), QSize(339, 242));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.NextGrid1->columnCount(), 6);
    EXPECT_GE(w.NextGrid1->columnWidth(TFrmCrossSnListWnd::ColSerial), 78);
    for (int c = 2; c < 6; ++c)
        EXPECT_TRUE(w.NextGrid1->isColumnHidden(c));
    EXPECT_EQ(w.edt1->text(), "KM010-0006");
    EXPECT_TRUE(w.rg1No->isChecked());
    EXPECT_FALSE(w.grp1->isEnabled());
}

TEST_F(SelectionWindow, TwoTicksAskTheSynchronisationAndYesStoresIt)
{
    w.show();
    // Only crosses that answered, all ticked (the saved selection is empty).
    ASSERT_EQ(column(w.NextGrid1, TFrmCrossSnListWnd::ColSerial),
              (QStringList{A, C, "GH456-7890"}));
    // The empty selection ticks every offered cross, and OK is enabled.
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true}));
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_FALSE(w.edt1->isVisible());

    // With nothing ticked OK is disabled and the in-memory master is cleared.
    for (int r = 0; r < 3; ++r)
        tick(r, false);
    EXPECT_FALSE(w.Button1->isEnabled());
    EXPECT_FALSE(w.grp1->isEnabled());
    EXPECT_EQ(app.config.MasterCrossValue, "");
    // One tick enables OK but not the yes/no choice.
    tick(2, true);
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_FALSE(w.rg1->isEnabled());
    // The second tick enables the group; C, the first ticked row in grid order, becomes master and
    // appears in edt1.
    tick(1, true);
    EXPECT_TRUE(w.grp1->isEnabled());
    EXPECT_TRUE(w.rg1->isEnabled());
    EXPECT_TRUE(w.lbl2->isEnabled());
    EXPECT_TRUE(w.rg1No->isChecked());
    EXPECT_FALSE(w.edt1->isVisible());
    EXPECT_EQ(w.edt1->text(), C);
    EXPECT_EQ(app.config.MasterCrossValue, C);

    // Yes makes the master serial visible.
    QTest::mouseClick(w.rg1Yes, Qt::LeftButton);
    EXPECT_TRUE(w.edt1->isVisible());
    // OK accepts and hides the window, and stores the targets, the selection file and
    // CrossConfig.ini.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(TargetSerialList, (C + "GH456-7890").toLatin1());
    EXPECT_TRUE(app.config.MasterCrossEnable);
    EXPECT_EQ(app.config.MasterCrossValue, C);
    EXPECT_EQ(file("Register/RegisterSelectSlave.txt"),
              RegisterFile::encode({{"False", A, "0", "1", "0", "1"},
                                    {"True", C, "0", "1", "0", "1"},
                                    {"True", "GH456-7890", "0", "1", "0", "1"}}));
    TIniCrossConfigOptions reread;
    reread.LoadFromFile(app.path("CrossConfig.ini"));
    EXPECT_EQ(reread.MasterCrossValue, C);
    EXPECT_TRUE(reread.MasterCrossEnable);

    // Shown again: the saved selection, "yes" and the master serial.
    w.show();
    EXPECT_EQ(ticks(), (QList<bool>{false, true, true}));
    EXPECT_TRUE(w.rg1Yes->isChecked());
    EXPECT_TRUE(w.edt1->isVisible());
    EXPECT_EQ(w.edt1->text(), C);
    w.hide();
}

TEST_F(SelectionWindow, CancelAndEscapeRestoreTheMasterAndWriteNothing)
{
    // Seeded so the checks after closing prove cancel leaves these values untouched.
    app.config.MasterCrossEnable = true;
    const QByteArray selectBefore = file("Register/RegisterSelectSlave.txt");
    TargetSerialList = "QV014-0001";
    for (const bool escape : {false, true}) {
        // chooseCrosses blocks until the window closes, so the clicks are queued to run inside it.
        QTimer::singleShot(0, &w, [&] {
            tick(0, false);
            QTest::mouseClick(w.rg1No, Qt::LeftButton);
            // Unticking A makes C the master in memory until the window is left.
            EXPECT_EQ(app.config.MasterCrossValue, C);
            if (escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                QTest::mouseClick(w.Button2, Qt::LeftButton);
        });
        // Both ways out return false, restore the master and its flag, keep the target list and
        // write nothing.
        EXPECT_FALSE(w.chooseCrosses()) << escape;
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(app.config.MasterCrossValue, "QV014-0001");
        EXPECT_TRUE(app.config.MasterCrossEnable);
        EXPECT_EQ(TargetSerialList, "QV014-0001");
        EXPECT_EQ(file("Register/RegisterSelectSlave.txt"), selectBefore);
        EXPECT_FALSE(QFile::exists(app.path("CrossConfig.ini")));
    }
}

TEST_F(SelectionWindow, WithNoCrossListedOnlyCancelLeads)
{
    // Without the selection file no row is listed.
    QFile::remove(app.path("Register/RegisterSelectSlave.txt"));
    QTimer::singleShot(0, &w, [&] {
        EXPECT_EQ(w.NextGrid1->rowCount(), 0);
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_TRUE(w.Button2->isEnabled());
        // Called directly with no rows, OK neither closes the window nor chooses anything.
        w.Button1Click(); // even if called, nothing is chosen
        EXPECT_TRUE(w.isVisible());
        w.Button2->click();
    });
    EXPECT_FALSE(w.chooseCrosses());
}

TEST(EnrolmentWiring, StartUpOrderToolsItemAndSelectionHook)
{
    TestAppDir app;
    AppWindows windows;
    QStringList names;
    // Windows in the order all() returns them; each consecutive pair must keep the order of the
    // list below.
    for (QWidget* win : windows.all())
        names << win->objectName();
    // In the order the language is applied (every window built so far, these two among them).
    const QStringList given = {"MainFrm",           "frmPlayProgram",    "frmRegisterWnd",
                               "frmBrightnessWnd",  "frmWorkingHourWnd", "FrmCrossSnListWnd",
                               "frmDataMonitorWnd", "frmTipsWnd",        "frmCorrectionTempWnd",
                               "frmAboutWnd",       "frmAnimationWnd",   "frmLanguageWnd",
                               "frmContour",        "frmGifExport"};
    for (const char* mine : {"frmRegisterWnd", "FrmCrossSnListWnd"})
        EXPECT_TRUE(names.contains(mine)) << mine;
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LT(given.indexOf(names[i - 1]), given.indexOf(names[i]))
            << names.join(' ').toStdString();

    // Opened by the start-up check without being modal; the Tools item then only raises it.
    TfrmRegisterWnd* reg = windows.registerWnd();
    // The start-up path opens the window without modality; the Tools item then leaves it modeless
    // and visible.
    windows.mainFrm()->showRegisterWndModeless();
    EXPECT_TRUE(reg->isVisible());
    EXPECT_FALSE(reg->isModal());
    windows.mainFrm()->actRegisteration1->trigger();
    EXPECT_TRUE(reg->isVisible());
    EXPECT_FALSE(reg->isModal());
    reg->close();

    // Closed, the Tools item shows it modally.
    bool modal = false;
    // The item shows the window modally and blocks, so the check is queued to run inside that
    // loop.
    QTimer::singleShot(0, reg, [&] {
        modal = reg->isModal() && reg->isVisible();
        reg->close();
    });
    windows.mainFrm()->actRegisteration1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(reg->isVisible());

    // The hook shows the selection window; Escape makes it return false.
    QTimer::singleShot(0, windows.crossSnListWnd(),
                       [&] { QTest::keyClick(windows.crossSnListWnd(), Qt::Key_Escape); });
    ASSERT_TRUE(windows.selectCrosses);
    EXPECT_FALSE(windows.selectCrosses());
}

// With ORVANE_GRAB_DIR set, both windows with rows are saved there in two languages.
TEST(EnrolmentWindows, GrabInTwoLanguages)
{
    TestAppDir app;
    RegisterFile::save(CrossRegister::slaveFile(),
                       enrolled({{"QV014-0001", "1"}, {"QV014-0002", "0"}, {"KM010-0006", "1"}}));
    // An empty selection ticks every answered cross in the grabbed window.
    RegisterFile::save(CrossSelection::selectFile(), {});
    app.config.MasterCrossEnable = true;
    app.config.MasterCrossValue = "QV014-0001";
    DeviceLink link;
    TfrmRegisterWnd reg(&link);
    TFrmCrossSnListWnd sel;
    // Each language is applied to both windows before they are shown and grabbed.
    for (const char* language : {"ENGLISH", "FRANCAIS"}) {
        ApplyLanguage(language, &reg);
        ApplyLanguage(language, &sel);
        for (QWidget* win : {static_cast<QWidget*>(&reg), static_cast<QWidget*>(&sel)}) {
            win->show();
            // Lets the pending layout and paint events run so the grab shows the finished window.
            QApplication::processEvents();
            const QImage img = win->grab().toImage();
            EXPECT_FALSE(img.isNull());
            // Images are saved only when ORVANE_GRAB_DIR is set; otherwise the test only checks
            // the grab is not null.
            if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
                img.save(qEnvironmentVariable("ORVANE_GRAB_DIR") + "/enrol-" + win->objectName() +
                         "-" + language + ".png");
            win->hide();
        }
    }
}
