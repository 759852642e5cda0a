/*
 * Drives the TfrmAnimation editor frame the way the main window does, against FakeHost and an
 * animation fixture directory. OpenedFrame fills the host list, sizes and shows the parent area,
 * builds the frame and hands it the entry with init. It then sets Editting and ReEditting and
 * disables OK, which is the state for live editing of an entry already in the list. Tests move
 * sliders, click list rows or OK, then read the host's list records, captions and clip requests
 * together with the frame's widgets. Other tests cover catalogues that lack the entry or are
 * missing, switching language on show, and the shipped language files.
 */
#include "editors/FrameAnimation.h"
#include "AnimationFixture.h"
#include "FakeHost.h"
#include "core/AnimationTables.h"
#include "core/IniFile.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The main window's way with a clicked entry: the frame placed in the visible editor area,
// the entry handed over, then live editing with OK disabled.
struct OpenedFrame
{
    // The othersBefore time entries are added before the edited entry, so the edited entry sits at
    // index othersBefore. The English ini is written before the frame exists, so the frame reads
    // it when shown.
    explicit OpenedFrame(const TDataClass& entry, int othersBefore = 0,
                         const QByteArray& englishIni = {})
    {
        if (!englishIni.isEmpty())
            dir.app.write("language/ENGLISH/ENGLISH.ini", englishIni);
        TDataClass other;
        other.ProgramStyle = TTime;
        other.ProgramContent = "Time";
        for (int i = 0; i < othersBefore; ++i)
            host.list.AddToList(other);
        host.list.AddToList(entry);
        // The frame is expected to end up 265 by 414 inside this 265 by 421 area.
        area.resize(265, 421);
        area.show();
        frame = new TfrmAnimation(&host, &area);
        frame->show();
        // The flags are set after init. This makes the frame edit the list entry already there:
        // changes go straight into it, and OK stays off until another animation is chosen.
        frame->init(entry);
        frame->Editting = true;
        frame->ReEditting = true;
        frame->btnOK->setEnabled(false);
    }
    // Clicks at the row's centre in the viewport, as a user would. The frame's click handling then
    // runs, rather than a selection set from code.
    void click(int row)
    {
        QListWidget* l = frame->lst1;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    AnimationAppDir dir;
    FakeHost host;
    QWidget area;
    TfrmAnimation* frame = nullptr;
};
} // namespace

TEST(AnimationFrame, AnOpenedEntryIsShownWithItsClipAndEditedLive)
{
    OpenedFrame f(animationEntry("3", "Old name", 4, true));
    TfrmAnimation& fr = *f.frame;
    EXPECT_EQ(fr.size(), QSize(265, 414));
    EXPECT_EQ(fr.lst1->count(), 4);
    EXPECT_EQ(fr.lst1->item(2)->text(), "Rays, from the centre");
    // Entry name "3" is the third catalogue animation, so row 2 is selected, and
    // AnimationNumbers[2] = 15 gives clip 15.
    EXPECT_EQ(fr.lst1->currentRow(), 2);
    EXPECT_EQ(fr.FCurrentData.ProgramContent, "Rays, from the centre"); // today's name
    EXPECT_EQ(AnimationNumbers, (std::vector<std::uint8_t>{12, 14, 15, 16}));
    EXPECT_EQ(AnimationParams, (std::vector<std::uint8_t>{40, 42, 43, 44}));
    EXPECT_EQ(fr.ComboBox1->count(), 5);
    EXPECT_TRUE(fr.ComboBox1->isHidden());
    EXPECT_TRUE(fr.pnlstatic->isHidden());
    EXPECT_FALSE(fr.rbOption1->isEnabled());
    EXPECT_TRUE(fr.rbOption1->isChecked());
    EXPECT_TRUE(fr.rbStatic2->isChecked());
    EXPECT_TRUE(fr.lblNotInCatalogue->isHidden());
    ASSERT_FALSE(f.host.mainClips.empty());
    // A reversed entry plays the Green clip. Stored speed 4 becomes clip speed 2.
    EXPECT_EQ(f.host.mainClips.back(), (ClipPreview{f.dir.clip("Green", 15), 2}));
    EXPECT_TRUE(f.host.crossPreviews.empty()); // animations show clips, not the cross

    // Speed and display time go into the opened entry at once; its caption stays.
    fr.trckbrSpeed->setValue(5);
    fr.trckbrDelay->setValue(1);
    // The edited entry is record 0 because no other entries were added before it.
    EXPECT_EQ(f.host.list.record(0).ProgramSpeed, 5);
    EXPECT_EQ(f.host.list.record(0).ProgramDelay, 1);
    // The caption keeps the entry's old name even though the frame now shows the catalogue's name.
    EXPECT_EQ(f.host.list.caption(0), "1:Old name");
    // Speed 5 converts to clip speed 1, and the clip restarts at that speed.
    EXPECT_EQ(f.host.mainClips.back(), (ClipPreview{f.dir.clip("Green", 15), 1}));
    EXPECT_FALSE(fr.btnOK->isEnabled());

    // White clips for an entry that is not reversed.
    OpenedFrame white(animationEntry("2", "Wave", 3, false));
    EXPECT_EQ(white.host.mainClips.back(), (ClipPreview{white.dir.clip("White", 14), 3}));
    EXPECT_TRUE(white.frame->rbOption2->isChecked());
}

TEST(AnimationFrame, ChoosingAnotherAnimationAddsItAndTheOpenedEntryKeepsItsOwn)
{
    OpenedFrame f(animationEntry("1", "Heart"), 2);
    TfrmAnimation& fr = *f.frame;
    // Row 1 is a different animation from the opened one. The frame switches to a new entry: OK is
    // enabled and ReEditting is cleared.
    f.click(1); // Wave
    EXPECT_TRUE(fr.btnOK->isEnabled());
    EXPECT_FALSE(fr.ReEditting);
    EXPECT_EQ(fr.FCurrentData.ProgramName, "2");
    EXPECT_EQ(fr.FCurrentData.ProgramContent, "Wave");
    EXPECT_EQ(f.host.mainClips.back().path, f.dir.clip("Green", 14));
    // The speed change lands only in the new entry being prepared. FreshList is not called, and
    // record 2 stays exactly as it was opened.
    fr.trckbrSpeed->setValue(1); // the new entry's speed, not the opened one's
    EXPECT_EQ(f.host.freshLists, 0);
    EXPECT_EQ(f.host.list.record(2), animationEntry("1", "Heart").toRecord());

    // OK appends the new entry at index 3 with caption "4:Wave". The frame then binds to it
    // (ReEditting set, OK off), so the later delay change goes to record 3 and not record 2.
    QTest::mouseClick(fr.btnOK, Qt::LeftButton);
    ASSERT_EQ(f.host.list.count(), 4);
    EXPECT_EQ(f.host.list.record(2).ProgramName, "1");
    EXPECT_EQ(f.host.list.record(3).ProgramName, "2");
    EXPECT_EQ(f.host.list.record(3).ProgramContent, "Wave");
    EXPECT_EQ(f.host.list.record(3).ProgramSpeed, 1);
    EXPECT_EQ(f.host.list.caption(3), "4:Wave");
    EXPECT_TRUE(fr.ReEditting);
    EXPECT_FALSE(fr.btnOK->isEnabled());
    fr.trckbrDelay->setValue(5); // now the entry just added follows
    EXPECT_EQ(f.host.list.record(3).ProgramDelay, 5);
    EXPECT_EQ(f.host.list.record(2).ProgramDelay, 3);

    // Clicking the animation being edited enables OK and keeps the frame bound.
    OpenedFrame same(animationEntry("1", "Heart"));
    // Clicking the animation already being edited still enables OK, but the frame stays bound to
    // the list entry.
    same.click(0);
    EXPECT_TRUE(same.frame->btnOK->isEnabled());
    EXPECT_TRUE(same.frame->ReEditting);
}

TEST(AnimationFrame, WithAFullListOkAddsNothingAndStaysReady)
{
    // 43 other entries plus the opened one make 44. OK then leaves the count at 44 and the frame
    // stays in its new-entry state.
    OpenedFrame f(animationEntry("1", "Heart"), 43);
    ASSERT_EQ(f.host.list.count(), 44);
    f.click(3);
    QTest::mouseClick(f.frame->btnOK, Qt::LeftButton);
    EXPECT_EQ(f.host.list.count(), 44);
    EXPECT_TRUE(f.frame->btnOK->isEnabled());
    EXPECT_FALSE(f.frame->ReEditting);
    f.frame->trckbrSpeed->setValue(4);
    EXPECT_EQ(f.host.freshLists, 0);
    EXPECT_EQ(f.host.list.record(43).ProgramName, "1");
}

TEST(AnimationFrame, AnEntryWhoseAnimationTheCatalogueNoLongerHas)
{
    // "9" is past the catalogue, "0" is below it, and the last two are not numbers. Each leaves no
    // row selected and shows the label with %1 replaced by the entry's content.
    for (const char* name : {"9", "0", "Heart", ""}) {
        SCOPED_TRACE(name);
        OpenedFrame f(animationEntry(name, "Comet", 2), 0,
                      "[Message]\nAnimationNotInCatalogue=Gone: %1.\n");
        TfrmAnimation& fr = *f.frame;
        EXPECT_EQ(fr.lst1->currentRow(), -1);
        EXPECT_TRUE(fr.lst1->selectedItems().isEmpty());
        EXPECT_FALSE(fr.lblNotInCatalogue->isHidden());
        EXPECT_EQ(fr.lblNotInCatalogue->text(), "Gone: Comet.");
        EXPECT_EQ(fr.FCurrentData.ProgramContent, "Comet");
        ASSERT_FALSE(f.host.mainClips.empty());
        EXPECT_TRUE(f.host.mainClips.back().path.isEmpty()); // no clip
        // Its speed can still be changed; choosing an animation offers OK.
        fr.trckbrSpeed->setValue(4);
        EXPECT_EQ(f.host.list.record(0).ProgramSpeed, 4);
        EXPECT_EQ(f.host.list.record(0).ProgramName, QString(name));
        // Choosing any row hides the label and offers OK.
        f.click(0);
        EXPECT_TRUE(fr.lblNotInCatalogue->isHidden());
        EXPECT_TRUE(fr.btnOK->isEnabled());
    }
}

TEST(AnimationFrame, AMissingCatalogueGivesAnEmptyListAndOneMessage)
{
    // TestAppDir(false) provides no animation catalogue. The list stays empty, AnimationNumbers is
    // emptied, and only one prompt naming Animation.txt appears across two shows.
    TestAppDir app(false);
    FakeHost host;
    QWidget area;
    area.show();
    auto* frame = new TfrmAnimation(&host, &area);
    frame->show();
    frame->init(animationEntry("1", "Heart"));
    frame->hide();
    frame->show(); // shown again: read again, not reported again
    EXPECT_EQ(frame->lst1->count(), 0);
    EXPECT_TRUE(AnimationNumbers.empty());
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_TRUE(app.prompts.shown[0].text.contains("Animation.txt"));
    EXPECT_FALSE(frame->lblNotInCatalogue->isHidden());
}

TEST(AnimationFrame, TranslatesItselfWhenShown)
{
    AnimationAppDir dir;
    FakeHost host;
    QWidget area;
    area.show();
    // The language is set before the frame is made. Captions come from the French ini and the list
    // from the French catalogue.
    dir.app.config.LanguageValue = "FRANCAIS";
    auto* frame = new TfrmAnimation(&host, &area);
    frame->show();
    frame->init(animationEntry("3"));
    EXPECT_EQ(frame->btnOK->text(), QString::fromUtf8("AJOUTER À MON PROGRAMME"));
    EXPECT_EQ(frame->pnlDlay->text(), QString::fromUtf8("DURÉE D'AFFICHAGE"));
    EXPECT_EQ(frame->rbOption1->text(), "Vert");
    EXPECT_EQ(frame->lst1->item(2)->text(), "Rayons, du centre"); // the French catalogue
    EXPECT_EQ(frame->FCurrentData.ProgramContent, "Rayons, du centre");
    EXPECT_FALSE(MessageTexts::text("AnimationNotInCatalogue").isEmpty());
    EXPECT_EQ(MessageTexts::text(MessageTexts::NewMessageAskTimeClose),
              QString::fromUtf8("Fermer sans enregistrer les modifications ?"));

    // After switching back and showing again, texts are English and the entry's row 2 is still
    // current.
    dir.app.config.LanguageValue = "ENGLISH";
    frame->hide();
    frame->show();
    EXPECT_EQ(frame->btnOK->text(), "ADD FUNCTION TO MY PROGRAM");
    EXPECT_EQ(frame->lst1->item(2)->text(), "Rays, from the centre");
    EXPECT_EQ(frame->lst1->currentRow(), 2); // still the entry's animation
}

TEST(AnimationFrame, EveryLanguageHasTheFramesKeys)
{
    AnimationAppDir dir;
    FakeHost host;
    TfrmAnimation frame(&host);
    // Every key the frame asks for must exist in the VCL section of each shipped language, as must
    // the message used for an animation missing from the catalogue.
    const QStringList keys = frame.languageKeys();
    EXPECT_TRUE(keys.contains("frmAnimation.btnOK.Hint"));
    EXPECT_TRUE(keys.contains("frmAnimation.pnlColor.Caption"));
    for (const char* language : {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"}) {
        IniFile ini;
        ASSERT_TRUE(ini.load(
            QStringLiteral(ORVANE_DATA_DIR "/language/%1/%1.ini").arg(QLatin1String(language))));
        for (const QString& key : keys)
            EXPECT_TRUE(ini.hasKey("VCL", key)) << language << " " << key.toStdString();
        EXPECT_TRUE(ini.hasKey("Message", "AnimationNotInCatalogue")) << language;
    }
}
