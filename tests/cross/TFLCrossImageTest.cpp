#include "cross/TFLCrossImage.h"
#include "ClipFixture.h"
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class ClipPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        green = dir.path() + "/videos/Animation/Green";
        QDir().mkpath(green);
        ASSERT_TRUE(writeClip(green + "/12.gif"));
    }
    QTemporaryDir dir;
    QString green;
};

// The frames shown until the clip has come back to its first frame `rounds` times.
bool waitForRounds(QMovie* movie, int rounds)
{
    QSignalSpy frames(movie, &QMovie::frameChanged);
    int wraps = 0;
    int last = movie->currentFrameNumber();
    while (wraps < rounds) {
        if (frames.isEmpty() && !frames.wait(2000))
            return false;
        const int n = frames.takeFirst().at(0).toInt();
        if (n < last)
            ++wraps;
        last = n;
    }
    return true;
}
} // namespace

TEST_F(ClipPlayer, SwfPathPlaysTheGifAtTheSpeedOfTheTable)
{
    TFLCrossImage player;
    player.show();
    EXPECT_FALSE(player.PlayGif(green + "/12.swf", 3)); // the result means nothing
    ASSERT_TRUE(player.hasPicture());
    EXPECT_EQ(player.fileName(), green + "/12.gif");
    EXPECT_EQ(player.speedPercent(), 153);
    EXPECT_EQ(player.movie()->state(), QMovie::Running);

    // A path that already names the GIF is used as it is.
    player.PlayGif(green + "/12.gif", 7);
    EXPECT_EQ(player.fileName(), green + "/12.gif");
    EXPECT_EQ(player.speedPercent(), 70);
}

TEST_F(ClipPlayer, CapitalSwfIsNotRewritten)
{
    ASSERT_TRUE(QFile::copy(green + "/12.gif", green + "/7.SWF"));
    TFLCrossImage player;
    player.show();
    player.PlayGif(green + "/7.SWF", 5);
    ASSERT_TRUE(player.hasPicture());
    EXPECT_EQ(player.fileName(), green + "/7.SWF");
    EXPECT_EQ(player.speedPercent(), 101);
    player.PlayGif(green + "/12.SWF", 5); // there is no such file: nothing shows
    EXPECT_FALSE(player.hasPicture());
}

TEST_F(ClipPlayer, VisibilityAsGivenAndAnEmptyPictureForAMissingOrDamagedFile)
{
    QFile bad(green + "/13.gif");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a\x60\x00\x60\x00 not really");
    bad.close();

    QWidget window;
    auto* player = new TFLCrossImage(&window);
    player->hide();
    window.show();
    for (const char* clip : {"/14.swf", "/13.swf"}) { // missing, then damaged
        player->PlayGif(green + clip, 3);
        EXPECT_FALSE(player->hasPicture()) << clip;
        EXPECT_TRUE(player->isHidden()) << clip;
    }
    player->PlayGif(green + "/12.swf", 3);
    EXPECT_TRUE(player->hasPicture());
    EXPECT_FALSE(player->isHidden()); // a hidden player shows with its clip

    // Shown, a missing clip leaves it shown and empty.
    player->PlayGif(green + "/14.swf", 3);
    EXPECT_FALSE(player->hasPicture());
    EXPECT_FALSE(player->isHidden());
    EXPECT_TRUE(player->currentImage().isNull());
}

TEST_F(ClipPlayer, LoopsForEverEvenWhenTheFileSaysOnce)
{
    // The same clip without its loop block: a plain player would stop after one round.
    QFile f(green + "/12.gif");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    const qsizetype at = bytes.indexOf("NETSCAPE2.0");
    ASSERT_GT(at, 3);
    bytes.remove(at - 3, 19); // 21 FF 0B "NETSCAPE2.0" 03 01 lo hi 00
    QFile once(green + "/20.gif");
    ASSERT_TRUE(once.open(QIODevice::WriteOnly));
    once.write(bytes);
    once.close();

    TFLCrossImage player;
    player.show();
    player.PlayGif(green + "/20.swf", 1);
    ASSERT_TRUE(player.hasPicture());
    EXPECT_TRUE(waitForRounds(player.movie(), 3));
    EXPECT_EQ(player.movie()->state(), QMovie::Running);
}

TEST_F(ClipPlayer, PaintsTheClipStretchedOrAtItsOwnSize)
{
    // Frame 0 lights the first quarter of the bar (x 0-23, y 32-63 of the clip).
    for (const bool stretch : {false, true}) {
        TFLCrossImage player;
        player.resize(192, 192);
        player.setStretch(stretch);
        QSignalSpy painted(&player, &TFLCrossImage::framePainted);
        player.show();
        player.PlayGif(green + "/12.swf", 7);
        player.movie()->setPaused(true);
        player.movie()->jumpToFrame(0);
        const QImage img = player.grab().toImage();
        const int k = stretch ? 2 : 1;
        EXPECT_EQ(img.pixel(10 * k, 48 * k), qRgb(0, 255, 0)) << stretch;
        EXPECT_EQ(img.pixel(60 * k, 48 * k), qRgb(0, 0, 0)) << stretch;
        EXPECT_GT(painted.size(), 0);
    }
}

TEST_F(ClipPlayer, AHiddenClipPausesAndGoesOnWhenShown)
{
    QWidget window;
    auto* player = new TFLCrossImage(&window);
    window.show();
    player->PlayGif(green + "/12.swf", 3);
    window.hide();
    EXPECT_EQ(player->movie()->state(), QMovie::Paused);
    window.show();
    EXPECT_EQ(player->movie()->state(), QMovie::Running);

    // Started inside a window not shown yet, it waits for that window.
    QWidget later;
    auto* waiting = new TFLCrossImage(&later);
    waiting->PlayGif(green + "/12.swf", 3);
    EXPECT_EQ(waiting->movie()->state(), QMovie::Paused);
    later.show();
    EXPECT_EQ(waiting->movie()->state(), QMovie::Running);
}

TEST_F(ClipPlayer, ClipFilesAreWrittenReadableByEveryone)
{
    // Shipped clips are installed for every user; one left owner-only by an earlier run is
    // written afresh.
    const QString clip = green + "/13.gif";
    ASSERT_TRUE(writeClip(clip));
    ASSERT_TRUE(QFile::setPermissions(clip, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeClip(clip));
    for (const QString& f : {green + "/12.gif", clip})
        EXPECT_TRUE(QFile::permissions(f) & QFile::ReadOther) << f.toStdString();
    TFLCrossImage player;
    player.PlayGif(clip, 3);
    EXPECT_TRUE(player.hasPicture());
}
