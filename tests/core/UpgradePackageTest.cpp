// Upgrade packages on the computer: unpacking real archives safely (the hostile ones refused
// with nothing written outside UpGrade), the catalogue line replacement in every encoding, the
// clips and lines an animation installs, and the two option files of a package.
#include "core/UpgradePackage.h"
#include "core/AnimaIni.h"
#include "core/AnimationInstall.h"
#include "core/AppPaths.h"
#include "core/CatalogueUpdate.h"
#include "core/IniFile.h"
#include "core/TIniOptionsUpAnmi.h"
#include "support/TestAppDir.h"
#include "support/TestFiles.h"
#include "support/UpgradePackageBuilder.h"
#include <QDirIterator>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders first. The result is true only if the file opened and every byte was
// written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every file below a folder, relative, with its bytes.
QMap<QString, QByteArray> tree(const QString& root)
{
    // Keys are paths relative to root: the root and its slash are cut off. Hidden and system files
    // are included, so every file an install writes shows up in a comparison.
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out.insert(f.mid(root.size() + 1), readAll(f));
    }
    return out;
}

QStringList entriesOf(const QString& folder)
{
    // Lists files and folders, hidden ones too, so a test can see exactly what a folder holds.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

TEST(UpgradePackage, StandardPackageUnpacksWhole)
{
    TestAppDir app(false);
    // The package is written to a downloads folder apart from UpGrade, so UpGrade starts out
    // holding nothing.
    const TestPackages::Builder b = TestPackages::standardPackage();
    const QString archive = app.path("downloads/Orvane-2.0.cross");
    QDir().mkpath(app.path("downloads"));
    ASSERT_TRUE(b.write(archive));
    const QString upgrade = AppPaths::userPath("UpGrade");

    const UpgradePackage::Result r = UpgradePackage::install(archive, upgrade);
    ASSERT_TRUE(r.ok) << r.message(archive).toStdString();
    // The package folder is UpGrade plus the archive name without .cross.
    EXPECT_EQ(r.folder, upgrade + "/Orvane-2.0");
    const QMap<QString, QByteArray> files = tree(r.folder);
    int fileEntries = 0;
    for (const TestPackages::Entry& e : b.entries()) {
        if (e.kind != TestPackages::Entry::File)
            continue;
        ++fileEntries;
        EXPECT_EQ(files.value(e.name), e.data) << e.name.toStdString();
    }
    // Folder entries create no files in tree, so only file entries are counted. Equal counts mean
    // nothing beyond the package's own files was unpacked.
    EXPECT_EQ(files.size(), fileEntries);
    // The clip stored under a .swf name holds GIF bytes; the animation install later also copies
    // it under a .gif name.
    EXPECT_TRUE(readAll(r.folder + "/AnimData/26/flash/26_Green.swf").startsWith("GIF8"));
    // Nothing but the package folder: the temporary one went into its place.
    EXPECT_EQ(entriesOf(upgrade), QStringList{"Orvane-2.0"});
}

TEST(UpgradePackage, AFolderLeftByAnEarlierUpgradeIsReplaced)
{
    TestAppDir app(false);
    const QString upgrade = AppPaths::userPath("UpGrade");
    // A folder with the package's name already exists, holding a file the package doesn't contain.
    ASSERT_TRUE(writeFile(upgrade + "/P/stale.txt", "old"));
    ASSERT_TRUE(TestPackages::standardPackage().write(app.path("P.cross")));
    const UpgradePackage::Result r = UpgradePackage::install(app.path("P.cross"), upgrade);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    // The install replaces the whole earlier folder instead of merging into it, so the stale file
    // is gone.
    EXPECT_FALSE(QFileInfo::exists(upgrade + "/P/stale.txt"));
    EXPECT_TRUE(QFileInfo::exists(upgrade + "/P/bin/QV0_firmware.bin"));
    EXPECT_EQ(entriesOf(upgrade), QStringList{"P"});
}

TEST(UpgradePackage, HostilePackagesAreRefusedAndNothingIsWrittenOutsideUpGrade)
{
    TestAppDir app(false);
    const QString upgrade = AppPaths::userPath("UpGrade");
    const QString packages = app.path("packages");
    QDir().mkpath(packages);
    // Each hostile archive is tried in a clean state: an earlier folder of the same name is
    // written first, and it is removed again at the end of the loop.
    for (const TestPackages::Hostile& h : TestPackages::hostilePackages()) {
        SCOPED_TRACE(h.name.toStdString());
        // An earlier upgrade with the same package name stays as it was.
        ASSERT_TRUE(writeFile(upgrade + "/" + h.name + "/keep.txt", "earlier"));
        const QString archive = packages + "/" + h.name + ".cross";
        ASSERT_TRUE(writeFile(archive, h.bytes));
        // The snapshot is taken after keep.txt and the archive exist, so any difference can only
        // come from the install.
        const QMap<QString, QByteArray> before = tree(app.path());

        const UpgradePackage::Result r = UpgradePackage::install(archive, upgrade);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.isEmpty());
        // refusedEntry is empty when the archive as a whole is refused; the message then has no
        // quoted entry name to check.
        EXPECT_EQ(r.entry, h.refusedEntry) << r.reason.toStdString();
        const QString message = r.message(archive);
        EXPECT_TRUE(message.contains(h.name + ".cross")) << message.toStdString();
        if (!h.refusedEntry.isEmpty()) {
            EXPECT_TRUE(message.contains("\"" + h.refusedEntry + "\"")) << message.toStdString();
        }
        // The whole test folder stays byte for byte as it was, and the earlier package folder
        // isn't replaced or emptied.
        EXPECT_EQ(tree(app.path()), before);
        EXPECT_EQ(entriesOf(upgrade + "/" + h.name), QStringList{"keep.txt"});
        // Nothing may appear in the system temporary folder either.
        EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/escaped.txt"));

        EXPECT_FALSE(UpgradePackage::inspect(h.bytes).ok); // the fuzzer's way in agrees
        QDir(upgrade + "/" + h.name).removeRecursively();
    }
    // Each earlier folder was removed, so an empty UpGrade shows that no refused install left
    // anything behind.
    EXPECT_TRUE(entriesOf(upgrade).isEmpty());
    // The standard package passes inspect, so the refusals above come from each archive and not
    // from inspect refusing all input.
    EXPECT_TRUE(UpgradePackage::inspect(TestPackages::standardPackage().bytes()).ok);
}

TEST(UpgradePackage, RefusalsSayWhy)
{
    const std::vector<TestPackages::Hostile> all = TestPackages::hostilePackages();
    // Looks a hostile package up by name; an unknown name gives an empty reason, which fails every
    // contains below.
    const auto reasonOf = [&](const char* name) {
        for (const TestPackages::Hostile& h : all)
            if (h.name == QLatin1String(name))
                return UpgradePackage::inspect(h.bytes).reason;
        return QString();
    };
    EXPECT_TRUE(reasonOf("symlink").contains("symbolic link"));
    EXPECT_TRUE(reasonOf("size-lies-low").contains("more bytes than it declares"));
    EXPECT_TRUE(reasonOf("size-lies-high").contains("fewer bytes than it declares"));
    // A declared size over the limit is refused before unpacking. The lying variant is caught
    // while reading, when it yields more bytes than its entry declares.
    EXPECT_TRUE(reasonOf("zip-bomb").contains("at most"));
    EXPECT_TRUE(reasonOf("zip-bomb-lying").contains("more bytes than it declares"));
    EXPECT_TRUE(reasonOf("ten-thousand-entries").contains("10000 entries"));
    EXPECT_TRUE(reasonOf("not-a-zip").contains("not a ZIP archive"));
    // A cut-off archive is reported like any other non-ZIP bytes, and empty input has its own
    // reason.
    EXPECT_TRUE(reasonOf("truncated").contains("not a ZIP archive"));
    EXPECT_EQ(UpgradePackage::inspect(QByteArray()).reason, "it is empty");
}

TEST(UpgradePackage, PackageAndEntryNames)
{
    const struct
    {
        const char* archive;
        const char* name;
    } packages[] = {{"/d/Orvane-2.0.cross", "Orvane-2.0"},
                    {"/d/pack.v2.cross", "pack.v2"},
                    {"/d/.cross", ""},
                    {"/d/..cross", ""},
                    {"/d/...cross", ""},
                    {"/d/a:b.cross", ""}};
    // The name is the archive name without .cross. It is empty when that would leave nothing, "."
    // or "..", or when it holds a colon.
    for (const auto& p : packages)
        EXPECT_EQ(UpgradePackage::packageName(p.archive), QString(p.name)) << p.archive;

    const struct
    {
        const char* entry;
        bool ok;
    } names[] = {
        {"bin/QV0.bin", true},  {"AnimData/26/", true}, {"a/b..c/d", true}, {"", false},
        {"/etc/passwd", false}, {"C:/x", false},        {"c:x", false},     {"a\\b", false},
        {"../x", false},        {"a/../../x", false},   {"a/..", false},    {"a/./b", false},
        {"a//b", false},        {"a/.../b", false},     {"a/b:c", false},   {"a/\x01", false}};
    // An empty problem means accepted. Relative paths with forward slashes pass, as do a trailing
    // slash for a folder and dots inside a longer part such as b..c. These are refused: empty or
    // absolute names, drive letters, backslashes, parts that are only dots, empty parts, colons
    // and control characters.
    for (const auto& n : names)
        EXPECT_EQ(UpgradePackage::nameProblem(QString::fromUtf8(n.entry)).isEmpty(), n.ok)
            << n.entry;
}

TEST(UpgradePackage, NamesThatMeetOnADiskThatIgnoresCase)
{
    TestPackages::Builder twice;
    // Folders that differ only in case are accepted, because merging them loses nothing.
    twice.folder("bin/").folder("BIN/").file("bin/QV0.bin", "x"); // a folder twice is harmless
    EXPECT_TRUE(UpgradePackage::inspect(twice.bytes()).ok);
    TestPackages::Builder clash;
    clash.file("bin/QV0.bin", "x").file("BIN/qv0.BIN", "y");
    const UpgradePackage::Result r = UpgradePackage::inspect(clash.bytes());
    EXPECT_FALSE(r.ok);
    // The second of two files that differ only in case is the one reported.
    EXPECT_EQ(r.entry, "BIN/qv0.BIN");
    EXPECT_EQ(r.reason, "appears twice");
}

TEST(UpgradePackage, AnArchiveWhoseNameIsNoFolderNameIsRefused)
{
    TestAppDir app(false);
    ASSERT_TRUE(TestPackages::standardPackage().write(app.path(".cross")));
    const UpgradePackage::Result r =
        UpgradePackage::install(app.path(".cross"), AppPaths::userPath("UpGrade"));
    EXPECT_FALSE(r.ok);
    // A name that gives no package folder is refused before anything is made, so UpGrade itself is
    // never created.
    EXPECT_FALSE(QFileInfo::exists(AppPaths::userPath("UpGrade")));
}

TEST(CatalogueUpdate, WhatIsACatalogueLine)
{
    const struct
    {
        const char* line;
        bool ok;
    } cases[] = {
        {"ANIMATIE 25,25,1,48", false}, // the package default: four fields
        {"Star 26,26,0,26,1,1", true},
        {"\"Star, big\",26,0,26,1,0", true},
        {"Hidden,x,,y,0,0", true},   // neither listed nor random: its numbers are never read
        {"Listed,x,0,4,1,0", false}, // listed: field 2 must be a number
        {"Listed,4,0,y,1,0", false}, // and field 4
        {"Random,x,0,4,0,1", false}, // in random play: field 2 must be a number
        {"Flag,4,0,4,yes,0", false},
        {"Star,26,0,26,1,1\nSecond,27,0,27,1,1", false},
        {"", false},
        {"Star\xEF\xBB\xBF,26,0,26,1,1", false}, // a byte-order mark vanishes at a file's start
    };
    // Six comma-separated fields on one line. A quoted field may hold a comma. Fields 5 and 6 must
    // be 0 or 1. When either is 1, field 2 must be a number, and a listed line (field 5) also
    // needs a number in field 4. A line with no flag set is not checked for numbers at all.
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueUpdate::lineProblem(QString::fromUtf8(c.line)).isEmpty(), c.ok)
            << c.line;
}

TEST(CatalogueUpdate, OneLineReplacedInItsOwnEncodingTheOtherBytesKept)
{
    using CatalogueUpdate::Encoding;
    const QString line2 = QString::fromUtf8("Étoile 26,26,0,26,1,1");
    // Builds UTF-16 by hand, one code unit per QChar in the order the flag picks and with no
    // byte-order mark. The expected bytes therefore don't come from the code under test.
    const auto utf16 = [](const QString& s, bool le) {
        QByteArray b;
        for (QChar c : s) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            b.append(le ? lo : hi).append(le ? hi : lo);
        }
        return b;
    };
    // CRLF breaks and no final break, so the UTF-16 cases also show that a missing final break is
    // kept.
    const QString text = QString::fromUtf8("Croix,1,0,1,1,1\r\nVague,2,0,2,1,1\r\nPluie,3,0,3,1,0");
    const struct
    {
        const char* what;
        QByteArray bytes;
        Encoding encoding;
        QByteArray expected;
    } cases[] = {
        {"utf-8, LF, no final break", "A,1,0,1,1,1\nB,2,0,2,1,1\nC,3,0,3,1,0", Encoding::Utf8,
         "A,1,0,1,1,1\n" + line2.toUtf8() + "\nC,3,0,3,1,0"},
        {"utf-8 with BOM, CRLF, final break",
         "\xEF\xBB\xBF"
         "A\xC3\xA9,1,0,1,1,1\r\nB,2,0,2,1,1\r\nC,3,0,3,1,0\r\n",
         Encoding::Utf8Bom,
         "\xEF\xBB\xBF"
         "A\xC3\xA9,1,0,1,1,1\r\n" +
             line2.toUtf8() + "\r\nC,3,0,3,1,0\r\n"},
        {"windows-1252", "Caf\xE9,1,0,1,1,1\r\nB,2,0,2,1,1\r\nC\x81,3,0,3,1,0\r\n",
         Encoding::Windows1252,
         "Caf\xE9,1,0,1,1,1\r\n\xC9toile 26,26,0,26,1,1\r\nC\x81,3,0,3,1,0\r\n"},
        {"utf-16 LE", "\xFF\xFE" + utf16(text, true), Encoding::Utf16LE,
         "\xFF\xFE" + utf16(QString(text).replace("Vague,2,0,2,1,1", line2), true)},
        {"utf-16 BE", "\xFE\xFF" + utf16(text, false), Encoding::Utf16BE,
         "\xFE\xFF" + utf16(QString(text).replace("Vague,2,0,2,1,1", line2), false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CatalogueUpdate::detectEncoding(c.bytes), c.encoding);
        EXPECT_EQ(CatalogueUpdate::lineCount(c.bytes), 3);
        CatalogueUpdate::Status status;
        const auto out = CatalogueUpdate::replaceLine(c.bytes, 2, line2, &status);
        ASSERT_TRUE(out);
        EXPECT_EQ(status, CatalogueUpdate::Status::Replaced);
        // The untouched lines are copied byte for byte and not re-encoded; the new line is written
        // in the file's own encoding.
        EXPECT_EQ(*out, c.expected) << out->toHex().toStdString();
        // Decoding the result the way the INI reader does must give back the new text as the
        // second line.
        EXPECT_EQ(IniFile::decode(*out).split('\n').value(1).remove('\r'), line2);
    }
}

TEST(CatalogueUpdate, WhatIsNotReplaced)
{
    using CatalogueUpdate::Status;
    const QByteArray three = "A,1,0,1,1,1\r\nB,2,0,2,1,1\r\nC,3,0,3,1,0\r\n";
    const QByteArray cp1252 = "Caf\xE9,1,0,1,1,1\r\n";
    const struct
    {
        const char* what;
        QByteArray bytes;
        int line;
        QString text;
        Status status;
    } cases[] = {
        {"a short catalogue", three, 25, "Star,26,0,26,1,1", Status::TooShort},
        {"one line past the end", three, 4, "Star,26,0,26,1,1", Status::TooShort},
        {"the package default", three, 2, "ANIMATIE 25,25,1,48", Status::BadLine},
        {"line 0", three, 0, "Star,26,0,26,1,1", Status::BadLineNo},
        {"what the code page lacks", cp1252, 1, QString::fromUtf8("星,26,0,26,1,1"),
         Status::NotEncodable},
        {"the same line", three, 2, "B,2,0,2,1,1", Status::Unchanged},
        // Its only byte that is not UTF-8 gone, the file would read as UTF-8 and "Ã©" as "é".
        {"a code page file turning into UTF-8", "Caf\xE9,1,0,1,1,1\r\n\xC3\xA9,2,0,2,1,1\r\n", 1,
         "Cafe,1,0,1,1,1", Status::NotEncodable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Status status = Status::Replaced;
        const auto out = CatalogueUpdate::replaceLine(c.bytes, c.line, c.text, &status);
        EXPECT_EQ(status, c.status);
        // With any status other than Replaced, the result is either absent or exactly the input.
        EXPECT_TRUE(!out || *out == c.bytes);
    }

    // On disk, a short catalogue is left as it was, byte for byte.
    TestAppDir app(false);
    ASSERT_TRUE(writeFile(app.path("Animation.txt"), three));
    const CatalogueUpdate::Result r =
        CatalogueUpdate::replaceLineInFile(app.path("Animation.txt"), 25, "Star,26,0,26,1,1");
    EXPECT_EQ(r.status, Status::TooShort);
    EXPECT_EQ(readAll(app.path("Animation.txt")), three);
    // A file that can't be read gives ReadError.
    EXPECT_EQ(CatalogueUpdate::replaceLineInFile(app.path("Missing.txt"), 1, "S,1,0,1,1,1").status,
              Status::ReadError);
}

TEST(AnimationInstall, AnimationNumbers)
{
    const struct
    {
        const char* name;
        int number; // -1: not an animation number
    } cases[] = {{"0", 0},   {"26", 26}, {"255", 255}, {"256", -1}, {"007", -1}, {"-1", -1},
                 {"+1", -1}, {" 1", -1}, {"1a", -1},   {"abc", -1}, {"", -1},    {"1000", -1}};
    // Only plain decimals from 0 to 255 count. A sign, leading zeros, a space or other characters
    // give no number.
    for (const auto& c : cases)
        EXPECT_EQ(AnimationInstall::animationNumber(c.name).value_or(-1), c.number) << c.name;
}

TEST(AnimationInstall, ClipsAndCatalogueLinesOfOneAnimation)
{
    TestAppDir app;
    const QString folder = app.path("pkg");
    ASSERT_TRUE(TestPackages::standardPackage().write(app.path("p.cross")));
    ASSERT_TRUE(UpgradePackage::install(app.path("p.cross"), folder).ok);
    const QString pkg = folder + "/p";
    const AnimationInstall::Scan scan = AnimationInstall::scan(pkg);
    // The standard package holds two animations in scan order; only the first, 26, has data for
    // QV0.
    ASSERT_EQ(scan.animations.size(), 2u);
    const AnimationInstall::Animation a26 = scan.animations[0];
    EXPECT_EQ(a26.number, 26);
    EXPECT_TRUE(AnimationInstall::hasDataFor(a26, "QV0"));
    EXPECT_FALSE(AnimationInstall::hasDataFor(scan.animations[1], "QV0"));
    // A name like ".." is never taken as data, so hasDataFor can't look outside the animation's
    // folder.
    EXPECT_FALSE(AnimationInstall::hasDataFor(a26, ".."));

    QMap<QString, QByteArray> before;
    for (const QString& l : TIniOptionsUpAnmi::languages())
        before[l] = readAll(app.path("language/" + l + "/Animation.txt"));
    // An empty list of notes means everything was installed.
    EXPECT_TRUE(AnimationInstall::installOnComputer(a26).isEmpty());

    const QByteArray green = readAll(pkg + "/AnimData/26/flash/26_Green.swf");
    EXPECT_EQ(readAll(app.path("videos/Animation/Green/26.swf")), green);
    EXPECT_EQ(readAll(app.path("videos/Animation/Green/26.gif")), green); // what the player loads
    EXPECT_EQ(readAll(app.path("videos/Animation/White/26.gif")),
              readAll(pkg + "/AnimData/26/flash/26_White.swf"));
    for (const QString& l : TIniOptionsUpAnmi::languages()) {
        QStringList expected = IniFile::decode(before[l]).split('\n');
        // Only the nineteenth line of each language's catalogue changes, to the package line for
        // that language; every other line stays.
        expected[18] = TestPackages::catalogueLine(26, l);
        EXPECT_EQ(IniFile::decode(readAll(app.path("language/" + l + "/Animation.txt"))),
                  expected.join('\n'))
            << l.toStdString();
    }
}

TEST(AnimationInstall, APackageDefaultLineKeepsEveryCatalogueButTheClipsGo)
{
    TestAppDir app;
    TestPackages::Builder b;
    // The package has no FlashInfo.ini, so every language gets the four-field default line, which
    // lineProblem refuses.
    b.file("AnimData/30/QV0/30.txtbin", TestPackages::animationData(10, 1));
    b.file("AnimData/30/flash/30_Green.swf", "not a GIF"); // installed under .swf only
    ASSERT_TRUE(b.write(app.path("p.cross")));
    ASSERT_TRUE(UpgradePackage::install(app.path("p.cross"), app.path("pkg")).ok);
    const QMap<QString, QByteArray> catalogues = tree(app.path("language"));

    const QStringList notes = AnimationInstall::installOnComputer(
        AnimationInstall::scan(app.path("pkg/p")).animations[0]);
    // All catalogues stay byte for byte, and there is one note per language, in the order of
    // languages().
    EXPECT_EQ(tree(app.path("language")), catalogues);
    ASSERT_EQ(notes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(notes[i].contains(TIniOptionsUpAnmi::languages()[i])) << i;
        EXPECT_TRUE(notes[i].contains("4 fields")) << notes[i].toStdString();
    }
    EXPECT_EQ(readAll(app.path("videos/Animation/Green/30.swf")), "not a GIF");
    // The clip isn't GIF data, so it is installed only under its .swf name. The package has no
    // White clip, so none is made.
    EXPECT_FALSE(QFileInfo::exists(app.path("videos/Animation/Green/30.gif")));
    EXPECT_FALSE(QFileInfo::exists(app.path("videos/Animation/White/30.swf")));
}

TEST(AnimationInstall, CheckTellsWhatWillNotBeDone)
{
    TestAppDir app(false);
    TestPackages::Builder b;
    b.file("AnimData/abc/QV0/abc.txtbin", "x");
    b.file("AnimData/007/QV0/007.txtbin", "x");
    b.file("AnimData/26/flash/FlashInfo.ini", "[Config]\r\nLine=0\r\n");
    b.file("AnimData/27/flash/FlashInfo.ini",
           "[Config]\r\nLine=20\r\n[Country]\r\nENGLISH=Star,27,0,27,1,1\r\n"
           "FRANCAIS=Star,27,0,27,1,1\r\nITALIANO=Star,27,0,27,1,1\r\n");
    ASSERT_TRUE(b.write(app.path("p.cross")));
    ASSERT_TRUE(UpgradePackage::install(app.path("p.cross"), app.path("pkg")).ok);
    const AnimationInstall::Scan scan = AnimationInstall::scan(app.path("pkg/p"));
    // Folders whose names are no animation number are skipped and listed sorted; 007 fails because
    // of its leading zeros.
    EXPECT_EQ(scan.skipped, (QStringList{"007", "abc"}));
    const QStringList notes = AnimationInstall::check(app.path("pkg/p"));
    ASSERT_EQ(notes.size(), 4) << notes.join('\n').toStdString();
    EXPECT_TRUE(notes[0].contains("AnimData/007"));
    EXPECT_TRUE(notes[1].contains("AnimData/abc"));
    EXPECT_TRUE(notes[2].contains("line 0"));
    EXPECT_TRUE(notes[3].contains("NEDERLANDS will keep line 20")) << notes[3].toStdString();
}

TEST(PackageOptions, FlashInfoAndAnimationSettings)
{
    TIniOptionsUpAnmi info;
    // Without a loaded file the target line is 25, and every language has the four-field default.
    EXPECT_EQ(info.ConfigLine, 25);
    for (const QString& l : TIniOptionsUpAnmi::languages())
        EXPECT_EQ(info.country(l), "ANIMATIE 25,25,1,48");
    // Section and key names ignore case, spaces around a value are trimmed, and quotes and commas
    // stay as plain text. A missing language keeps the default.
    info.LoadFromBytes("[config]\r\nline=19\r\n[Country]\r\nENGLISH=\"Star, big\",26,0,26,1,1\r\n"
                       "ITALIANO = Stella,26,0,26,1,1 \r\n");
    EXPECT_EQ(info.ConfigLine, 19);
    EXPECT_EQ(info.CountryENGLISH, "\"Star, big\",26,0,26,1,1"); // commas are plain text
    EXPECT_EQ(info.CountryITALIANO, "Stella,26,0,26,1,1");
    EXPECT_EQ(info.CountryFRANCAIS, "ANIMATIE 25,25,1,48");

    TestAppDir app(false);
    TAnmiIniOptions settings;
    // A missing file leaves every default in place.
    settings.LoadFromFile(app.path("missing.ini"));
    EXPECT_EQ(settings.settingStaticFrame(), 37u);
    EXPECT_EQ(settings.settingMirrorID(), 1u);
    EXPECT_DOUBLE_EQ(settings.FsettingRatio, 0.5);
    EXPECT_DOUBLE_EQ(settings.FsettingGama, 1.1);
    EXPECT_EQ(settings.FCountryFRANCAIS, "GRANDE ETOILE ROTATION");
    ASSERT_TRUE(writeFile(app.path("Config.ini"),
                          "[setting]\r\nStaticFrame=66\r\nMirrorID=x\r\nGama=1,3\r\n"));
    settings.LoadFromFile(app.path("Config.ini"));
    EXPECT_EQ(settings.settingStaticFrame(), 66u);
    EXPECT_EQ(settings.settingMirrorID(), 1u); // not a number: the default
    // A decimal comma is read, so "1,3" gives 1.3.
    EXPECT_DOUBLE_EQ(settings.FsettingGama, 1.3);
    settings.FsettingMirrorID = 3;
    // After a save and a fresh load, the changed MirrorID and the StaticFrame read earlier both
    // come back.
    ASSERT_TRUE(settings.SaveToFile(app.path("Config.ini")));
    TAnmiIniOptions again;
    again.LoadFromFile(app.path("Config.ini"));
    EXPECT_EQ(again.settingMirrorID(), 3u);
    EXPECT_EQ(again.settingStaticFrame(), 66u);
}
