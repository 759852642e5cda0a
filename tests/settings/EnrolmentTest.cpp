// Enrolling crosses and choosing them: the rules of both grids, their files, and the
// enrolment exchanges against the simulated transmitter.
#include "SettingsTestSupport.h"
#include "settings/CrossRegister.h"
#include "settings/CrossSelection.h"
#include "settings/SerialEntry.h"
#include <QFile>

namespace {

using Cmd = TProgramSendCmd;
const QString A = "AB123-4567", B = "CD234-5678", C = "EF345-6789";
const QString Hardwareless = "24613-5790";

// Builds a grid row with only the serial and the status set, so comparisons against it rely on the
// remaining columns keeping their defaults (progress 0, again 0, delete 1, as noted below).
RegisterRow row(const QString& serial, const char* status)
{
    RegisterRow r;
    r.serial = serial;
    r.status = status;
    return r;
}

// Reads CrossConfig.ini into a fresh options object seeded with a value no test expects, so a
// match proves the serial really came from the written file and not from memory.
QString savedMaster(const TestAppDir& app)
{
    TIniCrossConfigOptions reread;
    reread.MasterCrossValue = "unread";
    reread.LoadFromFile(app.path("CrossConfig.ini"));
    return reread.MasterCrossValue;
}

// Each test starts with an empty register whose rows are set through setRows or the add calls,
// while LinkFixture supplies the link, the simulated transmitter, the recording view and the
// application directory.
class Enrolment : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // The base SetUp must run first because it prepares the simulator these three crosses are
        // added to; only crosses added here answer frames, so Hardwareless has no simulated
        // counterpart.
        for (const QString& s : {A, B, C})
            sim.addCross(s.toLatin1());
    }
    // Raw bytes under the test's application directory, compared byte for byte with
    // RegisterFile::encode output.
    QByteArray file(const QString& rel) const { return readAll(app.path(rel)); }
    CrossRegister reg;
};

using Selection = Enrolment;

} // namespace

// accept returns the text the part keeps, or nullopt to refuse it: the prefix is upper-cased ("a1"
// held as "A1") and at most two A-Z letters, the middle at most three digits, the last at most
// four characters where ',' and '"' pass but '|' is refused.
TEST(SerialEntry, KeysFocusMovesAndTheComposedSerial)
{
    using SerialEntry::Part;
    const struct
    {
        Part part;
        const char* typed;
        std::optional<QString> held;
    } keys[] = {
        {Part::Prefix, "a1", "A1"},     {Part::Prefix, "q", "Q"},       {Part::Prefix, "a-", {}},
        {Part::Prefix, "abc", {}},      {Part::Prefix, "\xC3\xA9", {}}, // é: letters of A-Z only
        {Part::Middle, "014", "014"},   {Part::Middle, "01a", {}},      {Part::Middle, "0123", {}},
        {Part::Last, "0a,\"", "0a,\""}, {Part::Last, "12345", {}},      {Part::Last, "1|", {}},
    };
    for (const auto& k : keys)
        EXPECT_EQ(SerialEntry::accept(k.part, QString::fromUtf8(k.typed)), k.held) << k.typed;

    // focusAfterChange moves on only when a part is full, two letters for the prefix and three
    // digits for the middle; the last part has nowhere to go.
    EXPECT_EQ(SerialEntry::focusAfterChange(Part::Prefix, "QV"), Part::Middle);
    EXPECT_EQ(SerialEntry::focusAfterChange(Part::Prefix, "Q"), std::nullopt);
    EXPECT_EQ(SerialEntry::focusAfterChange(Part::Middle, "014"), Part::Last);
    EXPECT_EQ(SerialEntry::focusAfterChange(Part::Last, "0001"), std::nullopt);
    // focusOnBackspace moves back only from an empty part that has a previous part, so a non-empty
    // last part or an empty prefix keeps the focus.
    EXPECT_EQ(SerialEntry::focusOnBackspace(Part::Middle, ""), Part::Prefix);
    EXPECT_EQ(SerialEntry::focusOnBackspace(Part::Last, ""), Part::Middle);
    EXPECT_EQ(SerialEntry::focusOnBackspace(Part::Last, "0"), std::nullopt);
    EXPECT_EQ(SerialEntry::focusOnBackspace(Part::Prefix, ""), std::nullopt);
    EXPECT_EQ(SerialEntry::compose("QV", "014", "0001"), "QV014-0001");
}

TEST_F(Enrolment, OnlyNewSerialsOfTenCharactersAreAdded)
{
    // AddSerialRow returns the index of the new row, or -1 when refused.
    EXPECT_EQ(reg.AddSerialRow(A, RegisterGrid::Slave), 0);
    EXPECT_EQ(reg.AddSerialRow(B, RegisterGrid::Master), 0);
    const struct
    {
        QString serial;
        RegisterGrid grid;
    } refused[] = {
        {SerialEntry::compose("AB", "12", "4567"), RegisterGrid::Slave}, // two middle digits
        {"ab123-4567", RegisterGrid::Slave},                             // A in another case
        {"AB123-4567", RegisterGrid::Master},                            // in the other grid
        {"cD234-5678", RegisterGrid::Slave},                             // the master's serial
        {"AB123-45678", RegisterGrid::Slave},
        {"", RegisterGrid::Slave},
    };
    // Together these show the length must be exactly ten, that duplicates are found
    // case-insensitively, and that the search spans both grids, so a serial lives in one grid
    // only.
    for (const auto& r : refused)
        EXPECT_EQ(reg.AddSerialRow(r.serial, r.grid), -1) << r.serial.toStdString();
    ASSERT_EQ(reg.rows(RegisterGrid::Slave).size(), 1);
    EXPECT_EQ(reg.rows(RegisterGrid::Slave)[0], row(A, "0")); // progress 0, again 0, delete 1
    EXPECT_EQ(reg.rows(RegisterGrid::Master).size(), 1);
    // C lands after A at index 1; the refused attempts left no gaps.
    EXPECT_EQ(reg.AddSerialRow(C, RegisterGrid::Slave), 1);
}

TEST_F(Enrolment, ATypedMasterSerialTakesARowOnlyWhileTheMasterGridIsEmpty)
{
    // Unlike AddSerialRow, addTypedRow lets the master grid hold a single row; a second master is
    // refused even though B is new.
    EXPECT_EQ(reg.addTypedRow("AB12-4567", RegisterGrid::Master), -1); // too short
    EXPECT_EQ(reg.addTypedRow(A, RegisterGrid::Master), 0);
    EXPECT_EQ(reg.addTypedRow(B, RegisterGrid::Master), -1); // a second master
    EXPECT_EQ(reg.addTypedRow(A, RegisterGrid::Slave), -1);  // already enrolled
    EXPECT_EQ(reg.addTypedRow(B, RegisterGrid::Slave), 0);
    EXPECT_EQ(reg.addTypedRow(C, RegisterGrid::Slave), 1); // the slave grid takes many
    ASSERT_EQ(reg.rows(RegisterGrid::Master).size(), 1);
    EXPECT_EQ(reg.rows(RegisterGrid::Master)[0], row(A, "0"));

    // Emptying the master grid frees it again, and the special serial is then accepted as master.
    reg.setRows(RegisterGrid::Master, {});
    EXPECT_EQ(reg.addTypedRow(Hardwareless, RegisterGrid::Master), 0);
}

TEST_F(Enrolment, TheHardwarelessSerialEnrolsWithoutAFrameAndBecomesMasterInTheFirstRow)
{
    ASSERT_EQ(reg.AddSerialRow(Hardwareless, RegisterGrid::Slave), 0);
    // Hardwareless is not in the simulator, so success here shows the enrolment never reaches the
    // link for this serial.
    const EnrolOutcome outcome = reg.RegisterSlaveSN(link, Hardwareless);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.error.isEmpty());
    // No frame and no progress window, yet WM_SENDDONE still arrives once and the busy flag is
    // cleared.
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(view.sendDone, 1); // the sequence still ends with WM_SENDDONE
    EXPECT_FALSE(SendBusy);
    EXPECT_EQ(reg.rows(RegisterGrid::Slave)[0].status, "1");
    // The enrolled row is the first row, so it becomes master both in memory and in
    // CrossConfig.ini.
    EXPECT_EQ(app.config.MasterCrossValue, Hardwareless);
    EXPECT_EQ(savedMaster(app), Hardwareless);
    // Written at once: a program ended with the window open keeps the enrolment.
    EXPECT_EQ(file("Register/RegisterSlave.txt"),
              RegisterFile::encode({{"1", Hardwareless, "0", "1", "0", "1"}}));
    // The master file is written alongside the slave file even though the master grid is empty.
    EXPECT_TRUE(QFile::exists(app.path("Register/RegisterMast.txt")));
}

TEST_F(Enrolment, ASuccessInALaterRowMakesTheFirstRowTheMaster)
{
    // Only B is enrolled, yet the master is taken from whichever row is first in the slave grid.
    reg.setRows(RegisterGrid::Slave, {row(A, "0"), row(B, "0")});
    ASSERT_TRUE(reg.RegisterSlaveSN(link, B).ok);
    EXPECT_EQ(app.config.MasterCrossValue, A);
    EXPECT_EQ(reg.rows(RegisterGrid::Slave)[0].status, "0");
    EXPECT_EQ(reg.rows(RegisterGrid::Slave)[1].status, "1");
}

TEST_F(Enrolment, ReEnrollingTheSecondOfThreeSetsTheSecondRow)
{
    reg.setRows(RegisterGrid::Slave, {row(A, "1"), row(B, "0"), row(C, "1")});
    const EnrolOutcome outcome = reg.RegisterSlaveSN(link, B);
    EXPECT_TRUE(outcome.ok);
    // A slave enrolment sends SyncTime then Over to the one serial, and only on success.
    EXPECT_EQ(framesSent(sim),
              (std::vector{frame(B, Cmd::TCmd_SyncTime), frame(B, Cmd::TCmd_Over)}));
    EXPECT_EQ(reg.rows(RegisterGrid::Slave),
              (QList<RegisterRow>{row(A, "1"), row(B, "1"), row(C, "1")}));
    EXPECT_EQ(view.sendDone, 1);

    // The third falls silent: its row, and only its row, goes back to 0; no Over follows.
    link.setAckTimeout(20);
    // Silence makes C drop every frame; the shorter ack timeout set above keeps the retries quick.
    sim.cross(C.toLatin1())->reply = SimTransmitter::Reply::Silence;
    sim.frames.clear();
    // An outside value, so the later check proves a failed enrolment leaves the master untouched.
    app.config.MasterCrossValue = "QV014-0001";
    EXPECT_FALSE(reg.RegisterSlaveSN(link, C).ok);
    // Exactly MaxAttempts SyncTime frames are sent, each to C, and Over never follows a failure.
    EXPECT_EQ(sim.frames.size(), std::size_t(DeviceLink::MaxAttempts));
    for (const auto& f : framesSent(sim))
        EXPECT_EQ(f, frame(C, Cmd::TCmd_SyncTime));
    EXPECT_EQ(reg.rows(RegisterGrid::Slave),
              (QList<RegisterRow>{row(A, "1"), row(B, "1"), row(C, "0")}));
    EXPECT_EQ(app.config.MasterCrossValue, "QV014-0001");
    EXPECT_TRUE(view.failed);
    // The count covers both runs; the failed sequence also ends with WM_SENDDONE.
    EXPECT_EQ(view.sendDone, 2);
    // Row 2, column 3 is C's status in the file (columns: number, serial, progress, status, again,
    // delete), written at once on failure too.
    EXPECT_EQ(RegisterFile::load(CrossRegister::slaveFile())[2][3], "0");
}

TEST_F(Enrolment, TheMasterIsEnrolledWithTheClockAloneAndForgottenWhenDeleted)
{
    ASSERT_EQ(reg.AddSerialRow(C, RegisterGrid::Master), 0);
    // A master enrolment sends only SyncTime, without the closing Over.
    EXPECT_TRUE(reg.RegisterMasterSN(link, C).ok);
    EXPECT_EQ(framesSent(sim), (std::vector{frame(C, Cmd::TCmd_SyncTime)}));
    EXPECT_EQ(reg.rows(RegisterGrid::Master)[0].status, "1");
    EXPECT_EQ(savedMaster(app), C);
    EXPECT_EQ(RegisterFile::load(CrossRegister::masterFile()),
              (RegisterFile::Rows{{"1", C, "0", "1", "0", "1"}}));

    // The hardware-less serial as master: nothing sent.
    reg.setRows(RegisterGrid::Master, {row(Hardwareless, "0")});
    // Cleared so the next check sees only frames of the second enrolment.
    sim.frames.clear();
    EXPECT_TRUE(reg.RegisterMasterSN(link, Hardwareless).ok);
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(app.config.MasterCrossValue, Hardwareless);

    // deleteRow returns an error text, empty on success; deleting the master row clears the master
    // in memory and in CrossConfig.ini.
    EXPECT_TRUE(reg.deleteRow(RegisterGrid::Master, 0).isEmpty());
    EXPECT_TRUE(reg.rows(RegisterGrid::Master).isEmpty());
    EXPECT_EQ(app.config.MasterCrossValue, "");
    EXPECT_EQ(savedMaster(app), "");
    // The emptied master file holds only the UTF-16LE byte-order mark.
    EXPECT_EQ(file("Register/RegisterMast.txt"), QByteArray("\xFF\xFE", 2));
}

TEST_F(Enrolment, DeletingASlaveWritesTheFileAndKeepsTheMaster)
{
    reg.setRows(RegisterGrid::Slave, {row(A, "1"), row(B, "1")});
    app.config.MasterCrossValue = A;
    EXPECT_TRUE(reg.deleteRow(RegisterGrid::Slave, 0).isEmpty());
    EXPECT_EQ(RegisterFile::load(CrossRegister::slaveFile()),
              (RegisterFile::Rows{{"1", B, "0", "1", "0", "1"}}));
    EXPECT_EQ(app.config.MasterCrossValue, A);
    // Deleting a slave row keeps the master serial and writes no CrossConfig.ini.
    EXPECT_FALSE(QFile::exists(app.path("CrossConfig.ini")));
}

TEST_F(Enrolment, NothingHappensWhileAnotherSequenceRuns)
{
    reg.setRows(RegisterGrid::Slave, {row(A, "0")});
    {
        // While this SendSequence lives, a sequence counts as running, so both the enrolment and
        // the query are refused without sending anything.
        SendSequence other(link);
        const EnrolOutcome outcome = reg.RegisterSlaveSN(link, A);
        EXPECT_FALSE(outcome.started);
        EXPECT_FALSE(CrossRegister::querySerials(link));
    }
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(reg.rows(RegisterGrid::Slave)[0].status, "0");
    // A row of a damaged file whose serial is not ten characters is never sent to.
    reg.setRows(RegisterGrid::Slave, {row("AB1", "0")});
    // A row loaded from a damaged file with a short serial is never sent to, even though it sits
    // in the grid.
    EXPECT_FALSE(reg.RegisterSlaveSN(link, "AB1").started);
    EXPECT_TRUE(sim.frames.empty());
}

TEST_F(Enrolment, TheBroadcastQueryEndsWithoutSendDoneOrProgressWindow)
{
    // The query goes to the broadcast serial and shows neither a progress window nor WM_SENDDONE,
    // leaving no sequence running.
    EXPECT_TRUE(CrossRegister::querySerials(link));
    ASSERT_EQ(sim.frames.size(), 1u);
    EXPECT_EQ(sim.frames[0].serial, "FFFFFFFFFF");
    EXPECT_EQ(sim.frames[0].command, GetCmd2Byte(Cmd::TCmd_ShowSNAndSoftVersion));
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(view.sendDone, 0);
    EXPECT_FALSE(SendBusy);
    EXPECT_FALSE(link.sequenceRunning());
}

TEST_F(Enrolment, FilesOfMoreThanFourBytesReplaceTheGrids)
{
    const QList<RegisterRow> before = {row(A, "1")};
    reg.setRows(RegisterGrid::Master, before);
    reg.setRows(RegisterGrid::Slave, before);
    // Four bytes: the byte-order mark plus one UTF-16 character; with the slave file missing,
    // neither grid is replaced.
    app.write("Register/RegisterMast.txt", QByteArray("\xFF\xFE\x31\x00", 4));
    reg.loadFiles(); // 4 bytes and a missing file: both grids keep their rows
    EXPECT_EQ(reg.rows(RegisterGrid::Master), before);
    EXPECT_EQ(reg.rows(RegisterGrid::Slave), before);

    // Six bytes pass the threshold: the mark plus an empty UTF-16 line, which empties the master
    // grid.
    app.write("Register/RegisterMast.txt", QByteArray("\xFF\xFE\r\0\n\0", 6));
    // The slave file is plain bytes without a mark and is still read; short lines are padded, so
    // "2,EF345-6789" gets status "0" and "3" gets an empty serial.
    app.write("Register/RegisterSlave.txt", "1,CD234-5678,0,1,0,1\r\n2,EF345-6789\r\n3\r\n");
    reg.loadFiles();
    EXPECT_TRUE(reg.rows(RegisterGrid::Master).isEmpty());
    // A short line gets the columns of a new row.
    EXPECT_EQ(reg.rows(RegisterGrid::Slave),
              (QList<RegisterRow>{row(B, "1"), row(C, "0"), row("", "0")}));
}

TEST_F(Selection, TheSavedSelectionTicksOnlyTheThirdCross)
{
    RegisterFile::save(CrossSelection::slaveFile(),
                       CrossRegister::toText({row(A, "1"), row(B, "1"), row(C, "1")}));
    // The flag column is compared without case ("TRUE" ticks C) but the serial with case, so the
    // lower-case B stays unticked.
    RegisterFile::save(CrossSelection::selectFile(), {{"False", A, "0", "1", "0", "1"},
                                                      {"True", "cd234-5678", "0", "1", "0", "1"},
                                                      {"TRUE", C, "0", "1", "0", "1"}});
    CrossSelection s;
    s.load();
    // Rows come from the slave file; the selection file only supplies the ticks and hidden
    // columns.
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_EQ(s.rows[0].serial, A);
    EXPECT_FALSE(s.rows[0].checked);
    EXPECT_FALSE(s.rows[1].checked); // the comparison keeps case
    EXPECT_TRUE(s.rows[2].checked);
    EXPECT_EQ(s.rows[2].hidden, (QStringList{"0", "1", "0", "1"}));
    // targets joins the ticked serials with no separator.
    EXPECT_EQ(s.targets(), C.toLatin1());
}

TEST_F(Selection, AnEmptySavedSelectionTicksEveryEnrolledCross)
{
    // B did not answer (status 0), "XY1-2" is no ten-character serial and the last row has an
    // empty status; all three are left out.
    RegisterFile::save(CrossSelection::slaveFile(),
                       CrossRegister::toText({row(A, "1"), row(B, "0"), row(C, "1"),
                                              row("XY1-2", "1"), row("GH456-7890", "")}));
    // An empty selection file ticks every offered row.
    app.write("Register/RegisterSelectSlave.txt", "");
    CrossSelection s;
    s.load();
    // Crosses that did not answer, and rows that are no serial at all, are not offered.
    ASSERT_EQ(s.rows.size(), 2);
    EXPECT_EQ(s.rows[0].serial, A);
    EXPECT_EQ(s.rows[1].serial, C);
    EXPECT_TRUE(s.rows[0].checked && s.rows[1].checked);
    EXPECT_EQ(s.targets(), (A + C).toLatin1());

    // Without the selection file the rows stay as they are.
    QFile::remove(CrossSelection::selectFile());
    // Without the selection file load adds nothing, so the cleared rows stay empty.
    s.rows.clear();
    s.load();
    EXPECT_TRUE(s.rows.isEmpty());
}

TEST_F(Selection, TicksChooseTheMasterAndConfirmingStoresEverything)
{
    CrossSelection s;
    s.rows = {{false, A, {"0", "1", "0", "1"}},
              {false, B, {"0", "1", "0", "1"}},
              {false, C, {"0", "1", "0", "1"}}};
    // With nothing ticked there is no master, OK is disabled and the in-memory master is cleared.
    SelectionView v = s.checksChanged();
    EXPECT_EQ(v.master, "");
    EXPECT_FALSE(v.okEnabled);
    EXPECT_EQ(app.config.MasterCrossValue, "");
    // One tick enables OK; the synchronisation question needs at least two.
    s.rows[2].checked = true;
    v = s.checksChanged();
    EXPECT_TRUE(v.okEnabled);
    EXPECT_FALSE(v.syncQuestion);
    s.rows[1].checked = true;
    v = s.checksChanged();
    EXPECT_TRUE(v.syncQuestion);
    // The master is the first ticked row in grid order, B rather than C.
    EXPECT_EQ(v.master, B);
    EXPECT_EQ(app.config.MasterCrossValue, B);
    EXPECT_FALSE(QFile::exists(app.path("CrossConfig.ini"))); // in memory only

    // Set false so the check after confirm(true) proves confirm stores the answer.
    app.config.MasterCrossEnable = false;
    EXPECT_TRUE(s.confirm(true).error.isEmpty());
    // TargetSerialList receives the ticked serials joined in grid order.
    EXPECT_EQ(TargetSerialList, (B + C).toLatin1());
    EXPECT_TRUE(app.config.MasterCrossEnable);
    EXPECT_EQ(file("Register/RegisterSelectSlave.txt"),
              RegisterFile::encode({{"False", A, "0", "1", "0", "1"},
                                    {"True", B, "0", "1", "0", "1"},
                                    {"True", C, "0", "1", "0", "1"}}));
    TIniCrossConfigOptions reread;
    reread.LoadFromFile(app.path("CrossConfig.ini"));
    EXPECT_EQ(reread.MasterCrossValue, B);
    EXPECT_TRUE(reread.MasterCrossEnable);
}

TEST_F(Selection, TheViewFollowsTheTicksAndLeavesTheMasterAlone)
{
    CrossSelection s;
    s.rows = {{false, A, {"0", "1", "0", "1"}}, {true, B, {"0", "1", "0", "1"}}};
    app.config.MasterCrossValue = C;
    const struct
    {
        bool firstTicked, secondTicked;
        QString master;
        bool syncQuestion, okEnabled;
    } cases[] = {
        {false, false, "", false, false},
        {false, true, B, false, true},
        {true, true, A, true, true},
    };
    for (const auto& c : cases) {
        s.rows[0].checked = c.firstTicked;
        s.rows[1].checked = c.secondTicked;
        // view computes the same state as checksChanged but never writes the master into the
        // config.
        const SelectionView v = s.view();
        EXPECT_EQ(v.master, c.master);
        EXPECT_EQ(v.syncQuestion, c.syncQuestion);
        EXPECT_EQ(v.okEnabled, c.okEnabled);
    }
    EXPECT_EQ(app.config.MasterCrossValue, C); // until a tick changes
}

TEST_F(Selection, RestoringPutsBackTheMasterAndTheChoiceKeptAtShow)
{
    CrossSelection s;
    s.rows = {{false, A, {"0", "1", "0", "1"}}, {false, B, {"0", "1", "0", "1"}}};
    app.config.MasterCrossValue = C;
    app.config.MasterCrossEnable = true;
    // keepChoice records the master and its enable flag so restoreChoice can put both back in
    // memory.
    s.keepChoice();
    s.rows[1].checked = true;
    s.checksChanged();
    app.config.MasterCrossEnable = false;
    ASSERT_EQ(app.config.MasterCrossValue, B);
    s.restoreChoice();
    EXPECT_EQ(app.config.MasterCrossValue, C);
    EXPECT_TRUE(app.config.MasterCrossEnable);
    EXPECT_FALSE(QFile::exists(app.path("CrossConfig.ini"))); // nothing written
}

TEST_F(Enrolment, InstalledCopyReadsTheInstalledFilesAndWritesTheUsersCopies)
{
    // After install, reads come from the installed directory while writes go to the user's copies.
    app.install();
    const QByteArray installedSlave =
        RegisterFile::encode(CrossRegister::toText({row(A, "1"), row(B, "1")}));
    app.write("Register/RegisterSlave.txt", installedSlave);
    app.write("Register/RegisterSelectSlave.txt", ""); // as shipped

    reg.loadFiles();
    ASSERT_EQ(reg.rows(RegisterGrid::Slave).size(), 2);

    // The deletion writes the user's slave file; the installed one keeps both rows.
    EXPECT_TRUE(reg.deleteRow(RegisterGrid::Slave, 0).isEmpty());
    const auto own = [&](const QString& rel) { return readAll(app.user(rel)); };
    EXPECT_EQ(own("Register/RegisterSlave.txt"),
              RegisterFile::encode({{"1", B, "0", "1", "0", "1"}}));
    EXPECT_EQ(file("Register/RegisterSlave.txt"), installedSlave);

    // The selection offers what the user's file holds, starting from the shipped selection.
    CrossSelection s;
    // load reads the user's slave file, now only B, and the empty shipped selection, so B is
    // offered ticked.
    s.load();
    ASSERT_EQ(s.rows.size(), 1);
    EXPECT_EQ(s.rows[0].serial, B);
    // confirm writes the selection and CrossConfig.ini to the user's copies, leaving the shipped
    // files as they were.
    EXPECT_TRUE(s.confirm(false).error.isEmpty());
    EXPECT_EQ(own("Register/RegisterSelectSlave.txt"),
              RegisterFile::encode({{"True", B, "0", "1", "0", "1"}}));
    EXPECT_EQ(file("Register/RegisterSelectSlave.txt"), "");
    EXPECT_TRUE(QFileInfo(app.user("CrossConfig.ini")).isFile());
    EXPECT_FALSE(QFileInfo::exists(app.path("CrossConfig.ini")));
}
