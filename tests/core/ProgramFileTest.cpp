/*
 * Tests how ProgramFile saves program lists as SQLite tables with ProgramTable's thirty-six
 * fields, and how it opens them again. It also opens legacy pxlib tables, which LegacyTable reads
 * through a separate helper process. Saved files are inspected with a separate SQLite connection
 * (sql). Files that must be refused are made by altering a good copy, and each is expected to give
 * a specific Problem with its field, row and count. Entries are stored last first, and settings
 * are repeated on every row. HelperGuard and setPageLimitForTesting change settings for the whole
 * process and are always restored.
 */
#include "core/ProgramFile.h"
#include "LegacyTableWriter.h"
#include "core/LegacyTable.h"
#include "core/LegacyTableFormat.h"
#include "core/MessageTexts.h"
#include "core/ParadoxHeader.h"
#include "core/TIniCrossConfigOptions.h"
#include "support/EntryPointers.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ProgramTable;
using ProgramFile::Problem;

namespace {

// Speed and delay are set to 3; every other field keeps the default of TCrossProgramData.
TCrossProgramData entry(TProgram kind, const QString& name, const QString& content)
{
    TCrossProgramData e;
    e.ProgramStyle = kind;
    e.ProgramName = name;
    e.ProgramContent = content;
    e.ProgramSpeed = 3;
    e.ProgramDelay = 3;
    return e;
}

// Three entries that differ in every field.
std::vector<TCrossProgramData> threeEntries()
{
    // The three differ in kind, colours, flags, speed and delay, so a swapped or lost field would
    // break an equality check.
    TCrossProgramData a = entry(TAnimation, "12", "Ripple");
    a.ProgramReversed = true;
    a.ProgramFontSize = mbbig;
    TCrossProgramData b =
        entry(TText1, "Text.1", QString::fromUtf8("Pharmacie de l'\xC3\x89glise"));
    b.TextColor = clWhite;
    b.MiniCrossColor = 0x123456;
    b.MiniCrossVisible = false;
    b.ProramShowStyle = 4;
    b.ProgramSpeed = 1;
    b.ProgramDelay = 5;
    b.ProgramChecked = false;
    TCrossProgramData c = entry(TTime, "Time", "Time");
    c.ProramShowStyle = 1;
    return {a, b, c};
}

Settings someSettings()
{
    // Settings::from takes only what a program table holds. Each day's text contains its day
    // number, so days in the wrong order would show.
    TIniCrossConfigOptions o;
    o.Nor_BrightnessValue = 5;
    for (int d = 0; d < 7; ++d)
        *o.dayValue(d) = QStringLiteral("0%1:00,12:00,14:00,18:3%1").arg(d);
    o.Nor_WorkingHourNonStopCheckedValue = "0,1,0,1,0,1,1";
    o.Nor_WorkingHourPowerCheckedValue = false;
    o.Nor_WorkingHourPowerOnTimeValue = "07:30";
    o.Nor_WorkingHourPowerOFFTimeValue = "22:15";
    return Settings::from(o);
}

// Runs SQL on a file through a connection of the test's own; returns every row's values.
std::vector<QVariantList> sql(const QString& file, const QStringList& statements)
{
    // Each call gets its own connection name, because QSqlDatabase names are shared by the whole
    // process.
    static int n = 0;
    const QString name = QStringLiteral("test-%1").arg(++n);
    std::vector<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements) {
            EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
            // Only SELECT statements give rows; every row of every SELECT is collected in order.
            while (q.isSelect() && q.next()) {
                QVariantList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                rows.push_back(row);
            }
        }
        // The query and the database handle are released before removeDatabase, so the connection
        // is no longer in use when it is removed.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Points the legacy reader at the helper built beside the program, for the test's lifetime.
class HelperGuard
{
public:
    // The setters return the previous values, which the destructor puts back; ORVANE_LEGACY_HELPER
    // is the helper's path, fixed at build time.
    explicit HelperGuard(const QString& program = QStringLiteral(ORVANE_LEGACY_HELPER),
                         int timeLimit = LegacyTable::DefaultTimeLimitMs)
        : program_(LegacyTable::setHelperProgram(program)),
          limit_(LegacyTable::setTimeLimitMs(timeLimit))
    {
    }
    ~HelperGuard()
    {
        LegacyTable::setHelperProgram(program_);
        LegacyTable::setTimeLimitMs(limit_);
    }

private:
    QString program_;
    int limit_;
};

// An UPDATE that fills every content piece of a row with `length` times `c`.
QString fillPieces(int length, char c)
{
    // fillPieces(200, 'y') fills PieceCount pieces with 200 characters each, 1400 in all.
    QStringList sets;
    for (int k = 1; k <= PieceCount; ++k)
        sets << QStringLiteral("ProgramContent%1 = '%2'").arg(k).arg(QString(length, QChar(c)));
    return "UPDATE Program SET " + sets.join(", ");
}

QStringList fieldNames()
{
    QStringList out;
    for (const Field& f : fields())
        out << QLatin1String(f.name);
    return out;
}

} // namespace

TEST(ProgramTable, TheThirtySixFieldsInOrder)
{
    // This is the column order of both kinds of file; F_ constants such as F_ProgramChecked index
    // into it.
    EXPECT_EQ(fieldNames(), (QStringList{"index",
                                         "MiniCrossColor",
                                         "MiniCrossVisible",
                                         "TextColor",
                                         "ProgramStyle",
                                         "ProgramName",
                                         "ProgramCrossFontName",
                                         "ProgramCrossFontsize",
                                         "ProgramCrossFontbold",
                                         "ProgramCrossFontitalic",
                                         "ProgramCrossFontunderline",
                                         "ProgramFontSize",
                                         "ProgramReversed",
                                         "ProramShowStyle",
                                         "ProgramSpeed",
                                         "ProgramDelay",
                                         "ProgramContent1",
                                         "ProgramContent2",
                                         "ProgramContent3",
                                         "ProgramContent4",
                                         "ProgramContent5",
                                         "ProgramContent6",
                                         "ProgramContent7",
                                         "ProgramChecked",
                                         "Nor_BrightnessValue",
                                         "Nor_WorkingHour_SunValue",
                                         "Nor_WorkingHour_MonValue",
                                         "Nor_WorkingHour_TueValue",
                                         "Nor_WorkingHour_WedValue",
                                         "Nor_WorkingHour_ThuValue",
                                         "Nor_WorkingHour_FriValue",
                                         "Nor_WorkingHour_SatValue",
                                         "NonStopCheckedValue",
                                         "PowerCheckedValue",
                                         "PowerOnTimeValue",
                                         "PowerOFFTimeValue"}));
}

TEST(ProgramTable, ColourText)
{
    const struct
    {
        TColor colour;
        const char* text;
    } written[] = {
        {0x00FF00, "clLime"},      {0xFFFFFF, "clWhite"},   {0x000000, "clBlack"},
        {0x008000, "clGreen"},     {0x123456, "$00123456"}, {0xABCDEF, "$00abcdef"},
        {0x01000000, "$01000000"},
    };
    for (const auto& c : written) {
        EXPECT_EQ(colorToText(c.colour), QLatin1String(c.text));
        EXPECT_EQ(colorFromText(QLatin1String(c.text)), c.colour) << c.text;
    }

    const struct
    {
        const char* text;
        std::optional<TColor> colour;
    } read[] = {
        {"CLLIME", 0x00FF00},    {"65280", 0x00FF00},       {"$FF00", 0x00FF00},
        {"$00FfFfFf", 0xFFFFFF}, {"-16777201", 0xFF00000F}, {"0", 0},
        {"", std::nullopt},      {"$", std::nullopt},       {"$123456789", std::nullopt},
        {"lime", std::nullopt},  {"12a", std::nullopt},     {"0x10", std::nullopt},
        {" 5", std::nullopt},    {"$-1", std::nullopt},     {"99999999999", std::nullopt},
    };
    for (const auto& c : read)
        EXPECT_EQ(colorFromText(QLatin1String(c.text)), c.colour) << c.text;
}

TEST(ProgramTable, ContentPieces)
{
    // 450 characters split into 200, 200 and 50, and the remaining four pieces are empty.
    const QString text450 = QString(200, 'a') + QString(200, 'b') + QString(50, 'c');
    const std::optional<Pieces> p = splitContent(text450);
    ASSERT_TRUE(p);
    EXPECT_EQ((*p)[0], QString(200, 'a'));
    EXPECT_EQ((*p)[1], QString(200, 'b'));
    EXPECT_EQ((*p)[2], QString(50, 'c'));
    for (int k = 3; k < PieceCount; ++k)
        EXPECT_TRUE((*p)[std::size_t(k)].isEmpty());

    // Seven pieces of 200 hold at most 1400 characters.
    EXPECT_TRUE(splitContent(QString(1400, 'x')));
    EXPECT_FALSE(splitContent(QString(1401, 'x')));

    // A character outside the basic plane is never cut in two at a piece's end.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // 199 'a' plus a character of two code units would end past 200, so the whole character moves
    // into the second piece.
    const QString straddling = QString(199, 'a') + clef + "z";
    const std::optional<Pieces> s = splitContent(straddling);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0], QString(199, 'a'));
    EXPECT_EQ((*s)[1], clef + "z");
}

TEST(ProgramFile, ThreeEntriesStoredLastFirstAndReopenedInOrder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("three.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));

    // rowid gives the order on disk. The index is stored as text, and the last entry ("2") comes
    // first.
    const auto rows = sql(file, {"SELECT \"index\", ProgramName, MiniCrossColor, TextColor, "
                                 "ProgramChecked, ProgramCrossFontName, ProgramCrossFontsize "
                                 "FROM Program ORDER BY rowid"});
    ASSERT_EQ(rows.size(), 3u);
    // Booleans are stored as 1 or 0, the font defaults to Arial 8, and colours left at their
    // defaults read clLime.
    EXPECT_EQ(rows[0], (QVariantList{"2", "Time", "clLime", "clLime", 1, "Arial", 8}));
    EXPECT_EQ(rows[1], (QVariantList{"1", "Text.1", "$00123456", "clWhite", 0, "Arial", 8}));
    EXPECT_EQ(rows[2], (QVariantList{"0", "12", "clLime", "clLime", 1, "Arial", 8}));

    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back) << back.error.message().toStdString();
    // A file saved here is SQLite, not legacy.
    EXPECT_FALSE(back.legacy);
    EXPECT_EQ(back.contents.entries, entries);
    ASSERT_TRUE(back.contents.settings);
    EXPECT_EQ(*back.contents.settings, someSettings());
}

TEST(ProgramFile, ContentOf450CharactersInPiecesOf200_200_50)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("long.db");
    QString content;
    for (int i = 0; i < 450; ++i)
        content += QChar(u'A' + i % 26);
    // One character outside ASCII checks that pieces count characters, not bytes.
    content[7] = QChar(0xE9); // é
    const std::vector<TCrossProgramData> entries{entry(TText1, "Text.0", content)};
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));

    const auto rows = sql(file, {"SELECT ProgramContent1, ProgramContent2, ProgramContent3, "
                                 "ProgramContent4, ProgramContent5, ProgramContent6, "
                                 "ProgramContent7 FROM Program"});
    ASSERT_EQ(rows.size(), 1u);
    // Pieces 4 to 7 must be empty strings.
    const QVariantList expected{
        content.left(200), content.mid(200, 200), content.mid(400), "", "", "", ""};
    EXPECT_EQ(rows[0], expected);
    // The pieces past the end are empty texts, not missing values.
    EXPECT_EQ(sql(file, {"SELECT COUNT(*) FROM Program WHERE ProgramContent4 IS NULL OR "
                         "ProgramContent7 IS NULL"})[0][0]
                  .toInt(),
              0);
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back.contents.entries.size(), 1u);
    EXPECT_EQ(back.contents.entries[0].ProgramContent, content);
}

TEST(ProgramFile, TextEntriesAreStoredAndReadAsTheyCanBeCarried)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("carried.db");
    // A text of 1000 characters with a line break and a character no byte holds: stored as
    // the cross receives it, 900 characters in five pieces. An animation's name is only shown
    // on this computer: it stays as it is.
    const QString pasted =
        "Open\r\n" + QString::fromUtf8("\u20ac") + QString(993, QLatin1Char('z'));
    ASSERT_EQ(pasted.size(), 1000);
    // "Open", one space for CR LF and one '?' for the euro sign make 6 characters, followed by 900
    // - 6 = 894 'z'.
    const QString carried = "Open ?" + QString(894, QLatin1Char('z'));
    const QString name = QString::fromUtf8("C\u0153ur");
    const std::vector<TCrossProgramData> entries{entry(TText1, "Text.0", pasted),
                                                 entry(TAnimation, "1", name)};
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));
    const auto rows = sql(file, {"SELECT ProgramContent1 || ProgramContent2 || ProgramContent3 || "
                                 "ProgramContent4 || ProgramContent5, ProgramContent6, "
                                 "ProgramContent7 FROM Program ORDER BY \"index\""});
    ASSERT_EQ(rows.size(), 2u);
    // Ordered by index, the text entry ("0") comes first, carried; the animation name with œ stays
    // as given.
    EXPECT_EQ(rows[0], (QVariantList{carried, "", ""}));
    EXPECT_EQ(rows[1], (QVariantList{name, "", ""}));

    // A file written elsewhere with such a text opens as the rule carries it.
    sql(file, {QString::fromUtf8("UPDATE Program SET ProgramContent1 = 'two\nlines \u0416', "
                                 "ProgramContent2 = '' WHERE \"index\" = '0'")});
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.contents.entries.at(0).ProgramContent, "two lines ?" + QString(500, 'z'));
    EXPECT_EQ(back.contents.entries.at(1).ProgramContent, name);
}

TEST(ProgramFile, EmptyTextsAreStoredAsEmptyTexts)
{
    // No name, no content and settings that are all empty: every required field still has a
    // value.
    QTemporaryDir dir;
    const QString file = dir.filePath("blank.db");
    TCrossProgramData blank;
    blank.ProgramName = QString();
    const std::vector<TCrossProgramData> entries{blank};
    Settings empty;
    // A default Settings holds null day texts, so the save must write them as values anyway.
    ASSERT_TRUE(empty.Nor_WorkingHourDayValues[0].isNull());
    const ProgramFile::SaveResult saved = ProgramFile::save(file, pointers(entries), empty);
    ASSERT_TRUE(saved) << saved.error.message().toStdString();
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back) << back.error.message().toStdString();
    EXPECT_EQ(back.contents.entries[0].ProgramName, "");
    EXPECT_EQ(back.contents.entries[0].ProgramContent, "");
    EXPECT_EQ(*back.contents.settings, empty);
}

TEST(ProgramFile, EmptyListIsATableOfTheThirtySixFieldsWithoutRows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("empty.db");
    ASSERT_TRUE(ProgramFile::save(file, {}, someSettings()));

    QStringList names, types, notNull;
    for (const QVariantList& c : sql(file, {"PRAGMA table_info(Program)"})) {
        names << c[1].toString();
        types << c[2].toString();
        notNull << c[3].toString();
    }
    EXPECT_EQ(names, fieldNames());
    EXPECT_EQ(types.mid(0, 8), (QStringList{"VARCHAR(2)", "VARCHAR(50)", "BOOLEAN", "VARCHAR(50)",
                                            "INTEGER", "VARCHAR(50)", "VARCHAR(50)", "INTEGER"}));
    EXPECT_EQ(types.mid(16, 8),
              (QStringList{"VARCHAR(210)", "VARCHAR(210)", "VARCHAR(210)", "VARCHAR(210)",
                           "VARCHAR(210)", "VARCHAR(210)", "VARCHAR(210)", "BOOLEAN"}));
    // The first 16 fields are required, the seven content pieces may be null, and the last 13 are
    // required.
    EXPECT_EQ(notNull.join(""), "1111111111111111"
                                "0000000"
                                "1111111111111");
    EXPECT_EQ(sql(file, {"SELECT COUNT(*) FROM Program"})[0][0].toInt(), 0);

    // An empty table opens as an empty list, without settings to restore.
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back.contents.entries.empty());
    // With no rows there is no row to take settings from.
    EXPECT_FALSE(back.contents.settings);
}

TEST(ProgramFile, FirstRowWithIndexZeroLoadsOnlyTheLastRow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("firstfirst.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));
    // Stored first entry first, as another tool might: the first row now carries index 0.
    sql(file, {"CREATE TABLE t AS SELECT * FROM Program ORDER BY rowid DESC", "DELETE FROM Program",
               "INSERT INTO Program SELECT * FROM t", "DROP TABLE t"});
    // The first row on disk now has index 0.
    ASSERT_EQ(sql(file, {"SELECT \"index\" FROM Program ORDER BY rowid"})[0][0].toString(), "0");

    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back.contents.entries.size(), 1u);
    EXPECT_EQ(back.contents.entries[0], entries[2]); // the last row holds the last entry
}

TEST(ProgramFile, SettingsOfTheLastRowReadWin)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));
    // The first row on disk (index "2") gets brightness 1, and the last (index "0") gets 4.
    sql(file, {"UPDATE Program SET Nor_BrightnessValue = 1 WHERE \"index\" = '2'",
               "UPDATE Program SET Nor_BrightnessValue = 4 WHERE \"index\" = '0'"});
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    // The rows are read from the last up: the first row's settings come last.
    EXPECT_EQ(back.contents.settings->Nor_BrightnessValue, 1);

    TIniCrossConfigOptions o;
    // applyTo writes the program file's settings into the options.
    back.contents.settings->applyTo(o);
    EXPECT_EQ(o.Nor_BrightnessValue, 1);
    // Tuesday is day 2, so its text from someSettings is "02:00,12:00,14:00,18:32".
    EXPECT_EQ(o.Nor_WorkingHourTueValue, "02:00,12:00,14:00,18:32");
    EXPECT_EQ(o.Nor_WorkingHourNonStopCheckedValue, "0,1,0,1,0,1,1");
    EXPECT_FALSE(o.Nor_WorkingHourPowerCheckedValue);
    EXPECT_EQ(o.Nor_WorkingHourPowerOnTimeValue, "07:30");
    EXPECT_EQ(o.Nor_WorkingHourPowerOFFTimeValue, "22:15");
    EXPECT_EQ(o.Spe_BrightnessValue, 3); // not part of a program file
}

TEST(ProgramFile, FailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.db");
    const auto earlier = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(earlier), someSettings()));
    const QByteArray before = readAll(file);

    // 44 entries of 900 characters each need more pages than a limit of 12 allows.
    std::vector<TCrossProgramData> big;
    for (int i = 0; i < 44; ++i)
        big.push_back(
            entry(TText1, QStringLiteral("Text.%1").arg(i), QString(900, QChar('a' + i % 26))));
    std::vector<TCrossProgramData> nameTooLong = threeEntries();
    // A name of 51 characters exceeds ProgramName's 50.
    nameTooLong[1].ProgramName = QString(51, 'n'); // found on the second row written
    std::vector<TCrossProgramData> contentTooLong = threeEntries();
    contentTooLong[0].ProgramContent = QString(1401, 'c');
    Settings dayTooLong = someSettings();
    // Day 3 holds 51 characters against a limit of 50.
    dayTooLong.Nor_WorkingHourDayValues[3] = QString(51, '9');
    // Entry 101 needs the index "100", three characters in a field of 2.
    std::vector<TCrossProgramData> hundredAndOne(101, entry(TTime, "Time", "Time"));

    // On save, row is the 1-based entry number: the name of entries[1] gives 2, the content of
    // entries[0] gives 1, and entry 101 gives 101. count is the limit that was passed (50, 1400,
    // 2). The setting fails at row 3 because rows are written last entry first.
    const struct
    {
        const char* what;
        std::vector<TCrossProgramData> entries;
        Settings settings;
        int pageLimit;
        Problem problem;
        const char* field;
        int entry;
        int size;
    } cases[] = {
        {"disk full half-way", big, someSettings(), 12, Problem::WriteFailed, "", 0, 0},
        {"name too long", nameTooLong, someSettings(), 0, Problem::ValueTooLong, "ProgramName", 2,
         50},
        {"content too long", contentTooLong, someSettings(), 0, Problem::ValueTooLong,
         "ProgramContent", 1, 1400},
        {"setting too long", earlier, dayTooLong, 0, Problem::ValueTooLong,
         "Nor_WorkingHour_WedValue", 3, 50},
        {"index of entry 101", hundredAndOne, someSettings(), 0, Problem::ValueTooLong, "index",
         101, 2},
    };
    for (const auto& c : cases) {
        // setPageLimitForTesting returns the previous limit, which is restored right after each
        // save.
        const int limit = ProgramFile::setPageLimitForTesting(c.pageLimit);
        const ProgramFile::SaveResult r = ProgramFile::save(file, pointers(c.entries), c.settings);
        ProgramFile::setPageLimitForTesting(limit);
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.error.problem, c.problem) << c.what;
        EXPECT_EQ(r.error.field, QLatin1String(c.field)) << c.what;
        EXPECT_EQ(r.error.row, c.entry) << c.what;
        EXPECT_EQ(r.error.count, c.size) << c.what;
        EXPECT_TRUE(r.error.message().contains(QDir::toNativeSeparators(file)))
            << r.error.message().toStdString();
        // A failed save must leave the earlier file's bytes exactly as they were.
        EXPECT_EQ(readAll(file), before) << c.what;
        // Nothing is left behind but the earlier file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.db"})
            << c.what;
    }
    ProgramFile::setPageLimitForTesting(12);
    // The message names the file in native form, quotes the SQLite reason, and says the earlier
    // file is unchanged.
    EXPECT_EQ(ProgramFile::save(file, pointers(big), someSettings()).error.message(),
              "The program could not be saved as \"" + QDir::toNativeSeparators(file) +
                  "\": database or disk is full. An earlier file of that name is unchanged.");
    // 0 is the limit the other cases run with, so the last save below has room.
    ProgramFile::setPageLimitForTesting(0);

    // A folder that is not there: nothing can be written, nothing is.
    const QString nowhere = dir.filePath("missing/program.db");
    const ProgramFile::SaveResult r = ProgramFile::save(nowhere, pointers(earlier), someSettings());
    EXPECT_EQ(r.error.problem, Problem::WriteFailed);
    // Not even an empty file is left at the missing path.
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // A folder standing at the name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.db"));
    EXPECT_EQ(ProgramFile::save(dir.filePath("folder.db"), pointers(earlier), someSettings())
                  .error.problem,
              Problem::WriteFailed);
    // The folder is still there.
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.db")).isDir());

    // The same save that failed goes through once there is room.
    ASSERT_TRUE(ProgramFile::save(file, pointers(big), someSettings()));
    // The 44 entries come back equal once the page limit is gone.
    EXPECT_EQ(ProgramFile::open(file).contents.entries, big);
}

TEST(ProgramFile, ReadOnlyFolderKeepsTheEarlierFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));
    const QByteArray before = readAll(file);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Even an empty list cannot replace the file while the folder is read-only.
    const ProgramFile::SaveResult r = ProgramFile::save(file, {}, someSettings());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(r.error.problem, Problem::WriteFailed);
    EXPECT_TRUE(r.error.message().contains(QDir::toNativeSeparators(file)));
    EXPECT_EQ(readAll(file), before);
}

TEST(ProgramFile, FilesThatAreNotWholeProgramTablesAreRefused)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(good, pointers(entries), someSettings()));

    // A case either gives raw bytes or changes a copy of the good file with SQL. On open, row
    // counts rows on disk from 1: index '2' is row 1, '1' is row 2 and '0' is row 3.
    const struct
    {
        const char* name;
        QByteArray bytes;    // the file, when not made from the good one
        QStringList changes; // SQL applied to a copy of the good file
        Problem problem;
        const char* field;
        int row;
        int count;
    } cases[] = {
        {"text.db", "just some text\n", {}, Problem::NotATable, "", 0, 0},
        {"zero.db", "", {}, Problem::NotATable, "", 0, 0},
        {"other.db",
         {},
         {"ALTER TABLE Program RENAME TO a", "CREATE TABLE b (x)"},
         Problem::NotATable,
         "",
         0,
         0},
        {"notables.db", {}, {"DROP TABLE Program"}, Problem::NotATable, "", 0, 0},
        {"nofield.db",
         {},
         {"ALTER TABLE Program DROP COLUMN ProgramDelay"},
         Problem::MissingField,
         "ProgramDelay",
         0,
         0},
        {"style.db",
         {},
         {"UPDATE Program SET ProgramStyle = 7 WHERE \"index\" = '1'"},
         Problem::BadValue,
         "ProgramStyle",
         2,
         0},
        {"colour.db",
         {},
         {"UPDATE Program SET TextColor = 'lime' WHERE \"index\" = '0'"},
         Problem::BadValue,
         "TextColor",
         3,
         0},
        {"speed.db",
         {},
         {"UPDATE Program SET ProgramSpeed = 256 WHERE \"index\" = '2'"},
         Problem::BadValue,
         "ProgramSpeed",
         1,
         0},
        {"bool.db",
         {},
         {"UPDATE Program SET ProgramChecked = 'maybe' WHERE \"index\" = '2'"},
         Problem::BadValue,
         "ProgramChecked",
         1,
         0},
        {"index.db",
         {},
         {"UPDATE Program SET \"index\" = 'x' WHERE \"index\" = '2'"},
         Problem::BadValue,
         "index",
         1,
         0},
        {"negative.db",
         {},
         {"UPDATE Program SET \"index\" = '-1' WHERE \"index\" = '2'"},
         Problem::BadValue,
         "index",
         1,
         0},
        {"setting.db",
         {},
         {"UPDATE Program SET PowerOnTimeValue = X'3038' WHERE \"index\" = '0'"},
         Problem::BadValue,
         "PowerOnTimeValue",
         3,
         0},
        {"rows.db",
         {},
         {"UPDATE Program SET \"index\" = '5' WHERE \"index\" = '2'"},
         Problem::TooFewRows,
         "",
         3,
         6},
        {"content.db",
         {},
         {fillPieces(210, 'x') + " WHERE \"index\" = '1'"},
         Problem::ContentTooLong,
         "",
         2,
         0},
    };
    for (const auto& c : cases) {
        const QString file = dir.filePath(QLatin1String(c.name));
        if (c.changes.isEmpty()) {
            writeAll(file, c.bytes);
        } else {
            QFile::copy(good, file);
            sql(file, c.changes);
        }
        const ProgramFile::OpenResult r = ProgramFile::open(file);
        EXPECT_FALSE(r) << c.name;
        EXPECT_EQ(r.error.problem, c.problem) << c.name;
        EXPECT_EQ(r.error.field, QLatin1String(c.field)) << c.name;
        EXPECT_EQ(r.error.row, c.row) << c.name;
        EXPECT_EQ(r.error.count, c.count) << c.name;
        // A refused file gives no entries at all.
        EXPECT_TRUE(r.contents.entries.empty()) << c.name;
        // Every message starts with the file's native path in quotes.
        EXPECT_TRUE(r.error.message().startsWith("\"" + QDir::toNativeSeparators(file) + "\""))
            << r.error.message().toStdString();
    }

    // A content of exactly 1400 characters is fine, 1401 is not.
    const QString full = dir.filePath("full.db");
    QFile::copy(good, full);
    // Seven pieces of 200 make exactly 1400 characters and are accepted; the next line makes it
    // 1401.
    sql(full, {fillPieces(200, 'y')});
    EXPECT_EQ(ProgramFile::open(full).contents.entries.at(0).ProgramContent, QString(1400, 'y'));
    sql(full, {"UPDATE Program SET ProgramContent7 = ProgramContent7 || 'y'"});
    EXPECT_EQ(ProgramFile::open(full).error.problem, Problem::ContentTooLong);

    const ProgramFile::OpenResult missing = ProgramFile::open(dir.filePath("nothere.db"));
    // A file that does not exist is Unreadable, not NotATable.
    EXPECT_EQ(missing.error.problem, Problem::Unreadable);
}

TEST(ProgramFile, FontFieldsNeedNotBeThereAndAnyTableNameWillDo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lean.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(ProgramFile::save(file, pointers(entries), someSettings()));
    // Two font columns are dropped and the table renamed; the entries still compare equal to the
    // ones saved.
    sql(file, {"ALTER TABLE Program DROP COLUMN ProgramCrossFontName",
               "ALTER TABLE Program DROP COLUMN ProgramCrossFontbold",
               "ALTER TABLE Program RENAME TO lean"});
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back) << back.error.message().toStdString();
    EXPECT_EQ(back.contents.entries, entries);
}

TEST(ProgramFile, MessagesComeFromTheLanguageAndNameTheFile)
{
    // The language texts are saved here and restored below, so the changed text does not reach
    // other tests.
    const QHash<QString, QString> texts = MessageTexts::snapshot();
    ProgramFile::Error e;
    e.problem = Problem::BadValue;
    // A "%2" inside the file name checks that placeholders inside the file name are not replaced a
    // second time.
    e.fileName = "/tmp/100%2 sure.db";
    e.field = "TextColor";
    e.row = 3;
    EXPECT_EQ(e.message(), "\"" + QDir::toNativeSeparators(e.fileName) +
                               "\" cannot be opened: the field TextColor of row 3 holds a value "
                               "that cannot be read.");
    // %1 is the file, %2 the field and %3 the row; an unknown %9 is left as it is.
    MessageTexts::set("ProgramFileBadValue", "%3/%2 in %1 (%9)");
    EXPECT_EQ(e.message(), "3/TextColor in " + QDir::toNativeSeparators(e.fileName) + " (%9)");
    MessageTexts::restore(texts);

    // messageKey gives the language key a problem's text is looked up under.
    EXPECT_EQ(ProgramFile::Error::messageKey(Problem::WriteFailed), "ProgramFileSaveError");
}

// --- legacy program files ---------------------------------------------------------------

TEST(LegacyProgramFile, PxlibTableOpensWithItsEntriesAndSettings)
{
    HelperGuard helper;
    QTemporaryDir dir;
    const QString file = dir.filePath("LEGACY.DB");
    auto entries = threeEntries();
    // 450 characters fill three pieces in the legacy table too.
    entries[0].ProgramContent = QString(450, 'q');
    ASSERT_TRUE(LegacyTableWriter::writeProgram(file, pointers(entries), someSettings()));

    const ParadoxHeader::Result header = LegacyTable::checkFile(file, nullptr);
    EXPECT_EQ(header.verdict, ParadoxHeader::Verdict::Table) << header.reason;
    EXPECT_EQ(header.info.fields.size(), 36u);
    EXPECT_EQ(header.info.records, 3u);
    // The helper's check reports 36 fields, 3 records and a record size of 2207.
    EXPECT_EQ(header.info.recordSize, 2207);

    const ProgramFile::OpenResult back = ProgramFile::open(file);
    // detail carries the helper's own explanation when the open fails.
    ASSERT_TRUE(back) << back.error.message().toStdString() << back.error.detail.toStdString();
    EXPECT_TRUE(back.legacy);
    EXPECT_EQ(back.contents.entries, entries);
    ASSERT_TRUE(back.contents.settings);
    EXPECT_EQ(*back.contents.settings, someSettings());

    // Saved again, it becomes an SQLite table with the same contents.
    ASSERT_TRUE(ProgramFile::save(file, pointers(back.contents.entries), someSettings()));
    const ProgramFile::OpenResult again = ProgramFile::open(file);
    EXPECT_FALSE(again.legacy);
    EXPECT_EQ(again.contents.entries, entries);
}

TEST(LegacyProgramFile, SameRulesAsForOurOwnTables)
{
    HelperGuard helper;
    QTemporaryDir dir;
    const auto entries = threeEntries();
    std::vector<std::vector<QVariant>> rows;
    // toRows gives the rows as stored, last entry first, and each is copied for
    // LegacyTableWriter::write.
    for (const Row& r : toRows(pointers(entries), someSettings()))
        rows.emplace_back(r.begin(), r.end());

    // Empty: an empty list.
    const QString empty = dir.filePath("empty.db");
    // No rows gives an empty list.
    ASSERT_TRUE(LegacyTableWriter::write(empty, LegacyTableWriter::programColumns(), {}));
    const ProgramFile::OpenResult e = ProgramFile::open(empty);
    ASSERT_TRUE(e) << e.error.detail.toStdString();
    EXPECT_TRUE(e.contents.entries.empty());

    // First entry first: only the last row.
    const QString reversed = dir.filePath("reversed.db");
    // The rows are written in reverse, first entry first, and the reader then takes only the last
    // row, as with SQLite.
    ASSERT_TRUE(LegacyTableWriter::write(reversed, LegacyTableWriter::programColumns(),
                                         {rows.rbegin(), rows.rend()}));
    const ProgramFile::OpenResult r = ProgramFile::open(reversed);
    ASSERT_TRUE(r);
    ASSERT_EQ(r.contents.entries.size(), 1u);
    EXPECT_EQ(r.contents.entries[0], entries[2]);

    // A field short: refused, naming it.
    auto columns = LegacyTableWriter::programColumns();
    // The same position is removed from the columns and from every row, so the two stay aligned.
    columns.erase(columns.begin() + F_ProgramChecked);
    auto shortRows = rows;
    for (auto& row : shortRows)
        row.erase(row.begin() + F_ProgramChecked);
    const QString lacking = dir.filePath("lacking.db");
    ASSERT_TRUE(LegacyTableWriter::write(lacking, columns, shortRows));
    const ProgramFile::OpenResult l = ProgramFile::open(lacking);
    EXPECT_EQ(l.error.problem, Problem::MissingField);
    EXPECT_EQ(l.error.field, "ProgramChecked");

    // A colour that does not convert.
    auto bad = rows;
    // bad[1] is the second row on disk, so the error reports row 2.
    bad[1][F_MiniCrossColor] = QStringLiteral("clNothing");
    const QString colour = dir.filePath("colour.db");
    ASSERT_TRUE(LegacyTableWriter::write(colour, LegacyTableWriter::programColumns(), bad));
    const ProgramFile::OpenResult c = ProgramFile::open(colour);
    EXPECT_EQ(c.error.problem, Problem::BadValue);
    EXPECT_EQ(c.error.field, "MiniCrossColor");
    EXPECT_EQ(c.error.row, 2);
}

namespace {
QByteArray patched(QByteArray bytes, int at, const QByteArray& with)
{
    // Overwrites bytes in place; the size of the data does not change.
    bytes.replace(at, with.size(), with);
    return bytes;
}
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}
QByteArray le32(quint32 v)
{
    return le16(int(v & 0xFFFF)) + le16(int(v >> 16));
}
} // namespace

TEST(LegacyProgramFile, DamagedTablesAreRefusedInTime)
{
    HelperGuard helper;
    QTemporaryDir dir;
    const QString goodFile = dir.filePath("good.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(LegacyTableWriter::writeProgram(goodFile, pointers(entries), someSettings()));
    const QByteArray good = readAll(goodFile);
    // The cases cut the file at 0x800 and patch bytes at 0x800 and beyond, so the good file must
    // be longer.
    ASSERT_GT(good.size(), 0x800);

    QByteArray garbage(good.size(), '\0');
    // A fixed pattern rather than random bytes, so a failure repeats the same way.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 251);

    const struct
    {
        const char* name;
        QByteArray bytes;
        ProgramFile::Problem problem;
    } cases[] = {
        {"truncated-header", good.left(0x70), Problem::Damaged},
        {"truncated-blocks", good.left(good.size() - 100), Problem::Damaged},
        {"only-header", good.left(0x800), Problem::Damaged},
        {"garbage", garbage, Problem::NotATable},
        {"garbage-header", patched(good, 0x06, garbage.left(0x30)), Problem::Damaged},
        {"more-fields", patched(good, 0x21, le16(40)), Problem::Damaged},
        {"fewer-fields", patched(good, 0x21, le16(35)), Problem::Damaged},
        {"no-fields", patched(good, 0x21, le16(0)), Problem::Damaged},
        {"huge-record-count", patched(good, 0x06, le32(0x7FFFFFFF)), Problem::Damaged},
        {"records-beyond-blocks", patched(good, 0x06, le32(8)), Problem::Damaged},
        {"huge-header", patched(good, 0x02, le16(0xF800)), Problem::Damaged},
        {"blob-field", patched(good, 0x78 + 2 * F_ProgramName, QByteArray("\x0C\x32", 2)),
         Problem::Damaged},
        {"block-numbers", patched(good, 0x0E, le16(9)), Problem::Damaged},
        {"circular-chain", patched(good, 0x800, le16(1)), Problem::Damaged},
        {"block-overfilled", patched(good, 0x804, le16(2207 * 9)), Problem::Damaged},
        {"encrypted", patched(good, 0x5C, le32(0x12345678)), Problem::Damaged},
        {"index-file", patched(good, 0x04, QByteArray(1, '\x01')), Problem::NotATable},
    };
    // Each damaged file must be refused by ProgramFile::open and by the helper run on its own.
    for (const auto& c : cases) {
        const QString file = dir.filePath(QLatin1String(c.name) + QLatin1String(".db"));
        writeAll(file, c.bytes);
        const ProgramFile::OpenResult r = ProgramFile::open(file);
        EXPECT_EQ(r.error.problem, c.problem) << c.name << ": " << r.error.detail.toStdString();
        EXPECT_TRUE(r.contents.entries.empty());

        // The helper, run on its own, refuses them as well and never crashes.
        QProcess p;
        p.start(QStringLiteral(ORVANE_LEGACY_HELPER), {file});
        // The helper must end within the default time limit.
        ASSERT_TRUE(p.waitForFinished(LegacyTable::DefaultTimeLimitMs)) << c.name;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.name;
        // It exits with the damaged or the not-a-table code and prints nothing on standard output.
        EXPECT_TRUE(p.exitCode() == LegacyTable::ExitDamaged ||
                    p.exitCode() == LegacyTable::ExitNotTable)
            << c.name << " exit " << p.exitCode();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << c.name;
    }

    // Damage past the header and the block chain reaches the table library: the helper still
    // ends in time, and what it gives does not pass for a program.
    QByteArray names = good;
    // Overwrites everything from 0xC0 up to 0x800 with 'A'; the next loop overwrites 2207 bytes
    // from 0x806 with a fixed pattern.
    names.replace(0xC0, 0x800 - 0xC0, QByteArray(0x800 - 0xC0, 'A'));
    QByteArray records = good;
    for (int i = 0x806; i < 0x806 + 2207; ++i)
        records[i] = char((i * 7 + 3) % 256);
    const struct
    {
        const char* name;
        QByteArray bytes;
        ProgramFile::Problem problem;
    } deeper[] = {
        {"garbage-names", names, Problem::MissingField},
        {"garbage-records", records, Problem::BadValue},
    };
    for (const auto& c : deeper) {
        const QString file = dir.filePath(QLatin1String(c.name) + QLatin1String(".db"));
        writeAll(file, c.bytes);
        // The header check still passes, so these files are refused only by later checks: a
        // missing field name and a value that cannot be read.
        EXPECT_EQ(ParadoxHeader::check(reinterpret_cast<const std::uint8_t*>(c.bytes.constData()),
                                       std::size_t(c.bytes.size()))
                      .verdict,
                  ParadoxHeader::Verdict::Table);
        const ProgramFile::OpenResult r = ProgramFile::open(file);
        EXPECT_EQ(r.error.problem, c.problem) << c.name << ": " << r.error.detail.toStdString();
        EXPECT_TRUE(r.contents.entries.empty());
    }
}

TEST(LegacyProgramFile, AHelperThatHangsCrashesOrBabblesIsAFailure)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("fine.db");
    const auto entries = threeEntries();
    ASSERT_TRUE(LegacyTableWriter::writeProgram(file, pointers(entries), someSettings()));

    const struct
    {
        const char* name;
        const char* script;
        LegacyTable::Outcome outcome;
    } cases[] = {
        {"hangs", "exec sleep 30\n", LegacyTable::Outcome::Damaged},
        {"crashes", "kill -SEGV $$\n", LegacyTable::Outcome::Damaged},
        {"babbles", "printf 'ORVANE-LEGACY-TABLE 1\\nfields 999\\n'\n",
         LegacyTable::Outcome::Damaged},
        {"refuses", "exit 3\n", LegacyTable::Outcome::Damaged},
        {"says-not-a-table", "exit 2\n", LegacyTable::Outcome::NotTable},
    };
    // Each script is made executable and set as the helper with a 300 ms limit. A hang, a crash,
    // malformed output or exit 3 gives Damaged, and exit 2 gives NotTable.
    for (const auto& c : cases) {
        const QString script = dir.filePath(QLatin1String(c.name) + QLatin1String(".sh"));
        writeAll(script, QByteArray("#!/bin/sh\n") + c.script);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        HelperGuard helper(script, 300);
        const LegacyTable::ReadResult r = LegacyTable::read(file);
        EXPECT_EQ(r.outcome, c.outcome) << c.name << ": " << r.detail.toStdString();
        EXPECT_TRUE(r.table.rows.empty()) << c.name;
    }
    // A helper that cannot be started makes the file Unreadable.
    HelperGuard missing(dir.filePath("no-such-helper"));
    EXPECT_EQ(ProgramFile::open(file).error.problem, Problem::Unreadable);
}

TEST(LegacyTableOutput, AnyByteSurvivesAndDeviationsAreRefused)
{
    // Builds helper output by hand: the magic line, a field count, fields typed A, I, L and B, a
    // row count, values given as a length and the raw bytes, nulls, and the end line.
    std::string out = LegacyTableFormat::Magic;
    LegacyTableFormat::appendCount(out, "fields", 4);
    LegacyTableFormat::appendField(out, 'A', "ProgramName");
    LegacyTableFormat::appendField(out, 'I', "ProgramStyle");
    LegacyTableFormat::appendField(out, 'L', "ProgramChecked");
    LegacyTableFormat::appendField(out, 'B', "Raw");
    LegacyTableFormat::appendCount(out, "rows", 2);
    // Holds a newline, a colon, a NUL and UTF-8 é; the length given before a value lets any byte
    // through.
    const std::string tricky("a\nb:c\0-\xC3\xA9", 9);
    LegacyTableFormat::appendBytes(out, tricky.data(), tricky.size());
    LegacyTableFormat::appendBytes(out, "-12", 3);
    LegacyTableFormat::appendBytes(out, "1", 1);
    const std::string all = [] {
        std::string s;
        for (int b = 0; b < 256; ++b)
            s += char(b);
        return s;
    }();
    // All 256 byte values in the B field must come back as the same QByteArray.
    LegacyTableFormat::appendBytes(out, all.data(), all.size());
    for (int i = 0; i < 4; ++i)
        LegacyTableFormat::appendNull(out);
    out += LegacyTableFormat::End;

    const QByteArray bytes = QByteArray::fromStdString(out);
    RawTable t;
    QString why;
    ASSERT_TRUE(LegacyTable::parse(bytes, &t, &why)) << why.toStdString();
    EXPECT_EQ(t.fieldNames, (QStringList{"ProgramName", "ProgramStyle", "ProgramChecked", "Raw"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][0], QVariant(QString::fromUtf8(tricky.data(), qsizetype(tricky.size()))));
    EXPECT_EQ(t.rows[0][1], QVariant(qlonglong(-12)));
    EXPECT_EQ(t.rows[0][2], QVariant(true));
    EXPECT_EQ(t.rows[0][3], QVariant(QByteArray::fromStdString(all)));
    for (const QVariant& v : t.rows[1])
        EXPECT_TRUE(v.isNull());

    // Text that is not UTF-8 is read as the legacy code page.
    const QByteArray latin = "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 1\n5:caf\xE9!\nend\n";
    ASSERT_TRUE(LegacyTable::parse(latin, &t, &why));
    EXPECT_EQ(t.rows[0][0].toString(), QString::fromUtf8("caf\xC3\xA9!"));

    // Refused: an empty input, another version, a count with a leading zero, 256 fields, an
    // unknown type Z, a name shorter than its length, a value shorter than its length, an integer
    // with a stray letter or a '+', a logical other than 0 or 1, 4097 rows, a missing end line,
    // bytes after the end, and a length too large to read.
    const char* broken[] = {
        "",
        "ORVANE-LEGACY-TABLE 2\n",
        "ORVANE-LEGACY-TABLE 1\nfields 01\nA 1:x\nrows 0\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 256\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nZ 1:x\nrows 0\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 5:x\nrows 0\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 1\n9:abc\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nI 1:x\nrows 1\n2:1x\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nI 1:x\nrows 1\n3:+12\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nL 1:x\nrows 1\n1:2\nend\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 4097\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 1\n-\n",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 1\n-\nend\nmore",
        "ORVANE-LEGACY-TABLE 1\nfields 1\nA 1:x\nrows 1\n99999999999999999999:x\nend\n",
    };
    for (const char* b : broken)
        EXPECT_FALSE(LegacyTable::parse(QByteArray(b), &t, &why)) << b;
}
