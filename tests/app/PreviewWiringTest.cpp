// PREVIEW MY PROGRAM through the real windows: the preview over the main window, modeless,
// and its close selecting the first entry.
#include "ClipFixture.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "cross/TfrmPlayProgram.h"
#include "editors/FrameAnimation.h"
#include "support/TestAppDir.h"
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TDataClass animationEntry(const QString& position, const QString& name)
{
    TDataClass d;
    d.ProgramStyle = TAnimation;
    d.ProgramName = position;
    d.ProgramContent = name;
    d.ProgramSpeed = 3;
    d.ProgramDelay = 3;
    d.ProgramReversed = true;
    return d;
}

TDataClass timeEntry()
{
    TDataClass d;
    d.ProgramStyle = TTime;
    d.ProgramName = d.ProgramContent = QStringLiteral("Time");
    d.ProgramFontSize = mbmid;
    d.ProramShowStyle = 1;
    d.ProgramSpeed = 3;
    d.ProgramDelay = 3;
    return d;
}

struct PreviewApp
{
    PreviewApp()
    {
        app.write("language/ENGLISH/Animation.txt", "Heart,12,,40,1,1\nWave,14,,42,1,0\n");
        writeClipStore(app.path(), {12, 14});
        app.config.LanguageValue = "ENGLISH";
        main = windows.mainFrm();
        preview = windows.playProgramWnd();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        AnimationNumbers = {12, 14};
    }
    // Waits for the preview's first entry, started 10 ms after it shows.
    bool started() const
    {
        return QTest::qWaitFor([this] { return preview->sequencer().playing(); }, 2000);
    }

    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = nullptr;
    TfrmPlayProgram* preview = nullptr;
};

} // namespace

TEST(PreviewWiring, ThePreviewIsSecondInTheLanguageOrderAndTranslated)
{
    TestAppDir app;
    AppWindows windows;
    const std::vector<QWidget*> all = windows.all();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0]->objectName(), "MainFrm");
    EXPECT_EQ(all[1], windows.playProgramWnd());
    EXPECT_EQ(all[2]->objectName(), "frmRegisterWnd");
    windows.SetLanguage("FRANCAIS");
    EXPECT_EQ(windows.playProgramWnd()->lblHint->text(),
              QString::fromUtf8("Cliquez sur l'image pour revenir à votre programme"));
    EXPECT_EQ(windows.playProgramWnd()->windowTitle(),
              QString::fromUtf8("Aperçu de mon programme"));
}

TEST(PreviewWiring, PreviewMyProgramShowsThePreviewOverTheMainWindow)
{
    PreviewApp a;
    // An empty list previews nothing.
    a.main->btnlist5Click();
    EXPECT_FALSE(a.preview->isVisible());
    EXPECT_TRUE(a.main->crsld1->isVisible());

    a.main->AddToList(timeEntry());
    a.main->AddToList(animationEntry("2", "Wave"));
    // The editor's cross shows an entry of its own; the preview hides it without stopping it.
    a.main->crsld1->setProgramStyle(TTime);
    a.main->crsld1->setProgramSpeed(3);
    a.main->crsld1->setProgramDelay(5);
    a.main->crsld1->setProgramFontSize(mbmid);
    a.main->crsld1->setProramShowStyle(3);
    a.main->crsld1->setStart(true);
    ASSERT_TRUE(a.main->btnlist5->isEnabled());
    QTest::mouseClick(a.main->btnlist5, Qt::LeftButton);
    ASSERT_TRUE(a.preview->isVisible());
    EXPECT_FALSE(a.preview->isModal());
    EXPECT_TRUE(a.main->crsld1->isHidden());
    EXPECT_TRUE(a.main->crsld1->stepTimer()->isActive());
    EXPECT_EQ(a.preview->parentWidget(), a.main);
    const QPoint mainCentre = a.main->frameGeometry().center();
    const QPoint previewCentre = a.preview->frameGeometry().center();
    EXPECT_LE((mainCentre - previewCentre).manhattanLength(), 2);

    // It plays the main window's list, from the first entry.
    ASSERT_TRUE(a.started());
    EXPECT_EQ(a.preview->ProgramIndex(), 0);
    EXPECT_EQ(a.preview->crsld1->ProgramStyle(), TTime);
    EXPECT_EQ(a.preview->Panel1->pos(), QPoint(312, 228));
    // The main window stays usable beside it.
    a.main->chklst1->setCurrentRow(1);
    EXPECT_EQ(a.main->programList().selected(), 1);
}

TEST(PreviewWiring, AClickOnThePictureClosesAndOpensTheFirstEntry)
{
    PreviewApp a;
    a.main->AddToList(animationEntry("1", "Heart"));
    a.main->AddToList(animationEntry("2", "Wave"));
    // The second entry open in its editor, its clip on the main window's cross.
    a.main->chklst1->setCurrentRow(1);
    a.main->chklst1Click();
    ASSERT_EQ(a.main->imgGif->fileName(), a.app.path("videos/Animation/Green/14.gif"));
    QTest::mouseClick(a.main->btnlist5, Qt::LeftButton);
    ASSERT_TRUE(a.started());
    // Under the preview nobody sees the editor's clip: it pauses.
    EXPECT_TRUE(a.main->imgGif->isHidden());
    EXPECT_EQ(a.main->imgGif->movie()->state(), QMovie::Paused);
    EXPECT_EQ(a.preview->imgGif->fileName(), a.app.path("videos/Animation/Green/12.gif"));

    // The cross does nothing; the picture closes.
    QTest::mouseClick(a.preview->crsld1, Qt::LeftButton);
    EXPECT_TRUE(a.preview->isVisible());
    QTest::mouseClick(a.preview->Image1, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(a.preview->isVisible());
    EXPECT_FALSE(a.preview->sequencer().playing());

    // The first entry is selected and open in its frame, its clip on the main window's cross.
    EXPECT_EQ(a.main->programList().selected(), 0);
    EXPECT_EQ(a.main->chklst1->currentRow(), 0);
    auto* frame = qobject_cast<TfrmAnimation*>(a.main->FCurrentfrm);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->ReEditting);
    EXPECT_EQ(a.main->imgGif->fileName(), a.app.path("videos/Animation/Green/12.gif"));
    EXPECT_TRUE(a.main->imgGif->isVisible());
    EXPECT_TRUE(a.main->crsld1->isHidden());
}

TEST(PreviewWiring, AfterTheCloseTheMainCrossShowsAgain)
{
    PreviewApp a;
    a.main->AddToList(timeEntry());
    QTest::mouseClick(a.main->btnlist5, Qt::LeftButton);
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(a.main->crsld1->isHidden());
    QTest::mouseClick(a.preview, Qt::LeftButton, {}, QPoint(360, 520)); // the bare window
    EXPECT_FALSE(a.preview->isVisible());
    EXPECT_TRUE(a.main->crsld1->isVisible());
    EXPECT_EQ(a.main->programList().selected(), 0);

    // Deleting entries after the close leaves the hidden preview untouched.
    a.main->btnlist1Click();
    EXPECT_TRUE(a.main->programList().isEmpty());
    EXPECT_FALSE(a.preview->sequencer().playing());
    EXPECT_FALSE(a.preview->AnimTimer->isActive());
}
