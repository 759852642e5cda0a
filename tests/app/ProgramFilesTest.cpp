// The main window with program files: OPEN AN EXISTING PROGRAM, the save offered by COMPLETE
// MY PROGRAM, and what the user sees when a file cannot be opened or saved.
#include "LegacyTableWriter.h"
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "core/IniFile.h"
#include "core/LegacyTable.h"
#include "core/MessageTexts.h"
#include "core/ProgramFile.h"
#include "support/EntryPointers.h"
#include "support/TestAppDir.h"
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Speed 2 and delay 4 are the same for every entry, so entries differ only in style, name, content
// and the checked flag. The checked flag becomes the "+" or "-" suffix that captions() adds.
TCrossProgramData entry(TProgram kind, const QString& name, const QString& content, bool checked)
{
    TCrossProgramData e;
    e.ProgramStyle = kind;
    e.ProgramName = name;
    e.ProgramContent = content;
    e.ProgramSpeed = 2;
    e.ProgramDelay = 4;
    e.ProgramChecked = checked;
    return e;
}

// Three entries, the first and third checked. Once saved and reopened, they must show as
// "1:Time+", "2:Text.1-", "3:Waves+" and match record for record.
std::vector<TCrossProgramData> storedProgram()
{
    return {entry(TTime, "Time", "Time", true), entry(TText1, "Text.1", "Hello", false),
            entry(TAnimation, "4", "Waves", true)};
}

ProgramTable::Settings storedSettings()
{
    TIniCrossConfigOptions o;
    o.Nor_BrightnessValue = 1;
    o.Nor_WorkingHourMonValue = "07:00,11:00,15:00,19:00";
    o.Nor_WorkingHourPowerCheckedValue = false;
    o.Nor_WorkingHourPowerOFFTimeValue = "23:00";
    return ProgramTable::Settings::from(o);
}

// Joins each row's text with "+" when checked and "-" otherwise, so one list comparison checks
// order, text and check state together.
QStringList captions(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
    return out;
}

// A window in a temporary app folder holding a program of two entries, the cross selection
// answered OK, the dialogs answered from the test.
struct Fixture
{
    TestAppDir app;
    TMainFrm w;
    // The paths the dialog stubs return. An empty string plays a cancelled dialog.
    QString openAnswer, saveAnswer;
    // The folder each dialog call started in, one per call. Tests use it both to count calls and
    // to check the starting folder.
    QStringList openFolders, saveFolders;

    Fixture()
    {
        QDir().mkpath(app.path("Data"));
        // Cross selection answered OK, so btn2Click goes on to the open dialog. Tests replace this
        // to cover a cancelled or absent selection.
        w.selectCrosses = [] { return true; };
        w.OpenDialog1 = [this](const QString& folder) {
            openFolders << folder;
            return openAnswer;
        };
        w.SaveDialog1 = [this](const QString& folder) {
            saveFolders << folder;
            return saveAnswer;
        };
        // Two animation entries with the same name and different contents. The save test reads
        // entry 1 back by its content "Also mine".
        TDataClass a;
        a.ProgramStyle = TAnimation;
        a.ProgramName = "1";
        a.ProgramContent = "Mine";
        w.AddToList(a);
        a.ProgramContent = "Also mine";
        w.AddToList(a);
    }
    // The absolute form of Data, which the dialogs are expected to start in.
    QString dataFolder() const { return QDir(app.path("Data")).absolutePath(); }
};

} // namespace

TEST(ProgramFilesWindow, OpenedFileReplacesTheListFromWhereItWasPicked)
{
    Fixture f;
    // Picked outside the Data folder, where a file of the same name holds something else.
    QDir().mkpath(f.app.path("elsewhere"));
    // The file is picked outside Data. A same-named file in Data holds no entries, so loading from
    // the wrong folder would show an empty list.
    const QString picked = f.app.path("elsewhere/shop.db");
    const auto stored = storedProgram();
    ASSERT_TRUE(ProgramFile::save(picked, pointers(stored), storedSettings()));
    ASSERT_TRUE(ProgramFile::save(f.app.path("Data/shop.db"), {}, storedSettings()));
    // The config file's bytes before the open, used later to prove that opening changes settings
    // only in memory.
    const QByteArray iniBefore = [&] {
        QFile ini(TIniCrossConfigOptions::defaultFileName());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }();
    // Set to a non-zero value so the test can see the open reset it to 0.
    RandomAnimationState = 2;
    f.openAnswer = picked;

    QTest::mouseClick(f.w.btn2, Qt::LeftButton);

    // The dialog starts in Data even though the file was picked elsewhere.
    EXPECT_EQ(f.openFolders, QStringList{f.dataFolder()});
    EXPECT_TRUE(f.app.prompts.shown.empty());
    EXPECT_EQ(captions(f.w.chklst1), (QStringList{"1:Time+", "2:Text.1-", "3:Waves+"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.w.programList().record(i), stored[std::size_t(i)]);
    EXPECT_TRUE(f.w.Area_B->isEnabled());
    EXPECT_TRUE(f.w.Area_C->isEnabled());
    EXPECT_EQ(RandomAnimationState, 0);
    // After the pick, the current folder is back at the app folder.
    EXPECT_EQ(QDir::currentPath(), QDir(f.app.path()).absolutePath());

    // The settings are the file's, in memory; CrossConfig.ini has them after the next save.
    EXPECT_EQ(f.app.config.Nor_BrightnessValue, 1);
    EXPECT_EQ(f.app.config.Nor_WorkingHourMonValue, "07:00,11:00,15:00,19:00");
    EXPECT_FALSE(f.app.config.Nor_WorkingHourPowerCheckedValue);
    EXPECT_EQ(f.app.config.Nor_WorkingHourPowerOFFTimeValue, "23:00");
    QFile ini(TIniCrossConfigOptions::defaultFileName());
    EXPECT_EQ(ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray(), iniBefore);
    ini.close();
    // The normal config save then writes the file's settings, shown by reading the keys back.
    ASSERT_TRUE(f.app.config.SaveToFile(TIniCrossConfigOptions::defaultFileName()));
    IniFile saved;
    ASSERT_TRUE(saved.load(TIniCrossConfigOptions::defaultFileName()));
    EXPECT_EQ(saved.readString("Nor_Brightness", "Value"), "1");
    EXPECT_EQ(saved.readString("Nor_WorkingHour", "PowerOFFTimeValue"), "23:00");
}

TEST(ProgramFilesWindow, CancelAndRefusalKeepTheListAndTheSettings)
{
    Fixture f;
    const QStringList before = captions(f.w.chklst1);
    const TIniCrossConfigOptions settingsBefore = f.app.config;

    // Cross selection cancelled, or no selection window at all: nothing happens.
    f.w.selectCrosses = [] { return false; };
    f.w.btn2Click();
    f.w.selectCrosses = nullptr;
    f.w.btn2Click();
    EXPECT_TRUE(f.app.prompts.shown.empty());
    EXPECT_TRUE(f.openFolders.isEmpty());
    EXPECT_FALSE(f.w.Area_B->isEnabled());

    // The file dialog cancelled: the program stays, nothing is said.
    f.w.selectCrosses = [] { return true; };
    // Even a cancelled file dialog resets this to 0 and enables Area_B, while the list stays
    // unchanged.
    RandomAnimationState = 1;
    f.openAnswer.clear();
    f.w.btn2Click();
    EXPECT_EQ(f.openFolders.size(), 1);
    EXPECT_EQ(captions(f.w.chklst1), before);
    EXPECT_TRUE(f.app.prompts.shown.empty());
    EXPECT_TRUE(f.w.Area_B->isEnabled());
    EXPECT_EQ(RandomAnimationState, 0);

    // A damaged file: refused with a message naming it; list and settings as they were.
    const QString damaged = f.app.path("Data/damaged.db");
    const auto stored = storedProgram();
    ASSERT_TRUE(ProgramFile::save(damaged, pointers(stored), storedSettings()));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Cutting the file to half its size damages it, so the open must fail and report the
        // file's path.
        file.resize(file.size() / 2);
    }
    f.openAnswer = damaged;
    f.w.btn2Click();
    ASSERT_EQ(f.app.prompts.shown.size(), 1u);
    EXPECT_TRUE(f.app.prompts.shown[0].text.contains(QDir::toNativeSeparators(damaged)))
        << f.app.prompts.shown[0].text.toStdString();
    EXPECT_EQ(f.app.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(captions(f.w.chklst1), before);
    EXPECT_EQ(f.app.config.Nor_BrightnessValue, settingsBefore.Nor_BrightnessValue);
    EXPECT_EQ(f.app.config.Nor_WorkingHourMonValue, settingsBefore.Nor_WorkingHourMonValue);

    // A value that does not convert, in the language of the user.
    MessageTexts::set("ProgramFileBadValue", "Bad %2 in row %3 of %1");
    const QString bad = f.app.path("Data/bad.db");
    ASSERT_TRUE(ProgramFile::save(bad, pointers(stored), storedSettings()));
    {
        // A separate connection name, so this edit does not clash with any other open connection.
        // The database goes out of scope before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bad");
        db.setDatabaseName(bad);
        ASSERT_TRUE(db.open());
        // Style 99 does not convert to a program kind, so the open fails on that row.
        QSqlQuery(db).exec("UPDATE Program SET ProgramStyle = 99 WHERE \"index\" = '0'");
        db.close();
    }
    QSqlDatabase::removeDatabase("bad");
    f.openAnswer = bad;
    f.w.btn2Click();
    ASSERT_EQ(f.app.prompts.shown.size(), 2u);
    EXPECT_EQ(f.app.prompts.shown[1].text,
              "Bad ProgramStyle in row 3 of " + QDir::toNativeSeparators(bad));
    EXPECT_EQ(captions(f.w.chklst1), before);
}

TEST(ProgramFilesWindow, CompleteMyProgramSavesWhereTheUserSays)
{
    Fixture f;
    f.app.config.Nor_BrightnessValue = 4;
    const QString target = f.app.path("Data/mine.db");

    // Savehint: Yes; Sendhint: No.
    f.saveAnswer = target;
    // Answers are used in order: yes to the save question, no to the send question.
    f.app.prompts.answers = {true, false};
    f.w.btnlist6Click();
    EXPECT_EQ(f.saveFolders, QStringList{f.dataFolder()});
    EXPECT_EQ(QDir::currentPath(), QDir(f.app.path()).absolutePath());
    const ProgramFile::OpenResult back = ProgramFile::open(target);
    ASSERT_TRUE(back) << back.error.message().toStdString();
    ASSERT_EQ(back.contents.entries.size(), 2u);
    EXPECT_EQ(back.contents.entries[1].ProgramContent, "Also mine");
    EXPECT_EQ(back.contents.settings->Nor_BrightnessValue, 4);
    // Only the two questions are shown, with no error message.
    EXPECT_EQ(f.app.prompts.shown.size(), 2u); // the two questions, no message

    // Cancelled: nothing written, nothing said.
    const QByteArray saved = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    f.saveAnswer.clear();
    f.app.prompts.answers = {true, false};
    f.w.btnlist6Click();
    // The cancelled run still asks both questions, so the prompt count goes from 2 to 4.
    EXPECT_EQ(f.app.prompts.shown.size(), 4u);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);

    // A folder that is not there: the error names the file.
    f.saveAnswer = f.app.path("gone/mine.db");
    // SaveData is called directly, without the questions. The only new prompt is the error.
    EXPECT_FALSE(f.w.SaveData("Data"));
    ASSERT_EQ(f.app.prompts.shown.size(), 5u);
    EXPECT_TRUE(f.app.prompts.shown[4].text.startsWith(
        "The program could not be saved as \"" + QDir::toNativeSeparators(f.saveAnswer) + "\""))
        << f.app.prompts.shown[4].text.toStdString();
}

TEST(ProgramFilesWindow, InstalledCopyStartsTheDialogsInTheUsersDataFolder)
{
    Fixture f;
    // After install(), the dialogs start in the user's Data folder and the current folder becomes
    // the user root rather than the app folder.
    f.app.install();
    f.saveAnswer = f.app.user("Data/mine.db");
    EXPECT_TRUE(f.w.SaveData("Data"));
    EXPECT_EQ(f.saveFolders, QStringList{f.app.user("Data")});
    EXPECT_TRUE(QFileInfo(f.app.user("Data/mine.db")).isFile());
    EXPECT_EQ(QDir::currentPath(), QDir(f.app.user()).absolutePath());
    f.openAnswer.clear();
    // An empty answer makes OpenData return false without any message.
    EXPECT_FALSE(f.w.OpenData("Data"));
    EXPECT_EQ(f.openFolders, QStringList{f.app.user("Data")});
    EXPECT_TRUE(f.app.prompts.shown.empty());
}

TEST(ProgramFilesWindow, LegacyProgramOpensWithItsEntriesAndSettings)
{
    Fixture f;
    // The helper program is swapped in and restored right after the open, before any expectation.
    // A failed check therefore never leaves the helper set for later tests.
    const QString previous = LegacyTable::setHelperProgram(QStringLiteral(ORVANE_LEGACY_HELPER));
    const QString legacy = f.app.path("Data/OLD.DB");
    const auto stored = storedProgram();
    ASSERT_TRUE(LegacyTableWriter::writeProgram(legacy, pointers(stored), storedSettings()));
    f.openAnswer = legacy;
    f.w.btn2Click();
    LegacyTable::setHelperProgram(previous);
    EXPECT_TRUE(f.app.prompts.shown.empty());
    EXPECT_EQ(captions(f.w.chklst1), (QStringList{"1:Time+", "2:Text.1-", "3:Waves+"}));
    EXPECT_EQ(f.app.config.Nor_BrightnessValue, 1);
}
