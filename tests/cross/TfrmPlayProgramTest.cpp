// The preview window over a program list of the test's own, on a fake clock: the timers are
// driven by hand, never waited for.
#include "cross/TfrmPlayProgram.h"
#include "ClipFixture.h"
#include "core/ProgramList.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "support/TestAppDir.h"
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TCrossProgramData timeEntry(int delay = 1)
{
    TCrossProgramData d;
    d.ProgramStyle = TTime;
    d.ProgramName = d.ProgramContent = QStringLiteral("Time");
    d.ProgramFontSize = mbmid;
    d.ProramShowStyle = 1;
    d.ProgramSpeed = 3;
    d.ProgramDelay = std::uint8_t(delay);
    return d;
}

TCrossProgramData textEntry(const QString& text)
{
    TCrossProgramData d = timeEntry();
    d.ProgramStyle = TText1;
    d.ProgramName = QStringLiteral("Text.1");
    d.ProgramContent = text;
    d.ProgramFontSize = mbsmall;
    return d;
}

TCrossProgramData animationEntry(const QString& position, int delay = 1)
{
    TCrossProgramData d;
    d.ProgramStyle = TAnimation;
    d.ProgramName = position;
    d.ProgramContent = QStringLiteral("Heart");
    d.ProgramSpeed = 3;
    d.ProgramDelay = std::uint8_t(delay);
    d.ProgramReversed = true;
    return d;
}

class PreviewWindow : public ::testing::Test
{
protected:
    TestAppDir app{false};
    FakeClock clock;
    ProgramList list;
    TfrmPlayProgram w;
    int closedByClick = 0;

    void SetUp() override
    {
        setAppClock(&clock);
        setLocaleSeparators(LocaleSeparators{});
        ASSERT_TRUE(writeClipStore(app.path(), {12}));
        AnimationNumbers = {12, 13}; // clip 13 is missing from the store
        w.setProgramList(&list);
        w.closedByClick = [this] { ++closedByClick; };
    }
    void add(const TCrossProgramData& d) { list.OpenData_AddToList(d); }
    // Shown, and its first entry started by Timer1.
    void showAndStart()
    {
        w.show();
        ASSERT_TRUE(w.Timer1->isActive());
        QMetaObject::invokeMethod(w.Timer1, "timeout");
    }
    // One tick of the clip timer, a second after the last.
    void animTick()
    {
        clock.advance(1000);
        ASSERT_TRUE(w.AnimTimer->isActive());
        QMetaObject::invokeMethod(w.AnimTimer, "timeout");
    }
    void crossEnds() { emit w.crsld1->OnReceiveState(w.crsld1, true); }
};

} // namespace

TEST_F(PreviewWindow, LayoutOfTheWindow)
{
    EXPECT_EQ(w.objectName(), "frmPlayProgram");
    EXPECT_EQ(w.size(), QSize(720, 552));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.Image1->geometry(), QRect(0, 0, 720, 397));
    EXPECT_TRUE(w.Bevel1->isHidden());
    EXPECT_EQ(w.Timer1->interval(), 10);
    EXPECT_EQ(w.AnimTimer->interval(), 1000);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.AnimTimer->isActive());
    // The cross and the clip at the panel's origin, the clip above the cross, the white corner
    // panels above both.
    EXPECT_EQ(w.crsld1->parentWidget(), w.Panel1);
    EXPECT_EQ(w.crsld1->geometry(), QRect(0, 0, 96, 96));
    EXPECT_EQ(w.imgGif->geometry(), QRect(0, 0, 96, 96));
    const QObjectList order = w.Panel1->children();
    EXPECT_GT(order.indexOf(w.imgGif), order.indexOf(w.crsld1));
    const QFrame* corners[] = {w.Panel2, w.Panel3, w.Panel4, w.Panel5};
    const QPoint at[] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i]->geometry(), QRect(at[i], QSize(32, 32)));
        EXPECT_EQ(corners[i]->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_GT(order.indexOf(corners[i]), order.indexOf(w.imgGif));
    }
    EXPECT_EQ(w.crsld1->ModeWidth(), 8);
    EXPECT_EQ(w.crsld1->ProgramName(), "None");
    EXPECT_TRUE(w.crsld1->Stop());

    add(timeEntry());
    showAndStart();
    EXPECT_EQ(w.Panel1->pos(), QPoint(312, 228));
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.ProgramIndex(), 0);
}

TEST_F(PreviewWindow, OneTimeEntryLoops)
{
    add(timeEntry());
    showAndStart();
    EXPECT_TRUE(w.crsld1->isVisible());
    EXPECT_EQ(w.crsld1->ProgramStyle(), TTime);
    EXPECT_EQ(w.crsld1->ProgramSpeed(), 3);
    EXPECT_EQ(w.crsld1->ProgramDelay(), 1);
    EXPECT_TRUE(w.crsld1->stepTimer()->isActive());
    EXPECT_FALSE(w.AnimTimer->isActive());
    for (int i = 0; i < 3; ++i) {
        clock.advance(2052);
        crossEnds(); // the cross restarted by its own event
        EXPECT_EQ(w.ProgramIndex(), 0);
        EXPECT_TRUE(w.crsld1->stepTimer()->isActive());
        EXPECT_EQ(w.sequencer().current().started, clock.ticks);
    }
}

TEST_F(PreviewWindow, AnimationAdvancesOnTheClipTimerByItsDelayLevel)
{
    for (const auto& [level, ticks] : {std::pair{1, 2}, std::pair{5, 18}}) {
        list.ClearProgramList();
        add(animationEntry("1", level));
        add(timeEntry());
        showAndStart();
        EXPECT_TRUE(w.crsld1->isHidden());
        EXPECT_TRUE(w.crsld1->Stop());
        ASSERT_TRUE(w.imgGif->hasPicture());
        EXPECT_TRUE(w.imgGif->isVisible());
        EXPECT_EQ(w.imgGif->fileName(), app.path("videos/Animation/Green/12.gif"));
        EXPECT_EQ(w.imgGif->speedPercent(), 153);
        for (int t = 1; t < ticks; ++t)
            animTick();
        EXPECT_EQ(w.ProgramIndex(), 0) << level;
        animTick();
        EXPECT_EQ(w.ProgramIndex(), 1) << level;
        w.hide();
    }
}

TEST_F(PreviewWindow, TheClipIsHiddenUnderAFollowingTimeEntry)
{
    add(animationEntry("1"));
    add(timeEntry());
    showAndStart();
    ASSERT_TRUE(w.imgGif->isVisible());
    animTick();
    animTick();
    ASSERT_EQ(w.ProgramIndex(), 1);
    // The old clip would cover the cross: it is gone, and the cross plays the time.
    EXPECT_TRUE(w.imgGif->isHidden());
    EXPECT_FALSE(w.imgGif->hasPicture());
    EXPECT_TRUE(w.crsld1->isVisible());
    EXPECT_EQ(w.crsld1->ProgramStyle(), TTime);
    EXPECT_TRUE(w.crsld1->stepTimer()->isActive());
    EXPECT_FALSE(w.AnimTimer->isActive());
    // What shows in the band is the cross's time, not the clip's last frame.
    const QImage shown = w.Panel1->grab().toImage();
    const QImage band = w.crsld1->canvasImage();
    int lit = 0;
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            ASSERT_EQ(shown.pixel(x, y), band.pixel(x, y)) << x << "," << y;
            lit += band.pixel(x, y) == qRgb(0, 255, 0);
        }
    EXPECT_GT(lit, 100);
    // And back to the clip after the time.
    clock.advance(2052);
    crossEnds();
    EXPECT_EQ(w.ProgramIndex(), 0);
    EXPECT_TRUE(w.imgGif->isVisible());
    EXPECT_TRUE(w.crsld1->isHidden());
}

TEST_F(PreviewWindow, AMissingClipShowsAnEmptyClipAreaForItsClipTime)
{
    add(animationEntry("2", 2)); // clip 13: not in the store; 6 s
    add(animationEntry("7", 1)); // no such position in the tables; 2 s
    add(timeEntry());
    showAndStart();
    EXPECT_FALSE(w.imgGif->hasPicture());
    EXPECT_TRUE(w.imgGif->isHidden()); // hidden since the window showed: it stays so
    EXPECT_TRUE(w.crsld1->isHidden());
    EXPECT_TRUE(w.AnimTimer->isActive());
    // The cross's square stays dark, an unlit sign, with the white corners around it.
    const QImage area = w.Panel1->grab().toImage();
    EXPECT_EQ(area.pixel(48, 48), qRgb(0, 0, 0));
    EXPECT_EQ(area.pixel(5, 5), qRgb(255, 255, 255));
    for (int t = 0; t < 6; ++t)
        animTick();
    EXPECT_EQ(w.ProgramIndex(), 1);
    EXPECT_FALSE(w.imgGif->hasPicture());
    animTick();
    animTick();
    EXPECT_EQ(w.ProgramIndex(), 2);
    EXPECT_TRUE(w.crsld1->isVisible());
}

TEST_F(PreviewWindow, ClickOnThePictureClosesAClickOnTheCrossDoesNothing)
{
    add(timeEntry());
    showAndStart();
    QTest::mouseClick(w.crsld1, Qt::LeftButton, {}, QPoint(48, 48));
    QTest::mouseClick(w.Panel2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.imgGif, Qt::RightButton, {}, QPoint(48, 48));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(closedByClick, 0);
    EXPECT_TRUE(w.crsld1->stepTimer()->isActive());

    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closedByClick, 1);

    // The bare window below the picture, any button; Escape as well.
    for (int way = 0; way < 3; ++way) {
        showAndStart();
        if (way == 0)
            QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(360, 500));
        else if (way == 1)
            QTest::mouseClick(w.lblHint, Qt::LeftButton, {}, QPoint(10, 10));
        else
            QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << way;
        EXPECT_EQ(closedByClick, 2 + way);
    }
}

TEST_F(PreviewWindow, TheHiddenPreviewIsStopped)
{
    add(timeEntry());
    add(animationEntry("1"));
    showAndStart();
    clock.advance(2052);
    crossEnds();
    ASSERT_TRUE(w.AnimTimer->isActive());
    ASSERT_TRUE(w.imgGif->hasPicture());
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    ASSERT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.AnimTimer->isActive());
    EXPECT_FALSE(w.crsld1->stepTimer()->isActive());
    EXPECT_FALSE(w.imgGif->hasPicture());
    EXPECT_FALSE(w.sequencer().playing());

    // Nothing moves it on any more: neither a late event of the cross nor the clip time.
    crossEnds();
    clock.advance(60000);
    QMetaObject::invokeMethod(w.AnimTimer, "timeout");
    EXPECT_EQ(w.ProgramIndex(), 1);
    EXPECT_FALSE(w.crsld1->stepTimer()->isActive());

    // Shown again, it starts over at the first entry.
    showAndStart();
    EXPECT_EQ(w.ProgramIndex(), 0);
    EXPECT_TRUE(w.crsld1->stepTimer()->isActive());
}

TEST_F(PreviewWindow, AnEntryDeletedWhileItPlays)
{
    add(timeEntry());
    add(textEntry("OPEN 24/7"));
    add(animationEntry("1"));
    showAndStart();
    clock.advance(2052);
    crossEnds();
    ASSERT_EQ(w.ProgramIndex(), 1);
    EXPECT_EQ(w.crsld1->ProgramContent(), "OPEN 24/7");

    // The user deletes the text and then everything before it: the preview plays on from its
    // own copy, and moves on through the list as it is now.
    list.select(1);
    ASSERT_TRUE(list.deleteSelected());
    list.select(0);
    ASSERT_TRUE(list.deleteSelected());
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(w.sequencer().current().data.ProgramContent, "OPEN 24/7");
    EXPECT_TRUE(w.crsld1->stepTimer()->isActive());
    clock.advance(2052);
    crossEnds();
    EXPECT_EQ(w.ProgramIndex(), 0);
    EXPECT_EQ(w.sequencer().current().data.ProgramStyle, TAnimation);
    EXPECT_TRUE(w.imgGif->hasPicture());

    // The list emptied while a clip plays: at its end the sign goes dark and stays so.
    list.ClearProgramList();
    animTick();
    animTick();
    EXPECT_FALSE(w.sequencer().playing());
    EXPECT_FALSE(w.AnimTimer->isActive());
    EXPECT_FALSE(w.imgGif->hasPicture());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PreviewWindow, AnEntryThatCanNeverEndMovesOnAfterItsHoldTime)
{
    TCrossProgramData odd = textEntry("ODD");
    odd.ProramShowStyle = 9; // a style texts do not have: the cross starts nothing
    odd.ProgramDelay = 0;    // from a file made elsewhere: counts as level 1
    add(odd);
    add(timeEntry());
    showAndStart();
    EXPECT_FALSE(w.crsld1->stepTimer()->isActive());
    EXPECT_TRUE(w.AnimTimer->isActive());
    animTick();
    EXPECT_EQ(w.ProgramIndex(), 0);
    animTick();
    EXPECT_EQ(w.ProgramIndex(), 1);
    EXPECT_FALSE(w.AnimTimer->isActive());
}
