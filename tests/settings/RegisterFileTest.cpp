// The register files: the bytes written, the encodings read, and damaged files.
#include "settings/RegisterFile.h"
#include "support/TestAppDir.h"
#include <QRandomGenerator>
#include <QStringEncoder>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using RegisterFile::Rows;

namespace {

// Encodes the text with the given encoding and puts the two mark bytes in front, so the tests can
// build files the way a UTF-16 writer lays them out.
QByteArray withBom(const QString& text, QStringEncoder::Encoding encoding, const char* bom)
{
    QStringEncoder enc(encoding);
    return QByteArray(bom, 2) + QByteArray(enc.encode(text));
}
QByteArray utf16le(const QString& text)
{
    // FF FE is the little-endian byte-order mark that encode is expected to write.
    return withBom(text, QStringEncoder::Utf16LE, "\xFF\xFE");
}
QByteArray utf16be(const QString& text)
{
    // FE FF is the big-endian mark, so decode is also tested on files it never writes itself.
    return withBom(text, QStringEncoder::Utf16BE, "\xFE\xFF");
}

// The two six-cell rows expected wherever the same two register lines are read, saved or loaded.
const Rows kTwoCrosses = {{"1", "AB123-4567", "0", "1", "0", "1"},
                          {"2", "CD765-0001", "0", "0", "0", "1"}};

} // namespace

TEST(RegisterFile, WritesUtf16LittleEndianWithMarkCrLfQuotesAndBars)
{
    // Traced byte by byte: the mark ff fe, then "1" as 31 00, the comma as 2c 00, "A" as 41 00,
    // then CR 0d 00 and LF 0a 00. Each character takes two bytes with the low byte first, and
    // every row ends in CRLF.
    EXPECT_EQ(RegisterFile::encode({{"1", "A"}}).toHex(' '), "ff fe 31 00 2c 00 41 00 0d 00 0a 00");
    const Rows rows = {{"1", "AB123-4567", "0", "1", "0", "1"},
                       {"2", "a,b", "say \"hi\"", "two\nlines", "", "\""},
                       {"3", "x\r\ny", " lead", "\"q\",", "", "0"}};
    // A cell holding a comma or a quote is quoted, and its inner quotes are doubled, so a lone
    // quote becomes four quotes. A line break inside a cell, whether "\n" or "\r\n", becomes a
    // bar. Empty cells and leading spaces are written as they are.
    EXPECT_EQ(RegisterFile::format(rows), "1,AB123-4567,0,1,0,1\r\n"
                                          "2,\"a,b\",\"say \"\"hi\"\"\",two|lines,,\"\"\"\"\r\n"
                                          "3,x|y, lead,\"\"\"q\"\",\",,0\r\n");
    // encode is format's text as UTF-16LE behind the FF FE mark.
    EXPECT_EQ(RegisterFile::encode(rows), utf16le(RegisterFile::format(rows)));

    // Read back, a line break comes back as one "\n".
    Rows back = rows;
    // "x\r\ny" was written as "x|y" and is read back with the bar turned into "\n", so only this
    // cell differs from the rows written. "two\nlines" already round-trips unchanged.
    back[2][1] = "x\ny";
    EXPECT_EQ(RegisterFile::decode(RegisterFile::encode(rows)), back);
    // A row of one empty cell is not lost as an empty line.
    EXPECT_EQ(RegisterFile::decode(RegisterFile::encode({{""}, {"1"}})), (Rows{{""}, {"1"}}));
}

TEST(RegisterFile, ReadsEveryEncodingAndLineEnd)
{
    // The same two CRLF lines, used for the UTF-16 and UTF-8 cases below.
    const QString text = QString::fromUtf8("1,AB123-4567,0,1,0,1\r\n2,CD765-0001,0,0,0,1\r\n");
    const QString accented = QString::fromUtf8("1,Réglé,0,1\r\n");
    const struct
    {
        const char* what;
        QByteArray bytes;
        Rows rows;
    } cases[] = {
        {"UTF-16 LE", utf16le(text), kTwoCrosses},
        {"UTF-16 BE", utf16be(text), kTwoCrosses},
        {"8-bit, LF", "1,AB123-4567,0,1,0,1\n2,CD765-0001,0,0,0,1", kTwoCrosses},
        {"8-bit, CR", "1,AB123-4567,0,1,0,1\r2,CD765-0001,0,0,0,1\r", kTwoCrosses},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8(), kTwoCrosses},
        {"blank lines", "\r\n\r\n" + text.toUtf8() + "\r\n", kTwoCrosses},
        {"UTF-8 accents", accented.toUtf8(), {{"1", QString::fromUtf8("Réglé"), "0", "1"}}},
        {"Windows-1252", "1,R\xE9gl\xE9,0,1\r\n", {{"1", QString::fromUtf8("Réglé"), "0", "1"}}},
        {"UTF-16 accents", utf16le(accented), {{"1", QString::fromUtf8("Réglé"), "0", "1"}}},
        {"UTF-16 without mark: NULs dropped", QByteArray("1\0,\0A\0\r\0\n\0", 10), {{"1", "A"}}},
        {"empty", "", {}},
        {"mark only", "\xFF\xFE", {}},
    };
    // Together the cases show several things. Bytes that are not valid UTF-8 are read as
    // Windows-1252. A bare CR or a bare LF ends a line, and a last line without an end is still
    // read. Blank lines are dropped. Marks and NULs are removed, and an empty or mark-only file
    // gives no rows.
    for (const auto& c : cases)
        EXPECT_EQ(RegisterFile::decode(c.bytes), c.rows) << c.what;
}

TEST(RegisterFile, DamagedLinesGiveWhatCanBeRead)
{
    // An unclosed quote swallows the rest of its own line only, so the next line is still split
    // into its six cells.
    const struct
    {
        const char* what;
        QByteArray bytes;
        Rows rows;
    } cases[] = {
        {"quote never closed: to the end of its line only",
         "1,\"AB123-4567,0,1\r\n2,CD765-0001,0,0,0,1\r\n",
         {{"1", "AB123-4567,0,1"}, {"2", "CD765-0001", "0", "0", "0", "1"}}},
        {"text after a closing quote is kept", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"an unquoted cell is taken as it stands", "ab\"c,d\"", {{"ab\"c", "d\""}}},
        {"a lone quote", "\"", {{""}}},
        {"NUL bytes",
         QByteArray("1,AB\0\0"
                    "123-4567,0,1",
                    18),
         {{"1", "AB123-4567", "0", "1"}}},
        {"byte-order marks inside (files joined together)",
         "1,A\r\n\xEF\xBB\xBF"
         "2,B\xEF\xBB\xBF",
         {{"1", "A"}, {"2", "B"}}},
        {"odd UTF-16 length: the whole lines survive",
         utf16le("1,AB123-4567\r\n2,CD765-0001\r\n") + "\x33",
         {{"1", "AB123-4567"}, {"2", "CD765-0001"}}},
    };
    for (const auto& c : cases) {
        const Rows rows = RegisterFile::decode(c.bytes);
        // The ASSERT stops a case before mid() if fewer rows came back. mid() then compares only
        // the listed rows, whatever stray row follows them.
        ASSERT_GE(rows.size(), c.rows.size()) << c.what;
        EXPECT_EQ(rows.mid(0, c.rows.size()), c.rows) << c.what;
        EXPECT_LE(rows.size(), c.rows.size() + 1) << c.what; // at most a stray last fragment
    }
}

TEST(RegisterFile, HugeFilesStopAtTheBounds)
{
    // A line of 10 000 characters: its cells are cut, the next line is whole.
    const QByteArray longLine = "1," + QByteArray(10000, 'x') + ",0,1\r\n2,CD765-0001\r\n";
    Rows rows = RegisterFile::decode(longLine);
    ASSERT_EQ(rows.size(), 2);
    // Only that cell is cut to MaxCellLength. The cells after it on the same line and the next
    // line are still read.
    EXPECT_EQ(rows[0][1], QString(RegisterFile::MaxCellLength, 'x'));
    EXPECT_EQ(rows[0][2], "0");
    EXPECT_EQ(rows[1], (QStringList{"2", "CD765-0001"}));
    // One "a" followed by 5000 ",b" gives 5001 cells on a single line. The row keeps only MaxCells
    // of them.
    const QByteArray manyCells = "a" + QByteArray(",b").repeated(5000);
    EXPECT_EQ(RegisterFile::decode(manyCells)[0].size(), RegisterFile::MaxCells);

    // 100 000 rows: the first MaxRows, in order.
    QString many;
    for (int i = 1; i <= 100000; ++i)
        many += QStringLiteral("%1,AB123-4567,0,1,0,1\r\n").arg(i);
    // The 100 000 lines are given as UTF-16LE, about 4.4 MB, so the row bound is reached on the
    // UTF-16 path.
    rows = RegisterFile::decode(utf16le(many));
    ASSERT_EQ(rows.size(), RegisterFile::MaxRows);
    EXPECT_EQ(rows.first().first(), "1");
    // The last row kept is number MaxRows, so the rows are the first ones in file order.
    EXPECT_EQ(rows.last().first(), QString::number(RegisterFile::MaxRows));

    // A file beyond MaxFileBytes is read only so far.
    TestAppDir app(false);
    QByteArray big = utf16le("1,AB123-4567\r\n");
    // One real line, then MaxFileBytes of 'z', so the file is larger than MaxFileBytes by that
    // line plus its mark.
    big += QByteArray(RegisterFile::MaxFileBytes, 'z');
    app.write("Register/big.txt", big);
    rows = RegisterFile::load(app.path("Register/big.txt"));
    // The second row is what was read of the z bytes up to the bound.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"1", "AB123-4567"}));
}

TEST(RegisterFile, BinaryNoiseStaysWithinBounds)
{
    // A fixed seed, so every run decodes the same noise.
    QRandomGenerator random(1234);
    for (int round = 0; round < 20; ++round) {
        QByteArray noise(64 * 1024, '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        // Odd rounds start with FF FE, so noise is read both with and without the little-endian
        // mark.
        if (round % 2)
            noise.prepend("\xFF\xFE");
        const Rows rows = RegisterFile::decode(noise);
        EXPECT_LE(rows.size(), RegisterFile::MaxRows);
        for (const QStringList& row : rows) {
            EXPECT_LE(row.size(), RegisterFile::MaxCells);
            for (const QString& cell : row)
                EXPECT_LE(cell.size(), RegisterFile::MaxCellLength);
        }
        // What was read is written and read back the same.
        EXPECT_EQ(RegisterFile::decode(RegisterFile::encode(rows)), rows);
    }
}

TEST(RegisterFile, SavesWholeFilesAndSaysWhyItCannot)
{
    TestAppDir app(false);
    const QString file = app.path("Register/RegisterSlave.txt");
    // A save followed by a load gives back exactly the rows saved.
    ASSERT_TRUE(RegisterFile::save(file, kTwoCrosses));
    EXPECT_EQ(RegisterFile::load(file), kTwoCrosses);
    // A file that does not exist loads as no rows rather than failing.
    EXPECT_TRUE(RegisterFile::load(app.path("Register/none.txt")).isEmpty());

    // A folder where the file should be: refused with the name, nothing else touched.
    QDir().mkpath(app.path("Register/RegisterMast.txt"));
    QString why;
    EXPECT_FALSE(RegisterFile::save(app.path("Register/RegisterMast.txt"), kTwoCrosses, &why));
    // The reason given in why names the file that could not be written.
    EXPECT_TRUE(why.contains("RegisterMast.txt")) << why.toStdString();
    // The earlier file is left as it was.
    EXPECT_EQ(RegisterFile::load(file), kTwoCrosses);

    // A write that fails half way (a file-size limit, root or not) leaves the old file whole.
    RegisterFile::Rows many;
    // 50 rows of 22 characters come to about 2200 bytes in UTF-16, far above the 200-byte limit.
    // kTwoCrosses fits within 90 bytes.
    for (int i = 0; i < 50; ++i)
        many << kTwoCrosses[0];
    rlimit old{};
    // The current limit is kept so it can be put back right after the save.
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 200;
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of killing the
    // test process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = RegisterFile::save(file, many, &why);
    // The limit and the handler are restored before any check, so a failing expectation cannot
    // leave the process limited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(RegisterFile::load(file), kTwoCrosses);
    // The only file left is RegisterSlave.txt, so no temporary or partial file stays beside it.
    // RegisterMast.txt is a folder and is not listed.
    EXPECT_EQ(QDir(app.path("Register")).entryList(QDir::Files), QStringList{"RegisterSlave.txt"});
}
