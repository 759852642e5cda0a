#include "cross/TCrossLed.h"
#include "CrossTestSupport.h"
#include "app/TMainFrm.h"
#include "core/Clock.h"
#include "support/TestAppDir.h"
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QRgb Lime = qRgb(0, 255, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// Centre pixel of dot (x, y) of a cross whose top-left is at origin.
QPoint dotCentre(QPoint origin, int x, int y)
{
    return origin + QPoint(4 * x + 2, 4 * y + 1);
}

void showEntry(TCrossLed& c, TProgram kind, int style, int speed, int delay)
{
    c.setStop(true);
    c.setProgramStyle(kind);
    c.setProgramSpeed(std::uint8_t(speed));
    c.setProgramDelay(std::uint8_t(delay));
    c.setMiniCrossVisible(true);
    c.setMiniCrossColor(clLime);
    c.setTextColor(clLime);
    c.setProgramFontSize(mbmid);
    c.setProramShowStyle(style);
    c.setProgramReversed(false);
    c.setStart(true);
}

class CrossWidgetTest : public ::testing::Test
{
protected:
    ProcessStateGuard saved; // made before SetUp changes the clock and the separators
    FakeClock clock;
    void SetUp() override { useFakeClock(clock); }
};

TEST_F(CrossWidgetTest, CreateDefaultsThenDesignValues)
{
    TCrossLed c;
    EXPECT_EQ(c.ModeWidth(), 24);
    EXPECT_EQ(c.size(), QSize(288, 288));
    EXPECT_EQ(c.ProgramName(), "None");
    EXPECT_EQ(c.ProramShowStyle(), -1);
    EXPECT_FALSE(c.Start());
    EXPECT_TRUE(c.Stop());
    EXPECT_FALSE(c.stepTimer()->isActive());
    EXPECT_EQ(c.stepTimer()->interval(), 1000);
    EXPECT_EQ(c.stepTimer()->timerType(), Qt::PreciseTimer);

    // Published properties reach the same setters.
    EXPECT_TRUE(c.setProperty("ModeWidth", QVariant::fromValue<quint16>(8)));
    EXPECT_EQ(c.size(), QSize(96, 96));
    EXPECT_EQ(c.property("ProgramName").toString(), "None");

    ApplyCrossDesignValues(c);
    EXPECT_EQ(c.size(), QSize(96, 96));
    const QImage img = c.grab().toImage();
    EXPECT_EQ(img.pixel(dotCentre({}, 10, 0)), Lime);  // mini cross, top arm
    EXPECT_EQ(img.pixel(dotCentre({}, 10, 23)), Lime); // and bottom arm
    EXPECT_EQ(img.pixel(dotCentre({}, 8, 0)), Black);
    EXPECT_EQ(img.pixel(dotCentre({}, 1, 8)), Black); // empty band
    EXPECT_EQ(img.pixel(5, 5), White);                // corner colour
}

TEST_F(CrossWidgetTest, SpeedZeroNeverStartsTheTimer)
{
    TCrossLed c;
    ApplyCrossDesignValues(c);
    QSignalSpy spy(&c, &TCrossLed::OnReceiveState);
    showEntry(c, TTime, 1, 0, 0); // a hold of 0 would raise the event on the very first step
    EXPECT_FALSE(c.stepTimer()->isActive()); // and only the step timer raises the event
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CrossWidgetTest, HandlerRestartsTheCrossFromInsideTheEvent)
{
    TCrossLed c;
    ApplyCrossDesignValues(c);
    int calls = 0;
    QObject* sender = nullptr;
    QObject::connect(&c, &TCrossLed::OnReceiveState, &c, [&](QObject* s, bool state) {
        ++calls;
        sender = s;
        EXPECT_TRUE(state);
        c.setStop(true);
        c.setStart(true);
    });
    showEntry(c, TTime, 2, 1, 0); // 19 ms steps, no hold
    EXPECT_TRUE(c.stepTimer()->isActive());
    EXPECT_EQ(c.stepTimer()->interval(), 19);
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 2, 2000);
    EXPECT_EQ(sender, &c);
    EXPECT_TRUE(c.stepTimer()->isActive());
    c.setStop(true);
    EXPECT_FALSE(c.stepTimer()->isActive());
}

// The step timer fires now, on the fake clock, without waiting for it.
void fire(TCrossLed& c)
{
    ASSERT_TRUE(c.stepTimer()->isActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(c.stepTimer(), "timeout"));
}

TEST_F(CrossWidgetTest, ALateTickRunsTheStepsOwed)
{
    TCrossLed c;
    ApplyCrossDesignValues(c);
    showEntry(c, TTime, 3, 3, 1); // scroll left: 2 columns every 57 ms
    clock.advance(3 * 57);
    fire(c);
    EXPECT_EQ(c.stepsRun(), 3u);
    EXPECT_EQ(c.engine().flagTextShow(), 6);
    clock.advance(57);
    fire(c);
    EXPECT_EQ(c.stepsRun(), 4u);
    EXPECT_EQ(c.engine().flagTextShow(), 8);
}

TEST_F(CrossWidgetTest, StepsOwedEndWhenTheOwnerRestartsTheCross)
{
    TCrossLed c;
    ApplyCrossDesignValues(c);
    int calls = 0;
    bool restart = true;
    QObject::connect(&c, &TCrossLed::OnReceiveState, &c, [&] {
        ++calls;
        if (restart) {
            c.setStop(true);
            c.setStart(true);
        }
    });
    showEntry(c, TTime, 1, 3, 0); // static without hold: every step tells the owner
    clock.advance(4 * 57);
    fire(c);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.stepsRun(), 1u);
    restart = false; // an owner that lets it run hears of every step owed
    clock.advance(4 * 57);
    fire(c);
    EXPECT_EQ(calls, 5);
}

TEST_F(CrossWidgetTest, MainWindowShowsTheCrossThroughItsCornerMasks)
{
    TestAppDir app;
    TMainFrm w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TCrossLed* cross = w.findChild<TCrossLed*>(QStringLiteral("crsld1"));
    ASSERT_EQ(cross, w.crsld1);
    EXPECT_EQ(cross->parentWidget(), w.Area_A);
    EXPECT_EQ(cross->geometry(), QRect(61, 181, 96, 96));
    EXPECT_EQ(cross->ModeWidth(), 8);
    EXPECT_FALSE(cross->Start());
    // The start-up screen: the empty cross with its mini cross.
    const QImage startup = w.grab().toImage();
    const QPoint origin = cross->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(startup.pixel(dotCentre(origin, 10, 0)), Lime);
    EXPECT_EQ(startup.pixel(dotCentre(origin, 1, 8)), Black);

    // Corners in red on the cross itself, so the grab proves the masks cover them.
    cross->setCornerColor(clRed);
    showEntry(*cross, TTime, 1, 3, 1);
    // Starting clears the mini cross; the first 57 ms step draws it again.
    QTRY_COMPARE_WITH_TIMEOUT(cross->canvasImage().pixel(dotCentre({}, 10, 0)), Lime, 2000);
    const QImage img = w.grab().toImage();
    if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
        img.save(qEnvironmentVariable("ORVANE_GRAB_DIR") + QStringLiteral("/main-cross.png"));

    const QPoint at = cross->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(img.pixel(dotCentre(at, 1, 8)), Lime);  // "0" of 09:05, top row
    EXPECT_EQ(img.pixel(dotCentre(at, 0, 8)), Black); // dark band dot
    EXPECT_EQ(img.pixel(dotCentre(at, 8, 8)), Lime);  // "9"
    EXPECT_EQ(img.pixel(dotCentre(at, 10, 0)), Lime); // mini cross
    EXPECT_EQ(img.pixel(dotCentre(at, 8, 0)), Black);
    EXPECT_EQ(img.pixel(dotCentre(at, 3, 3)), White); // masked corner
    EXPECT_EQ(cross->canvasImage().pixel(dotCentre({}, 3, 3)), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(at + QPoint(95, 95)), White);
}

} // namespace
