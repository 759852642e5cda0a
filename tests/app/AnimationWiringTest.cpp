// A new program of animations through the real windows: CREATE A NEW PROGRAM, the animation
// window (modal), the entry's frame and the clip on the main window's cross.
#include "ClipFixture.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "core/SendState.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "editors/FrameAnimation.h"
#include "editors/FrmAnima.h"
#include "support/TestAppDir.h"
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Writes an English animation list of three entries with ids 12, 13 and 14, and a clip store
// holding only clips 12 and 14. It then selects English, replaces cross selection with a stub, and
// shows the main window before any test step runs.
struct AnimationApp
{
    AnimationApp()
    {
        app.write("language/ENGLISH/Animation.txt",
                  "Heart,12,,40,1,1\nPlaceholder,13,,0,0,0\nWave,14,,42,1,0\n");
        writeClipStore(app.path(), {12, 14});
        app.config.LanguageValue = "ENGLISH";
        // The stub sets one target serial and reports the selection as confirmed, so no selection
        // window opens.
        windows.selectCrosses = [] {
            TargetSerialList = "QV014-0001";
            return true;
        };
        main = windows.mainFrm();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    // Runs `inside` once the modal animation window is up, then lets the caller go on.
    void whenTheWindowShows(const std::function<void(TfrmAnimationWnd&)>& inside)
    {
        // The zero timer is queued before the click that opens the modal window, and it runs
        // inside that window's own event loop. whenTheWindowShows must therefore be called before
        // the opening action.
        QTimer::singleShot(0, main, [this, inside] {
            TfrmAnimationWnd& w = *windows.animationWnd();
            shownModal = w.isVisible() && w.isModal();
            inside(w);
            // Rejecting a window that is still open ends its modal loop, so the opening call
            // returns to the test instead of blocking.
            if (w.isVisible())
                w.reject();
        });
    }
    static void tickIn(TfrmAnimationWnd& w, const QString& name)
    {
        // Ticks every item with that text in either list. A name that is in neither list ticks
        // nothing.
        for (QTreeWidget* l : {w.ListView1, w.ListView2})
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(0) == name)
                    l->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }

    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = nullptr;
    bool shownModal = false;
};
} // namespace

TEST(AnimationWiring, TheClipPlayerSitsAtTheCrossUnderTheMasks)
{
    TestAppDir app;
    TMainFrm w;
    ASSERT_TRUE(w.imgGif);
    EXPECT_EQ(w.imgGif->geometry(), QRect(61, 181, 96, 96));
    EXPECT_EQ(w.imgGif->parentWidget(), w.Area_A);
    EXPECT_TRUE(w.imgGif->isHidden());
    const QObjectList children = w.Area_A->children();
    // Children are painted in order, so each mask must come after imgGif to be drawn above it.
    for (QFrame* mask : w.cornerMasks)
        EXPECT_GT(children.indexOf(mask), children.indexOf(w.imgGif)); // drawn above it
    // imgGif comes after crsld1, so the clip is drawn over the LED cross.
    EXPECT_GT(children.indexOf(w.imgGif), children.indexOf(w.crsld1));
}

TEST(AnimationWiring, TheWindowIsAppliedItsLanguageBetweenAboutAndLanguage)
{
    TestAppDir app;
    AppWindows windows;
    QStringList names;
    for (QWidget* w : windows.all())
        names << w->objectName();
    const int at = names.indexOf("frmAnimationWnd");
    // A position greater than 0 rules out "not found" (-1) and makes at-1 a valid index before it
    // is read.
    ASSERT_GT(at, 0);
    EXPECT_EQ(names.at(at - 1), "frmAboutWnd");
    EXPECT_EQ(names.at(at + 1), "frmLanguageWnd");
    windows.SetLanguage("FRANCAIS");
    EXPECT_EQ(windows.animationWnd()->Panel1->text(), "Classiques");
    EXPECT_EQ(windows.animationWnd()->windowTitle(), "Animations");
}

TEST(AnimationWiring, ANewProgramOfAnimationsFromClickToTheMainCross)
{
    AnimationApp a;
    a.app.prompts.answers = {true}; // random play: yes
    a.whenTheWindowShows([](TfrmAnimationWnd& w) {
        AnimationApp::tickIn(w, "Heart");
        AnimationApp::tickIn(w, "Wave");
        QTest::mouseClick(w.btnOk, Qt::LeftButton);
    });
    // Starting from 2 means the later check for 1 can only pass if the flow wrote the value.
    RandomAnimationState = 2;
    QTest::mouseClick(a.main->btn1, Qt::LeftButton); // its last step opens the window
    EXPECT_TRUE(a.shownModal);
    EXPECT_EQ(RandomAnimationState, 1);
    // Heart and Wave were ticked; Placeholder was not, so it adds no entry.
    ASSERT_EQ(a.main->programList().count(), 2);
    EXPECT_EQ(a.main->chklst1->item(0)->text(), "1:Heart");
    EXPECT_EQ(a.main->chklst1->item(1)->text(), "2:Wave");
    EXPECT_TRUE(a.main->Area_C->isEnabled());
    EXPECT_TRUE(a.main->btnfunc[1]->property("current").toBool());

    // The last entry is open in its frame, and its clip plays on the main window's cross.
    auto* frame = qobject_cast<TfrmAnimation*>(a.main->FCurrentfrm);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->parentWidget(), a.main->pnl2);
    EXPECT_TRUE(frame->ReEditting);
    EXPECT_FALSE(frame->btnOK->isEnabled());
    EXPECT_EQ(frame->lst1->currentRow(), 1);
    EXPECT_TRUE(a.main->crsld1->isHidden());
    EXPECT_TRUE(a.main->crsld1->Stop());
    ASSERT_TRUE(a.main->imgGif->hasPicture());
    EXPECT_FALSE(a.main->imgGif->isHidden());
    // The open entry is Wave, so the Green clip with id 14 is played.
    EXPECT_EQ(a.main->imgGif->fileName(), a.app.path("videos/Animation/Green/14.gif"));
    EXPECT_EQ(a.main->imgGif->speedPercent(), 153);
    QSignalSpy painted(a.main->imgGif, &TFLCrossImage::framePainted);
    // Waits up to two seconds for the clip to paint a frame.
    EXPECT_TRUE(painted.wait(2000));

    // Faster: the entry changes at once and the clip follows.
    frame->trckbrSpeed->setValue(5);
    EXPECT_EQ(a.main->programList().record(1).ProgramSpeed, 5);
    EXPECT_EQ(a.main->imgGif->speedPercent(), 305);

    // Clicking the first entry opens it in a frame of its own.
    a.main->chklst1->setCurrentRow(0);
    a.main->chklst1Click();
    frame = qobject_cast<TfrmAnimation*>(a.main->FCurrentfrm);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->lst1->currentRow(), 0);
    EXPECT_EQ(a.main->imgGif->fileName(), a.app.path("videos/Animation/Green/12.gif"));

    // Choosing another animation there and OK adds it; the first entry keeps its animation.
    frame->lst1->setCurrentRow(1);
    // OK on a re-edited frame appends a third entry instead of changing entry 0.
    QTest::mouseClick(frame->btnOK, Qt::LeftButton);
    ASSERT_EQ(a.main->programList().count(), 3);
    EXPECT_EQ(a.main->programList().record(0).ProgramName, "1");
    EXPECT_EQ(a.main->programList().record(2).ProgramName, "2");
    EXPECT_EQ(a.main->FCurrentfrm, frame); // still there, now bound to the new entry
    EXPECT_TRUE(frame->ReEditting);
}

TEST(AnimationWiring, TheAnimationButtonOpensTheWindowAgainWithTheProgramTicked)
{
    AnimationApp a;
    TDataClass heart;
    heart.ProgramStyle = TAnimation;
    heart.ProgramName = "1";
    heart.ProgramContent = "Heart";
    heart.ProgramSpeed = 4;
    a.main->AddToList(heart);
    // No new-program flow ran here, so the animation button and Area_B are enabled by hand.
    a.main->btnfunc[1]->setEnabled(true);
    a.main->Area_B->setEnabled(true);
    bool heartTicked = false;
    a.whenTheWindowShows([&](TfrmAnimationWnd& w) {
        heartTicked = w.ListView1->topLevelItem(0)->checkState(0) == Qt::Checked;
        w.reject(); // closed without OK: the program stays as it was
    });
    QTest::mouseClick(a.main->btnfunc[1], Qt::LeftButton);
    EXPECT_TRUE(a.shownModal);
    EXPECT_TRUE(heartTicked);
    ASSERT_EQ(a.main->programList().count(), 1);
    // The entry's speed is still 4, so rejecting the window did not rewrite the entry.
    EXPECT_EQ(a.main->programList().record(0).ProgramSpeed, 4);
    EXPECT_FALSE(a.windows.animationWnd()->isVisible());
}

TEST(AnimationWiring, EntriesOfKindsWithoutAnEditorOpenNoFrame)
{
    AnimationApp a;
    // After selecting each kind, FCurrentfrm must stay empty; int(kind) in the message names the
    // kind that failed.
    for (TProgram kind : {TText2, TNone}) {
        TDataClass entry;
        entry.ProgramStyle = kind;
        entry.ProgramContent = "Other";
        a.main->AddToList(entry);
        a.main->chklst1->setCurrentRow(a.main->chklst1->count() - 1);
        a.main->chklst1Click();
        EXPECT_EQ(a.main->FCurrentfrm, nullptr) << int(kind);
    }
}

// The main window with an animation open in its frame, and the animation window, in every
// language; with ORVANE_GRAB_DIR set, each is saved there to be looked at.
TEST(AnimationWiring, TheFrameAndTheWindowRenderInEveryLanguage)
{
    AnimationApp a;
    // The translated lists keep the same ids, so every language maps to the same clips 12 and 14.
    a.app.write("language/FRANCAIS/Animation.txt",
                "Coeur,12,,40,1,1\nEmplacement,13,,0,0,0\nVague,14,,42,1,0\n");
    a.app.write("language/NEDERLANDS/Animation.txt",
                "Hart,12,,40,1,1\nPlaats,13,,0,0,0\nGolf,14,,42,1,0\n");
    a.app.write("language/ITALIANO/Animation.txt",
                "Cuore,12,,40,1,1\nSegnaposto,13,,0,0,0\nOnda,14,,42,1,0\n");
    TDataClass heart;
    heart.ProgramStyle = TAnimation;
    heart.ProgramName = "1";
    heart.ProgramContent = "Heart";
    heart.ProgramSpeed = 3;
    heart.ProgramDelay = 3;
    heart.ProgramReversed = true;
    a.main->AddToList(heart);
    for (const char* language : {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"}) {
        a.app.config.LanguageValue = language;
        a.windows.SetLanguage(language);
        a.main->chklst1->setCurrentRow(0);
        a.main->chklst1Click(); // a new frame: it translates itself
        auto* frame = qobject_cast<TfrmAnimation*>(a.main->FCurrentfrm);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->lst1->currentRow(), 0) << language;
        QSignalSpy painted(a.main->imgGif, &TFLCrossImage::framePainted);
        EXPECT_TRUE(painted.wait(2000)) << language;
        const QImage mainImage = a.main->grab().toImage();
        EXPECT_FALSE(mainImage.isNull());
        QImage windowImage;
        a.whenTheWindowShows([&](TfrmAnimationWnd& w) {
            // The wait result is not checked, so the grab happens after at most two seconds
            // whether or not a frame was painted.
            QSignalSpy clip(w.imgGif, SIGNAL(framePainted()));
            clip.wait(2000);
            windowImage = w.grab().toImage();
        });
        // Opens the modal window directly; the callback queued just above takes the picture and
        // closes it.
        a.main->btnfunc1Click();
        EXPECT_FALSE(windowImage.isNull()) << language;
        // The images are written to disk only when ORVANE_GRAB_DIR is set; otherwise they are only
        // checked to be non-null.
        if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR")) {
            const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
            mainImage.save(dir + "/MainFrm-frmAnimation-" + language + ".png");
            windowImage.save(dir + "/frmAnimationWnd-clip-" + language + ".png");
        }
    }
}
