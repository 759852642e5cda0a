// The upgrade: the two chunk payloads, the record and firmware loaders, the version rule, the
// upload's order over a recording sender, and whole upgrades of crosses against the simulated
// transmitter, on real packages unpacked from real archives.
#include "HexBytes.h"
#include "LinkFixture.h"
#include "RecordingSender.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/TIniOptionsUpAnmi.h"
#include "core/UpgradePackage.h"
#include "link/DataDecode.h"
#include "link/UpgradeSequences.h"
#include "settings/CrossRegister.h"
#include "support/TestFiles.h"
#include "support/UpgradePackageBuilder.h"
#include <QDirIterator>
#include <functional>

namespace {

using Cmd = TProgramSendCmd;

// Builds n copies of one trace entry, for runs of identical frames such as an image's chunks or
// one chunk's repeated attempts.
std::vector<std::string> repeat(const std::string& item, int n)
{
    return std::vector<std::string>(std::size_t(n), item);
}

// Concatenates the lists in the given order, so a whole expected trace reads as a sequence of its
// phases.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The trace of a whole upgrade of the QV and KM rows of the standard package, the QV image
// taking qvImageFrames firmware frames (its three chunks and any repeated ones): for each
// model its image, the switch, the end, each of its animations' chunks, the end.
std::vector<std::string> bothRowsUpgraded(int qvImageFrames)
{
    // QV gets two E7 entries, its one animation in two 238-byte chunks, and KM gets four, two
    // animations of two chunks each.
    return join({repeat("QV0:D4", qvImageFrames),
                 {"QV0:D5", "QV0:D7"},
                 repeat("QV0:E7", 2),
                 {"QV0:D7"},
                 repeat("KM0:D4", 3),
                 {"KM0:D5", "KM0:D7"},
                 repeat("KM0:E7", 4),
                 {"KM0:D7"}});
}

// Creates the folder if needed and writes the bytes under the given name; the QFile closes when it
// leaves scope, so the file is complete by the time the caller loads the returned path.
QString writeTemp(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    QFile f(path);
    // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions returning
    // void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Copies every file under the shipped language folder into the given folder, keeping its
// subfolders.
void copyLanguages(const QString& to)
{
    const QString from = QStringLiteral(ORVANE_DATA_DIR "/language");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // mid drops the source root but keeps the leading slash, so from +
        // "/ENGLISH/Animation.txt" lands at to + "/language/ENGLISH/Animation.txt".
        const QString dst = to + "/language" + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        // QFile::copy does not overwrite an existing file, so a file already in place is kept.
        QFile::copy(src, dst);
    }
}

// The standard package unpacked into the app folder's UpGrade; its folder.
QString unpackStandard(const QString& appDir)
{
    // The archive is written into the app folder itself and unpacked under its UpGrade; a failed
    // install prints its reason and still returns the result's folder.
    const QString archive = appDir + "/Orvane-2.0.cross";
    EXPECT_TRUE(TestPackages::standardPackage().write(archive));
    const UpgradePackage::Result r = UpgradePackage::install(archive, appDir + "/UpGrade");
    EXPECT_TRUE(r.ok) << r.reason.toStdString();
    return r.folder;
}

// The two crosses used throughout; their files in the package sit under the QV0 and KM0 names that
// prefix every trace entry.
const QString QV = QStringLiteral("QV014-0001");
const QString KM = QStringLiteral("KM010-0006");

} // namespace

TEST(UpgradePayloads, FirmwareAndAnimationChunks)
{
    UploadStaging staging;
    TestAppDir app(false);
    // A 503-byte image whose version bytes read as 2.0; at 251 bytes a chunk it makes three
    // records.
    const QByteArray image = TestPackages::firmwareImage(503, {0, 0, 2, 0});
    ASSERT_TRUE(LoadRecords(writeTemp(app.path(), "QV0.bin", image), FirmwareChunkSize, staging));
    RecordingSender sender;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(Upgrade::SendTransferFileFrame(sender, staging, k, 0, "QV014-0001"));
    ASSERT_EQ(sender.sent.size(), 3u);
    // Each head is a zero byte, then the chunk's offset in four big-endian bytes: 0, 251 (FB) and
    // 502 (01 F6).
    const char* heads[] = {"00 00 00 00 00", "00 00 00 00 FB", "00 00 00 01 F6"};
    // The last chunk holds only the byte left over, 503 - 2 × 251, and is sent at that length
    // rather than padded.
    const qsizetype lengths[] = {251, 251, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        const Sent& s = sender.sent[k];
        EXPECT_EQ(s.cmd, Cmd::TCmd_TransportFirmware);
        EXPECT_EQ(s.serial, "QV014-0001");
        const ByteArray head(s.payload.begin(), s.payload.begin() + 5);
        EXPECT_EQ(hexText(head), heads[k]);
        const QByteArray data(reinterpret_cast<const char*>(s.payload.data()) + 5,
                              qsizetype(s.payload.size()) - 5);
        EXPECT_EQ(data, image.mid(qsizetype(251 * k), lengths[k])) << k;
    }
    // Index 3 is past the three records, so the send fails without a frame.
    EXPECT_FALSE(Upgrade::SendTransferFileFrame(sender, staging, 3, 0, "QV014-0001"));
    EXPECT_EQ(sender.sent.size(), 3u); // nothing past the last record

    // 476 bytes make exactly two 238-byte animation chunks.
    const QByteArray anim = TestPackages::animationData(476, 7);
    ASSERT_TRUE(LoadRecords(writeTemp(app.path(), "26.txtbin", anim), AnimationChunkSize, staging));
    sender.sent.clear();
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_TRUE(
            Upgrade::SendTransferaAnmiFrame(sender, staging, "KM010-0006", k, 26, 66, 0x10001));
    // In each head 26 shows as 00 1A, 66 as 00 42 and the total of 476 bytes as 00 00 01 DC; the
    // chunk's offset comes last, 0 and then 238 as 00 00 00 EE.
    const char* animHeads[] = {"00 1A 13 12 06 8D 00 42 00 01 00 00 01 DC 00 00 00 00",
                               "00 1A 13 12 06 8D 00 42 00 01 00 00 01 DC 00 00 00 EE"};
    for (std::size_t k = 0; k < 2; ++k) {
        const Sent& s = sender.sent[k];
        EXPECT_EQ(s.cmd, Cmd::TCmd_TransportAnmiFrame);
        // An 18-byte head plus a full 238-byte chunk gives 256 bytes.
        ASSERT_EQ(s.payload.size(), 18u + 238u);
        EXPECT_EQ(hexText(ByteArray(s.payload.begin(), s.payload.begin() + 18)), animHeads[k]);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.payload.data()) + 18, 238),
                  anim.mid(qsizetype(238 * k), 238));
    }
    // The largest chunks fill a frame's payload to 256 bytes; E7 goes out unstuffed.
    const ByteArray frame = Decode(sender.sent[1].payload, Cmd::TCmd_TransportAnmiFrame,
                                   TProgramSendDirection::TPC2Device, "KM010-0006");
    // Index 12 holds the command byte itself, and the two bytes after it read 01 00, that is 256,
    // the payload's size.
    EXPECT_EQ(frame[12], 0xE7);
    EXPECT_EQ(hexText({frame[13], frame[14]}), "01 00");
}

TEST(UploadFiles, RecordsOfAFile)
{
    TestAppDir app(false);
    const struct
    {
        const char* name;
        int size;
        std::size_t chunk;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"a.bin", 502, FirmwareChunkSize, {251, 251}},
        {"b.BIN", 503, FirmwareChunkSize, {251, 251, 1}},
        {"c.txtbin", 476, AnimationChunkSize, {238, 238}},
        {"d.txtbin", 239, AnimationChunkSize, {238, 1}},
        {"e.bin", 0, FirmwareChunkSize, {}},
        {"f.dat", 100, FirmwareChunkSize, {}}, // neither .bin nor .txtbin: not loaded
    };
    // Each name gets fresh staging; b.BIN shows that the extension matches without regard to case,
    // and e.bin that an empty file yields no records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is of the same kind for every name, so only the extension decides whether
        // and how the file is loaded.
        const QByteArray bytes = TestPackages::animationData(c.size, 3);
        UploadStaging s;
        // The result is not checked here; only the staging is compared.
        LoadRecords(writeTemp(app.path(), c.name, bytes), c.chunk, s);
        ASSERT_EQ(s.UploadRecords.size(), c.lengths.size());
        // The total is the file's size once anything loads, and 0 otherwise, as for e.bin and
        // f.dat.
        EXPECT_EQ(s.UploadTotalSize, c.lengths.empty() ? 0u : std::uint32_t(c.size));
        for (std::size_t k = 0; k < c.lengths.size(); ++k) {
            EXPECT_EQ(s.chunkLength(k), c.lengths[k]);
            // Record k starts k chunks in, so d.txtbin's second record starts at 238 and holds one
            // byte.
            EXPECT_EQ(s.chunkOffset(k), c.chunk * k);
            const auto& a = s.UploadRecords[k].FFArray;
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.data()), qsizetype(c.lengths[k])),
                      bytes.mid(qsizetype(c.chunk * k), qsizetype(c.lengths[k])));
            // Any bytes of a record past its length are zero, so a short last record is padded
            // with zeros.
            EXPECT_TRUE(std::all_of(a.begin() + qsizetype(c.lengths[k]), a.end(),
                                    [](std::uint8_t b) { return b == 0; }));
        }
    }
}

TEST(UploadFiles, FirmwareVersionsAndTheImageOfAModel)
{
    const struct
    {
        QByteArray image;
        double version;
    } cases[] = {
        {TestPackages::firmwareImage(8, {0x00, 0x00, 0x01, 0x05}), 1.5},
        {TestPackages::firmwareImage(503, {0x00, 0x00, 0x02, 0x00}), 2.0},
        {TestPackages::firmwareImage(503, {0x00, 0x00, 0x01, 0x0A}), 1.1}, // "000001.10"
        {TestPackages::firmwareImage(503, {0x00, 0x01, 0x02, 0x03}), 102.3},
        {TestPackages::firmwareImage(7, {0x00, 0x00, 0x01, 0x05}), 0},   // too short
        {TestPackages::firmwareImage(503, {0x00, 0x0A, 0x01, 0x05}), 0}, // a hex letter
        {TestPackages::firmwareImage(503, {0xFF, 0xFF, 0xFF, 0xFF}), 0},
    };
    // As the cases show, the first three version bytes read as hex text give the whole part: 00 01
    // 02 gives 102, and any letter, as in 0A or FF, gives 0. The last byte gives the fraction in
    // decimal, so 05 gives .5 and 0A gives .10, which is 1.1. A 7-byte image is too short to hold
    // them. The failure message prints bytes 4 to 7.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FirmwareVersion(c.image), c.version) << c.image.mid(4, 4).toHex().data();

    TestAppDir app(false);
    const QString pkg = app.path("pkg");
    // BIN holds two QV0 images, a text file, a KM0 image and a directory whose name ends in .bin.
    writeTemp(pkg + "/BIN", "b_QV0.bin", TestPackages::firmwareImage(300, {0, 0, 3, 0}));
    writeTemp(pkg + "/BIN", "a_QV0.txt", "not an image");
    writeTemp(pkg + "/BIN", "c_QV0.bin", TestPackages::firmwareImage(300, {0, 0, 4, 0}));
    writeTemp(pkg + "/BIN", "KM0.bin", TestPackages::firmwareImage(6, {0, 0, 5, 0}));
    QDir().mkpath(pkg + "/BIN/QV0_folder.bin");
    // The text file and the directory are passed over, and b_QV0.bin is chosen ahead of c_QV0.bin.
    EXPECT_EQ(QFileInfo(FindFirmwareImage(pkg, "QV0")).fileName(), "b_QV0.bin");
    UploadStaging s;
    // Loading returns the chosen image's version, 3.0, and stages its 300 bytes as two records of
    // 251 and 49.
    EXPECT_DOUBLE_EQ(LoadFirmware(pkg, "QV0", s), 3.0);
    EXPECT_EQ(s.UploadRecords.size(), 2u);
    // A failed load empties the staging, so QV0's records are not left behind.
    EXPECT_DOUBLE_EQ(LoadFirmware(pkg, "KM0", s), 0); // shorter than 8 bytes
    EXPECT_TRUE(s.UploadRecords.empty());
    EXPECT_DOUBLE_EQ(LoadFirmware(pkg, "AB1", s), 0);
    // An empty model prefix matches no image, though every name contains it.
    EXPECT_TRUE(FindFirmwareImage(pkg, "").isEmpty());
}

TEST(UploadFiles, VersionsComparedAsNumbersReadTheSameWay)
{
    // The current version text takes its shortest form, with the given separator in place of the
    // point.
    EXPECT_EQ(CurrentVersionText(1.5, '.'), "1.5");
    EXPECT_EQ(CurrentVersionText(1.1, ','), "1,1");
    EXPECT_EQ(CurrentVersionText(100000, '.'), "100000");
    EXPECT_EQ(CurrentVersionText(0, '.'), "0");
    // The new version text has three decimals, here 1.500 and 2,000.
    EXPECT_EQ(NewVersionText(1.5, '.'), "1.500");
    EXPECT_EQ(NewVersionText(2, ','), "2,000");
    const struct
    {
        const char* current;
        const char* next;
        QChar separator;
        bool upgrade;
    } cases[] = {
        {"1.5", "1.050", '.', false}, // lower, though "1050" reads higher than "15"
        {"1.5", "2.000", '.', true},
        {"1.5", "1.500", '.', true}, // the same version goes
                                     // again
        {"1,5", "1,050", ',', false},
        {"1,5", "2,000", ',', true},
        {"0", "1.000", '.', true},
        {"10203.4", "10203.400", '.', true},
        {"", "2.000", '.', false},
        {"1.5", "", '.', false},
    };
    // Both texts are read as numbers with the separator, so 1.050 is 1.05 and falls below 1.5; an
    // empty text on either side refuses the upgrade.
    for (const auto& c : cases)
        EXPECT_EQ(NewVersionNotLower(c.current, c.next, c.separator), c.upgrade)
            << c.current << " " << c.next;
}

// The upload over a recording sender, on the standard package in a copy of the shipped data.
class UploadOrder : public ::testing::Test
{
protected:
    // Each test gets its own unpacked standard package; progress and waits are recorded rather
    // than shown or slept.
    void SetUp() override
    {
        folder = unpackStandard(app.path());
        pacing.progress = [this](int p) { progress.push_back(p); };
        pacing.wait = [this](int ms) { waits.push_back(ms); };
    }
    // Every upload here uses the point as separator, matching the rows' version texts.
    Upgrade::Outcome upload(const std::vector<Upgrade::Row>& rows)
    {
        return Upgrade::UploadUpgrade(sender, rows, folder, '.', pacing);
    }
    // Reads a language's Animation.txt from the app folder, decodes it and returns the 1-based
    // line, or an empty string past the end.
    QString catalogueLine(const QString& language, int line)
    {
        return IniFile::decode(readAll(app.path("language/" + language + "/Animation.txt")))
            .split('\n')
            .value(line - 1);
    }

    TestAppDir app;
    QString folder;
    RecordingSender sender;
    Upgrade::Pacing pacing;
    std::vector<int> progress;
    std::vector<int> waits;
};

TEST_F(UploadOrder, TwoModelsEachWithItsImageAndItsAnimations)
{
    const Upgrade::Outcome out = upload({{true, QV, "1.5", "2.000"}, {true, KM, "1.1", "2.000"}});
    EXPECT_EQ(out.result, Upgrade::Result::Complete);
    EXPECT_EQ(out.upgraded, 2);
    EXPECT_TRUE(out.notes.isEmpty()) << out.notes.join('\n').toStdString();
    // 503 bytes: three chunks; then the switch, the end, each animation in two chunks, the end.
    EXPECT_EQ(sender.trace(), bothRowsUpgraded(3));
    // One FirmwareSwitchMs wait after each model's switch, and a single FinishMs at the very end.
    EXPECT_EQ(waits, (std::vector<int>{Upgrade::FirmwareSwitchMs, Upgrade::FirmwareSwitchMs,
                                       Upgrade::FinishMs}));
    // h = 25: each row's chunks fill its first quarter of a half.
    EXPECT_EQ(progress, (std::vector<int>{0, 8, 16, 25, 58, 66, 75}));
    // The animation chunks carry the folder's number and its model's settings.
    const ByteArray& kmSecond = sender.sent[sender.sent.size() - 3].payload;
    EXPECT_EQ(hexText(ByteArray(kmSecond.begin(), kmSecond.begin() + 10)),
              "00 1B 13 12 06 8D 00 43 00 02"); // 27, StaticFrame 67, MirrorID 2
    // QV's third firmware chunk is its 5-byte head plus the single remaining byte.
    EXPECT_EQ(sender.sent[2].payload.size(), 5u + 1u);
    // Both animations' catalogue lines, 19 and 20, are written in every language the options list.
    for (const QString& l : TIniOptionsUpAnmi::languages()) {
        EXPECT_EQ(catalogueLine(l, 19), TestPackages::catalogueLine(26, l));
        EXPECT_EQ(catalogueLine(l, 20), TestPackages::catalogueLine(27, l));
    }
    // The clip for 27 is installed because KM has data for it.
    EXPECT_TRUE(QFileInfo::exists(app.path("videos/Animation/White/27.gif")));
}

TEST_F(UploadOrder, RowsThatAreSkipped)
{
    const struct
    {
        const char* what;
        Upgrade::Row row;
    } cases[] = {
        {"a newer cross", {true, QV, "2.5", "2.000"}},
        {"unticked", {false, QV, "1.5", "2.000"}},
        {"not asked", {true, QV, "", "2.000"}},
        {"no image for its model", {true, "AB123-0042", "1.5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared across the cases, so progress and waits start over for each; the
        // sender is never cleared, so its emptiness holds across all four.
        progress.clear();
        waits.clear();
        const Upgrade::Outcome out = upload({c.row});
        // One row: h = 50, and the skipped row sets the bar to 100; without a ticked row
        // nothing more happens.
        EXPECT_EQ(progress, c.row.ticked ? (std::vector<int>{0, 100}) : std::vector<int>{0});
        EXPECT_TRUE(sender.sent.empty());
        // A ticked row that is skipped reports Latest; with no ticked row the result is
        // NothingTicked.
        EXPECT_EQ(out.result,
                  c.row.ticked ? Upgrade::Result::Latest : Upgrade::Result::NothingTicked);
    }
}

TEST_F(UploadOrder, AnAnimationWithoutDataForTheModelInstallsNothing)
{
    const QString line20 = catalogueLine("ENGLISH", 20);
    EXPECT_EQ(upload({{true, QV, "1.5", "2.000"}}).result, Upgrade::Result::Complete);
    for (const Sent& s : sender.sent) {
        if (s.cmd == Cmd::TCmd_TransportAnmiFrame) {
            // Byte 1 of an animation head is the low byte of its number, as in 00 1A above.
            EXPECT_EQ(s.payload[1], 26); // 27 is for the other model only
        }
    }
    EXPECT_EQ(catalogueLine("ENGLISH", 20), line20);
    for (const char* clip : {"Green/27.swf", "Green/27.gif", "White/27.swf", "White/27.gif"})
        EXPECT_FALSE(QFileInfo::exists(app.path("videos/Animation/") + clip)) << clip;
    EXPECT_TRUE(QFileInfo::exists(app.path("videos/Animation/Green/26.gif")));
}

TEST_F(UploadOrder, FailuresEndEverything)
{
    const struct
    {
        const char* what;
        std::function<bool(const Sent&)> acknowledges;
        std::vector<std::string> trace;
        Upgrade::Result result;
    } cases[] = {
        {"the cross stops answering mid-image",
         [](const Sent& s) { return !(s.cmd == Cmd::TCmd_TransportFirmware && s.payload[4] != 0); },
         join({{"QV0:D4"}, repeat("QV0:D4", 3)}), Upgrade::Result::Failed},
        {"the switch is not acknowledged",
         [](const Sent& s) { return s.cmd != Cmd::TCmd_UpgradeFirmware; },
         join({repeat("QV0:D4", 3), {"QV0:D5"}}), Upgrade::Result::Failed},
        {"an animation chunk is not acknowledged",
         [](const Sent& s) { return s.cmd != Cmd::TCmd_TransportAnmiFrame; },
         join({repeat("QV0:D4", 3), {"QV0:D5", "QV0:D7"}, repeat("QV0:E7", 3)}),
         Upgrade::Result::AnimationFailed},
        {"a chunk answered at the third call",
         [n = 0](const Sent& s) mutable {
             // The short-circuit keeps n counting only the chunk whose offset ends in FB, QV's
             // second. Its third call is acknowledged, so QV's image takes five frames. KM's
             // second chunk, with n already at 3, goes through at once.
             return s.cmd != Cmd::TCmd_TransportFirmware || s.payload[4] != 0xFB || ++n >= 3;
         },
         bothRowsUpgraded(5), Upgrade::Result::Complete},
    };
    // In the first case only chunks after the first fail, so QV's second chunk is tried three
    // times and KM is never reached; in the third case the first animation chunk is tried three
    // times and the result is AnimationFailed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sender and waits are shared across the cases, so they start over for each; progress
        // is not checked here.
        sender.sent.clear();
        waits.clear();
        sender.acknowledges = c.acknowledges;
        const Upgrade::Outcome out =
            upload({{true, QV, "1.5", "2.000"}, {true, KM, "1.1", "2.000"}});
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(sender.trace(), c.trace);
        if (c.result != Upgrade::Result::Complete) {
            // A run that did not complete never ends on the FinishMs wait.
            EXPECT_TRUE(waits.empty() || waits.back() != Upgrade::FinishMs);
        }
    }
}

TEST_F(UploadOrder, AnImageGoneSinceItWasShownSendsNothing)
{
    // Removing the package's bin folder after the rows were filled makes the upload fail before
    // any frame, since the image is looked up again at upload time.
    QDir(folder + "/bin").removeRecursively();
    EXPECT_EQ(upload({{true, QV, "1.5", "2.000"}}).result, Upgrade::Result::Failed);
    EXPECT_TRUE(sender.sent.empty());
}

TEST(UpgradeGrid, RowsAreTheEnrolledSlaveSerials)
{
    TestAppDir app(false);
    // The fresh app folder has no slave register yet.
    EXPECT_TRUE(Upgrade::GridSerials().isEmpty()); // nothing enrolled yet
    ASSERT_TRUE(
        RegisterFile::save(CrossRegister::slaveFile(), {{"1", "QV014-0001", "0", "1", "0", "1"},
                                                        {"2", "", "0", "0", "0", "1"},
                                                        {"3"},
                                                        {"4", "KM010-0006", "0", "0", "0", "1"}}));
    // Rows 2 and 3, one with an empty serial and one holding only its number, are left out, and
    // the file's order is kept; a 0 in the fourth field does not drop row 4.
    EXPECT_EQ(Upgrade::GridSerials(), (QStringList{"QV014-0001", "KM010-0006"}));
}

TEST(UpgradeGrid, NewVersionOfEachModelInThePackage)
{
    TestAppDir app(false);
    const QString folder = unpackStandard(app.path());
    // The package version uses the given separator and three decimals; a model without an image,
    // or a missing folder, gives an empty text.
    EXPECT_EQ(Upgrade::PackageVersionText(folder, QV, '.'), "2.000");
    EXPECT_EQ(Upgrade::PackageVersionText(folder, KM, ','), "2,000");
    EXPECT_EQ(Upgrade::PackageVersionText(folder, "AB123-0042", '.'), ""); // no image for it
    EXPECT_EQ(Upgrade::PackageVersionText(app.path("nowhere"), QV, '.'), "");
}

// Against the simulated transmitter: the crosses answer the version query and take the chunks.
class UpgradeOnAir : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        link.setAckTimeout(20); // the bound of a silent cross's wait
        // The upload writes every language's catalogue, so the shipped language files are copied
        // in first.
        copyLanguages(app.path());
        qv = &sim.addCross(QV.toLatin1());
        km = &sim.addCross(KM.toLatin1());
        // KM reports 00 00 01 0A, read as 1.1; QV keeps the simulator's version, which the query
        // reads as 1.5.
        km->version = {0x00, 0x00, 0x01, 0x0A};
    }
    // Returns the serial and command of each frame the simulator took from index from onward, and
    // expects every one of them to have passed its CRC.
    std::vector<std::pair<QByteArray, std::uint8_t>> framesSent(std::size_t from = 0) const
    {
        std::vector<std::pair<QByteArray, std::uint8_t>> out;
        for (std::size_t i = from; i < sim.frames.size(); ++i) {
            EXPECT_TRUE(sim.frames[i].crcOk);
            out.emplace_back(sim.frames[i].serial, sim.frames[i].command);
        }
        return out;
    }
    bool query(std::vector<Upgrade::Row>& rows)
    {
        // The guard makes the query its own send sequence, which the view counts in sendDone.
        SendSequence guard(link);
        LinkSender sender(link);
        return Upgrade::QueryVersions(sender, rows, '.');
    }

    SimTransmitter::Cross* qv = nullptr;
    SimTransmitter::Cross* km = nullptr;
};

TEST_F(UpgradeOnAir, VersionQueryStopsAtTheFirstCrossThatDoesNotAnswer)
{
    std::vector<Upgrade::Row> rows = {{false, "00000-0000", "", ""},
                                      {true, QV, "", ""},
                                      {true, KM, "", ""},
                                      {true, "AB123-0042", "", ""},
                                      {true, "00000-0000", "", ""}};
    // The query succeeds even though one cross never answered.
    EXPECT_TRUE(query(rows));
    EXPECT_EQ(rows[0].current, "");
    EXPECT_EQ(rows[1].current, "1.5");
    EXPECT_EQ(rows[2].current, "1.1"); // 00 00 01 0A
    EXPECT_EQ(rows[3].current, "");
    EXPECT_EQ(rows[4].current, ""); // not asked after the silent cross
    // Each answering cross gets D7, D3, D7; the silent one gets five attempts at D7 and five at
    // D3, and the row after it gets none.
    std::vector<std::pair<QByteArray, std::uint8_t>> expected;
    for (const char* s : {"QV014-0001", "KM010-0006"})
        for (std::uint8_t c : {0xD7, 0xD3, 0xD7})
            expected.emplace_back(s, c);
    for (int i = 0; i < 5; ++i)
        expected.emplace_back("AB123-0042", 0xD7); // its result is not looked at
    for (int i = 0; i < 5; ++i)
        expected.emplace_back("AB123-0042", 0xD3);
    EXPECT_EQ(framesSent(), expected);
    // QV's D3 carries a single zero byte.
    EXPECT_EQ(sim.frames[1].payload, QByteArray(1, '\0'));
    EXPECT_EQ(view.sendDone, 1);
}

TEST_F(UpgradeOnAir, WholeUpgradeOfTwoCrosses)
{
    std::vector<Upgrade::Row> rows = {{true, QV, "", ""}, {true, KM, "", ""}};
    ASSERT_TRUE(query(rows));
    const QString folder = unpackStandard(app.path());
    // New versions are worked out from each model's image in the package, with three decimals.
    for (Upgrade::Row& r : rows)
        r.next = NewVersionText(
            FirmwareVersionOf(FindFirmwareImage(folder, Upgrade::modelPrefix(r.serial))), '.');
    EXPECT_EQ(rows[0].next, "2.000");

    Upgrade::Pacing pacing;
    std::vector<int> waits;
    // Only the wait is set; progress is left unset for this upload.
    pacing.wait = [&](int ms) { waits.push_back(ms); };
    Upgrade::Outcome out;
    {
        SendSequence guard(link);
        LinkSender sender(link);
        out = Upgrade::UploadUpgrade(sender, rows, folder, '.', pacing);
    }
    EXPECT_EQ(out.result, Upgrade::Result::Complete);
    // One sequence for the query and one for the upload.
    EXPECT_EQ(view.sendDone, 2);
    EXPECT_FALSE(view.failed);

    const QByteArray image = TestPackages::firmwareImage(503, {0, 0, 2, 0});
    for (SimTransmitter::Cross* c : {qv, km}) {
        // Both crosses end with the same 503-byte image, received in three chunks, and switched to
        // it.
        EXPECT_EQ(c->firmware, image);
        EXPECT_EQ(c->firmwareChunks, 3);
        EXPECT_TRUE(c->switched);
    }
    ASSERT_EQ(qv->animations.size(), 1u);
    ASSERT_EQ(km->animations.size(), 2u);
    const QByteArray qv26 = readAll(folder + "/AnimData/26/QV0/26.txtbin");
    EXPECT_EQ(qv->animations[26].data, qv26);
    // 476 is the size of QV's animation 26, and 66 the static frame sent with it.
    EXPECT_EQ(qv->animations[26].totalSize, 476u);
    EXPECT_EQ(qv->animations[26].staticFrame, 66);
    EXPECT_EQ(km->animations[27].data, readAll(folder + "/AnimData/27/KM0/27.txtbin"));
    EXPECT_EQ(km->animations[27].mirrorId, 2);
    // Each model receives its own data for the same animation number.
    EXPECT_NE(km->animations[26].data, qv26); // each model its own data

    // Asked again, both report the firmware's version.
    ASSERT_TRUE(query(rows));
    // The switched crosses report 2, and the rule lets 2.000 go again.
    EXPECT_EQ(rows[0].current, "2");
    EXPECT_EQ(rows[1].current, "2");
    EXPECT_TRUE(NewVersionNotLower(rows[0].current, rows[0].next, '.'));
}

TEST_F(UpgradeOnAir, ACrossThatStopsAnsweringMidImageGetsNothingMore)
{
    const QString folder = unpackStandard(app.path());
    qv->script = {SimTransmitter::Reply::Ack}; // the first chunk, then silence
    // Once its scripted replies run out, the QV cross stays silent.
    qv->reply = SimTransmitter::Reply::Silence;
    Upgrade::Outcome out;
    {
        SendSequence guard(link);
        LinkSender sender(link);
        // An empty pacing: no progress or wait callbacks are set.
        out = Upgrade::UploadUpgrade(
            sender, {{true, QV, "1.5", "2.000"}, {true, KM, "1.1", "2.000"}}, folder, '.', {});
    }
    EXPECT_EQ(out.result, Upgrade::Result::Failed);
    // The second chunk: three calls of five attempts each, and nothing after it.
    std::vector<std::pair<QByteArray, std::uint8_t>> expected(16, {QV.toLatin1(), 0xD4});
    EXPECT_EQ(framesSent(), expected);
    // The last frame carries offset 251 as 00 00 00 FB, the second chunk.
    EXPECT_EQ(sim.frames.back().payload.mid(1, 4).toHex(), "000000fb");
    // KM is never reached and QV never switches; the only sequence is the upload.
    EXPECT_TRUE(km->firmware.isEmpty());
    EXPECT_FALSE(qv->switched);
    EXPECT_EQ(view.sendDone, 1);
}
