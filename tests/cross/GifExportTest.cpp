// The preview saved as a GIF, read back with giflib and compared with what the cross and the
// clip player show at the same moments.
#include "cross/GifExport.h"
#include "ClipFixture.h"
#include "CrossTestSupport.h"
#include "core/AnimationTables.h"
#include "cross/GifTimeline.h"
#include "cross/TCrossLed.h"
#include "support/GifReadBack.h"
#include "support/TestAppDir.h"
#include <QFile>
#include <QImageReader>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

TCrossProgramData crossEntry(TProgram kind, int style, int speed = 3, int delay = 1)
{
    TCrossProgramData d;
    d.ProgramStyle = kind;
    d.ProramShowStyle = style;
    d.ProgramSpeed = std::uint8_t(speed);
    d.ProgramDelay = std::uint8_t(delay);
    d.ProgramFontSize = mbmid;
    d.ProgramName = kind == TText1 ? QStringLiteral("Text.0") : QStringLiteral("Time");
    d.ProgramContent = kind == TText1 ? QStringLiteral("OPEN") : QStringLiteral("Time");
    return d;
}

TCrossProgramData animation(const QString& position, int speed = 3, int delay = 1)
{
    TCrossProgramData d;
    d.ProgramStyle = TAnimation;
    d.ProgramName = position;
    d.ProgramContent = QStringLiteral("Heart");
    d.ProgramSpeed = std::uint8_t(speed);
    d.ProgramDelay = std::uint8_t(delay);
    d.ProgramReversed = true; // green clips
    return d;
}

// The cross square of a frame (plain background), brought back to one pixel per pixel.
QImage square(const ShownFrame& f, int scale)
{
    QImage out(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            out.setPixel(x, y, f.picture.pixel(x * scale, y * scale));
    return out;
}

QImage fromCanvas(const PixelCanvas& c)
{
    QImage out(c.side, c.side, QImage::Format_RGB32);
    for (int y = 0; y < c.side; ++y)
        for (int x = 0; x < c.side; ++x) {
            const TColor t = c.at(x, y);
            out.setPixel(x, y, qRgb(colorRed(t), colorGreen(t), colorBlue(t)));
        }
    return out;
}

// The dark square with the preview's white corner panels.
QImage darkSquare()
{
    QImage out(96, 96, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            if ((x < 32 || x >= 64) && (y < 32 || y >= 64))
                out.setPixel(x, y, qRgb(255, 255, 255));
    return out;
}

class GifExportTest : public ::testing::Test
{
protected:
    TestAppDir app{false};
    FakeClock clock;
    QString out;

    void SetUp() override
    {
        setAppClock(&clock);
        setLocaleSeparators(LocaleSeparators{});
        ASSERT_TRUE(writeClipStore(app.path(), {12}));
        AnimationNumbers = {12, 13}; // clip 13 is missing from the store
        out = app.path(QStringLiteral("program.gif"));
    }

    GifExportResult exportNow(const std::vector<TCrossProgramData>& entries,
                              GifExportSettings settings = {})
    {
        return exportGif(GifExportJob::capture(entries, settings), out);
    }
};

} // namespace

// At chosen moments the GIF shows the band the cross shows at the same moment of its entry,
// dot for dot, at each scale.
TEST_F(GifExportTest, ATimeEntryMatchesTheCrossAtTheSameMoments)
{
    const TCrossProgramData time = crossEntry(TTime, 3, 1); // scrolls in, holds, scrolls out
    for (int scale : {2, 3, 4}) {
        SCOPED_TRACE(scale);
        const GifExportResult r = exportNow({time}, {scale, false});
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const ReadBackGif gif = readBackGif(out);
        ASSERT_TRUE(gif.ok);
        EXPECT_TRUE(gif.gif89);
        EXPECT_EQ(gif.loopCount, 0);
        EXPECT_EQ(QSize(gif.width, gif.height), QSize(96 * scale, 96 * scale));
        EXPECT_EQ(int(gif.frames.size()), r.frames);
        EXPECT_EQ(QFile::permissions(out), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ReadGroup |
                                               QFile::ReadOther);

        // The same entry on a cross of its own, stepped on its timer from the same moment.
        FakeClock own;
        own.current = clock.current;
        PixelCanvas canvas;
        CrossEngine cross(&canvas);
        cross.setClock(&own);
        cross.setSeparators(LocaleSeparators{});
        ApplyCrossDesignValues(cross);
        bool ended = false;
        cross.onReceiveState = [&] { ended = true; };
        ProgramSequencer::playOnCross(
            cross, ProgramSequencer(ProgramSequencer::fromCopy({time}, AnimationNumbers))
                       .entryFor(0, time)
                       .cross);
        const int step = cross.timerInterval();
        ASSERT_GE(step, GifTimeline::ShortestFrameMs); // no frame lengthened: one time for both
        int compared = 0;
        for (int k = 0; !ended; ++k) {
            // Half a step after step k, clear of rounding to centiseconds.
            const int moment = k * step + step / 2;
            const ShownFrame* f = gif.at(moment);
            ASSERT_NE(f, nullptr) << moment;
            ASSERT_EQ(square(*f, scale), fromCanvas(canvas)) << "at " << moment << " ms";
            ++compared;
            own.advance(std::uint32_t(step));
            cross.SteptimeTimer();
        }
        EXPECT_GT(compared, 10);
        EXPECT_EQ(r.playMs, own.ticks);
        EXPECT_NEAR(gif.totalCs() * 10, int(own.ticks), 5);
    }
}

// A hold is one long frame, not a frame per step; and a program plays once, in list order.
TEST_F(GifExportTest, AHoldIsOneLongFrame)
{
    const GifExportResult r = exportNow({crossEntry(TTime, 1, 3, 2)}); // static, 6 s
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const ReadBackGif gif = readBackGif(out);
    ASSERT_TRUE(gif.ok);
    int longest = 0;
    for (const ShownFrame& f : gif.frames)
        longest = std::max(longest, f.delayCs);
    EXPECT_GE(longest, 590); // after the first step
    EXPECT_LE(gif.frames.size(), 3u);
    EXPECT_NEAR(gif.totalCs() * 10, r.playMs, 5);
}

// An animation entry shows its clip's frames over and over for its clip time, each at the
// clip's delay scaled by the entry's speed; a missing clip shows the dark square for its time.
TEST_F(GifExportTest, ClipsPlayForTheirClipTime)
{
    const GifExportResult r = exportNow({animation(QStringLiteral("1"), 3, 1),   // clip 12, 2 s
                                         animation(QStringLiteral("2"), 3, 2)}); // 13: missing, 6 s
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.playMs, 2000 + 6000);
    const ReadBackGif gif = readBackGif(out);
    ASSERT_TRUE(gif.ok);

    // The clip as the reader decodes it: 4 frames of 8 cs, at speed 3 (153 %): 52 ms each.
    QImageReader reader(app.path(QStringLiteral("videos/Animation/Green/12.gif")));
    std::vector<QImage> clip;
    for (QImage f = reader.read(); !f.isNull(); f = reader.read()) {
        QImage sq = darkSquare();
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if (!((x < 32 || x >= 64) && (y < 32 || y >= 64)))
                    sq.setPixel(x, y, f.pixel(x, y));
        clip.push_back(sq);
    }
    ASSERT_EQ(clip.size(), 4u);
    for (int ms = 26, k = 0; ms < 2000; ms += 52, ++k) {
        const ShownFrame* f = gif.at(ms);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(square(*f, 2), clip[std::size_t(k % 4)]) << "at " << ms << " ms";
    }
    // Then the dark square, one frame for the whole clip time.
    const ShownFrame& last = gif.frames.back();
    EXPECT_EQ(square(last, 2), darkSquare());
    EXPECT_EQ(last.delayCs, 600);
    EXPECT_EQ(gif.totalCs(), 800);
}

// The export runs beside the crosses on screen: a cross playing a per-character style goes on
// exactly as it would have without the export, on the process clock, untouched.
TEST_F(GifExportTest, TheCrossOnScreenIsLeftAlone)
{
    const auto play = [&](bool withExport) {
        clock.ticks = 1000;
        TCrossLed cross;
        ApplyCrossDesignValues(cross);
        ProgramSequencer::playOnCross(cross.engine(),
                                      crossPreviewOf(crossEntry(TTime, 13, 3), false));
        std::vector<QImage> seen;
        for (int i = 0; i < 40; ++i) {
            if (withExport && i == 20) {
                const std::uint32_t before = clock.ticks;
                const GifExportResult r =
                    exportNow({crossEntry(TTime, 14, 1), crossEntry(TTem, 13, 5)});
                EXPECT_TRUE(r.ok) << r.error.toStdString();
                EXPECT_EQ(clock.ticks, before);
            }
            clock.advance(std::uint32_t(cross.stepTimer()->interval()));
            QMetaObject::invokeMethod(cross.stepTimer(), "timeout");
            seen.push_back(cross.canvasImage().copy());
        }
        return seen;
    };
    EXPECT_EQ(play(true), play(false));
}

// Nothing is left half-written: a cancel or a failure keeps an earlier file as it was, and
// the failure names the file.
TEST_F(GifExportTest, ACancelOrAFailureKeepsTheEarlierFile)
{
    app.write(QStringLiteral("program.gif"), "earlier");
    const GifExportJob job = GifExportJob::capture({crossEntry(TTime, 3, 3)}, {});
    const GifExportResult cancelled =
        exportGif(job, out, [](int, int) { return false; }); // cancelled at the first entry
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");

    const QString nowhere = app.path(QStringLiteral("missing/folder/program.gif"));
    const GifExportResult failed = exportGif(job, nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(nowhere)) << failed.error.toStdString();

    const GifExportResult empty = exportGif(GifExportJob::capture({}, {}), out);
    EXPECT_FALSE(empty.ok);
}

// On the scene, the picture is the preview window's, the cross at its place; the scene's
// many colours share the palette while the cross keeps its exact lime and black.
TEST_F(GifExportTest, OnTheSceneTheCrossKeepsItsColours)
{
    QImage scene(708, 561, QImage::Format_RGB32);
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            scene.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 251));
    GifExportJob job = GifExportJob::capture({crossEntry(TTime, 1, 3, 1)}, {2, true});
    job.scene = scene;
    const GifExportResult r = exportGif(job, out);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const ReadBackGif gif = readBackGif(out);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(QSize(gif.width, gif.height), QSize(1440, 794));
    const ShownFrame& held = gif.frames.back();
    QImage cross = held.picture.copy(QRect(312 * 2, 228 * 2, 192, 192));
    std::set<QRgb> colours;
    for (int y = 0; y < cross.height(); ++y)
        for (int x = 0; x < cross.width(); ++x)
            colours.insert(cross.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(colours, (std::set<QRgb>{0x000000, 0x00FF00, 0xFFFFFF}));
    // The scene around it, quantised: close to the picture, not the same.
    const QRgb was = scene.pixel(100 - (720 - 708) / 2, 100 + (561 - 397) / 2);
    const QRgb now = held.picture.pixel(200, 200);
    EXPECT_LE(std::abs(qRed(was) - qRed(now)) + std::abs(qGreen(was) - qGreen(now)) +
                  std::abs(qBlue(was) - qBlue(now)),
              60);
}

TEST(GifTimelineTest, CentisecondsFromTheStart)
{
    struct Case
    {
        std::vector<std::uint32_t> ms;
        std::vector<int> cs;
    };
    const Case cases[] = {
        {{52, 52, 52, 52}, {5, 5, 6, 5}},  // rounded from the start: no drift
        {{5, 5, 5}, {2, 2, 2}},            // faster than 20 ms: 20 ms each
        {{0, 100}, {0, 10}},               // never shown: left out
        {{2000, 33, 2000}, {200, 3, 200}}, // a hold, a step, a hold
        {{15, 26}, {2, 3}},                // 20 + 26 = 46 ms
    };
    for (const Case& c : cases) {
        GifTimeline t;
        std::vector<int> got;
        for (std::uint32_t ms : c.ms)
            got.push_back(t.delayCs(ms));
        EXPECT_EQ(got, c.cs);
    }
}
