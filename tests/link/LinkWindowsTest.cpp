// The progress window and the monitor window driven by the transport.
#include "LinkFixture.h"
#include "core/ContactInfo.h"
#include "link/MonitorLog.h"
#include "link/TfrmDataMonitorWnd.h"
#include "link/TfrmTipsWnd.h"
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

QColor textColour(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

class Windows : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Replaces the RecordingView set by the base fixture, so the real progress window receives
        // every call the link makes.
        link.setProgressView(&tips);
    }
    void TearDown() override
    {
        // The sequence is ended before close(), because after a failure the window refuses to
        // close while OK is disabled.
        endSequence();
        tips.close();
        LinkFixture::TearDown();
    }
    TfrmTipsWnd tips{&link};
};

} // namespace

TEST_F(Windows, ProgressWindowWhileSendingAndAfterSuccess)
{
    EXPECT_EQ(tips.objectName(), "frmTipsWnd");
    EXPECT_EQ(tips.size(), QSize(617, 203));
    EXPECT_TRUE(tips.windowFlags() & Qt::WindowStaysOnTopHint);
    // A 30 ms reply delay keeps the send waiting long enough for the 5 ms timer below to fire
    // during it and record the window's state mid-send.
    sim.cross("00000-0000")->delayMs = 30;
    QString textDuring;
    QColor colourDuring;
    bool okEnabledDuring = true;
    QTimer::singleShot(5, [&] {
        textDuring = tips.Label1->text();
        colourDuring = textColour(tips.Label1);
        okEnabledDuring = tips.Button1->isEnabled();
    });
    EXPECT_TRUE(send(overFrame()));
    EXPECT_TRUE(tips.isVisible());
    EXPECT_EQ(textDuring, "Sending...");
    EXPECT_EQ(colourDuring, QColor(0, 0x80, 0));
    EXPECT_FALSE(okEnabledDuring);
    // After the acknowledgement the bar stands at 100 and the advice panel stays hidden; OK
    // becomes enabled only once the sequence ends.
    EXPECT_EQ(tips.ProgressBar1->value(), 100);
    EXPECT_FALSE(tips.Panel1->isVisible());
    endSequence();
    EXPECT_TRUE(tips.Button1->isEnabled());
    QTest::mouseClick(tips.Button1, Qt::LeftButton);
    EXPECT_FALSE(tips.isVisible());
}

TEST_F(Windows, FiveFailuresShowTheAdviceAndKeepOkDisabledUntilSendDone)
{
    // A 10 ms bound keeps the five unanswered attempts short.
    link.setAckTimeout(10);
    sim.cross("00000-0000")->reply = SimTransmitter::Reply::Silence;
    EXPECT_FALSE(send(overFrame()));
    EXPECT_EQ(tips.ProgressBar1->value(), 100);
    EXPECT_EQ(tips.Label1->text(), "No answer");
    EXPECT_EQ(textColour(tips.Label1), QColor(0xFF, 0, 0));
    // The failure turns the text red and shows the advice panel, yet OK stays disabled while the
    // sequence runs.
    EXPECT_TRUE(tips.Panel1->isVisible());
    EXPECT_FALSE(tips.Button1->isEnabled());

    // Close box, Alt+F4 and OK all go through the same refusal.
    EXPECT_FALSE(tips.close());
    EXPECT_TRUE(tips.isVisible());

    int done = 0;
    QObject::connect(&tips, &TfrmTipsWnd::sendDone, [&] { ++done; });
    endSequence();
    // Ending the sequence emits sendDone exactly once, clears SendBusy and enables OK, after which
    // close() succeeds.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(SendBusy);
    EXPECT_TRUE(tips.Button1->isEnabled());
    EXPECT_TRUE(tips.close());
    EXPECT_FALSE(tips.isVisible());
}

TEST_F(Windows, AdvicePanelFollowsTheLanguageAndCarriesTheSupportAddress)
{
    struct Case
    {
        const char* language;
        QFrame* visible;
    } cases[] = {{"FRANCAIS", tips.pnl1},
                 {"English", tips.pnl2},
                 {"NEDERLANDS", tips.pnl3},
                 {"ITALIANO", tips.pnl4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each round shows the window under a new language, and exactly one of the four advice
        // panels is visible. This is checked with isVisibleTo because Panel1 itself is hidden when
        // no failure occurred.
        app.config.LanguageValue = QString::fromLatin1(c.language);
        tips.show();
        for (QFrame* p : {tips.pnl1, tips.pnl2, tips.pnl3, tips.pnl4})
            EXPECT_EQ(p->isVisibleTo(tips.Panel1), p == c.visible) << p->objectName().toStdString();
        tips.close();
    }
    // Another language leaves the panels as they were (Italian from the last round).
    app.config.LanguageValue = QStringLiteral("DEUTSCH");
    tips.show();
    EXPECT_TRUE(tips.pnl4->isVisibleTo(tips.Panel1));
    EXPECT_FALSE(tips.Panel1->isVisible());
    for (QLabel* l : {tips.lbl1, tips.lbl2, tips.lbl3, tips.lbl4})
        EXPECT_TRUE(l->text().contains("mailto:" + ContactInfo::supportMail))
            << l->objectName().toStdString();
    // Labels are not paired with panels by number: lbl2 sits inside pnl2, but lbl4 sits inside
    // pnl1.
    EXPECT_TRUE(tips.lbl2->parentWidget() == tips.pnl2 && tips.lbl4->parentWidget() == tips.pnl1);
}

TEST_F(Windows, ShowingWhileBusyResetsProgressAndDisablesOk)
{
    tips.ProgressBar1->setValue(60);
    // Showing the window while a sequence runs resets a bar left at 60 to 0 and disables OK.
    SendSequence running(link);
    tips.show();
    EXPECT_EQ(tips.ProgressBar1->value(), 0);
    EXPECT_FALSE(tips.Button1->isEnabled());
}

TEST_F(Windows, MonitorShowsTheTrafficAndKeepsFollowingIt)
{
    TfrmDataMonitorWnd monitor(link.log());
    EXPECT_EQ(monitor.objectName(), "frmDataMonitorWnd");
    EXPECT_EQ(monitor.size(), QSize(542, 282));
    EXPECT_EQ(monitor.RichEdit1->font().pointSize(), 10);
    EXPECT_EQ(monitor.RichEdit1->palette().color(QPalette::Text), QColor(0, 0xFF, 0));
    EXPECT_EQ(monitor.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    ASSERT_TRUE(send(overFrame()));
    monitor.show();
    // Once the monitor is shown it holds both lines of the first send, the send line and the
    // answer.
    EXPECT_EQ(monitor.RichEdit1->document()->blockCount(), 2);
    EXPECT_EQ(monitor.RichEdit1->document()->firstBlock().text(),
              "Send->>>>7E 01 30 30 30 30 30 2D 30 30 30 30 D7 00 00 24 9D 7E ");
    ASSERT_TRUE(send(overFrame()));
    // A send made while the monitor is open adds its two lines, so the monitor keeps following the
    // log; its block limit matches the log's capacity of 100000 lines.
    EXPECT_EQ(monitor.RichEdit1->document()->blockCount(), 4);
    EXPECT_EQ(monitor.RichEdit1->maximumBlockCount(), 100000);
}

TEST_F(Windows, ProgressWindowStaysUsableOverTheModalWindowThatSent)
{
    // Enrolment, brightness, contour and upgrade send from a modal window; the progress window
    // it raises must take clicks all the same, or its OK could never close it.
    QDialog sender;
    bool closedByOk = false;
    // A zero-delay timer with the dialog as context runs once exec() has started its event loop,
    // so the send happens while the dialog is modal.
    QTimer::singleShot(0, &sender, [&] {
        EXPECT_TRUE(send(overFrame()));
        endSequence();
        ASSERT_TRUE(tips.Button1->isEnabled());
        // A transient child of the modal window is not blocked by it.
        EXPECT_EQ(tips.windowHandle()->transientParent(), sender.windowHandle());
        // Through the window, as the window system delivers it (a blocked window drops it).
        const QPoint at = tips.Button1->mapTo(&tips, tips.Button1->rect().center());
        QTest::mouseClick(tips.windowHandle(), Qt::LeftButton, {}, at);
        closedByOk = !tips.isVisible();
        sender.reject();
    });
    // exec() returns after the lambda calls reject().
    sender.exec();
    EXPECT_TRUE(closedByOk);
}
