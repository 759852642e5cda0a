/*
 * Tests TfrmAnimationWnd, the dialog where the user ticks which catalogue animations the program
 * holds, against FakeHost and the animation fixture. Window builds the catalogue and
 * RandomAnimationIDs as the main window does at start-up, applies English texts and sets the texts
 * of the random question. Its helpers find items by name in the two visible lists, click check
 * boxes or names, and add non-animation entries. Tests cover what opening shows and which
 * animations come ticked, the random question, the limit of seven ticks, how OK rewrites the host
 * list in catalogue order, and keys that do nothing. They also cover per-animation speed and
 * delay, and a catalogue that lists nothing.
 */
#include "editors/FrmAnima.h"
#include "AnimationFixture.h"
#include "FakeHost.h"
#include "core/AnimationTables.h"
#include "core/MessageTexts.h"
#include "ui/ApplyLanguage.h"
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Ten animations: odd positions Classic, numbers 21 … 30.
const char* kTen = "One,21,,1,1,1\nTwo,22,,2,1,0\nThree,23,,3,1,1\nFour,24,,4,1,0\n"
                   "Five,25,,5,1,1\nSix,26,,6,1,0\nSeven,27,,7,1,1\nEight,28,,8,1,0\n"
                   "Nine,29,,9,1,1\nTen,30,,10,1,0\n";

struct Window
{
    // When given, the catalogue is written before it is loaded, replacing the fixture's default
    // one.
    explicit Window(const char* catalogue = nullptr)
    {
        if (catalogue)
            dir.app.write("language/ENGLISH/Animation.txt", catalogue);
        const auto c = AnimationCatalogue::load("English");
        RandomAnimationIDs = c.randomIds; // as the main window builds them at start-up
        ApplyLanguage("ENGLISH", &wnd);
        // Fixed message texts let a test compare the question exactly. Its caption is "Random?"
        // and its text is built from P1 to P4.
        MessageTexts::set("RandomEnable_Tip", "Random?");
        for (int i = 1; i <= 4; ++i)
            MessageTexts::set(QStringLiteral("RandomEnable_C%1").arg(i),
                              QStringLiteral("P%1.").arg(i));
    }
    void open()
    {
        wnd.show();
        // Waits until the window is exposed, so later clicks and pixel grabs act on a painted
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    }
    QTreeWidgetItem* item(const QString& name) const
    {
        // Searches ListView1 first, then ListView2, and returns the first item whose text matches.
        // It returns nullptr when neither list has the name.
        for (QTreeWidget* l : {wnd.ListView1, wnd.ListView2})
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(0) == name)
                    return l->topLevelItem(i);
        return nullptr;
    }
    static bool ticked(QTreeWidgetItem* i) { return i->checkState(0) == Qt::Checked; }
    // A click on the item's check box, as the user makes it.
    void tick(const QString& name)
    {
        QTreeWidgetItem* i = item(name);
        ASSERT_TRUE(i) << name.toStdString();
        QTreeWidget* l = i->treeWidget();
        const QRect r = l->visualItemRect(i);
        // Ten pixels from the left lands on the check box. A click at the centre (select) lands on
        // the name instead.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    }
    void select(const QString& name)
    {
        QTreeWidgetItem* i = item(name);
        QTreeWidget* l = i->treeWidget();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(i).center());
    }
    void addOthers(int n)
    {
        TDataClass t;
        t.ProgramStyle = TTime;
        t.ProgramContent = "Time";
        for (int i = 0; i < n; ++i)
            host.list.OpenData_AddToList(t);
    }
    // imgGif is created through the host's createClipPlayer, which in FakeHost always builds a
    // TFLCrossImage, so the cast holds here.
    TFLCrossImage* player() const { return static_cast<TFLCrossImage*>(wnd.imgGif); }

    AnimationAppDir dir;
    FakeHost host;
    // Declared after dir and host, so the window is built after them and destroyed before them.
    TfrmAnimationWnd wnd{&host};
};

// Returns the top-level item texts in list order.
QStringList names(QTreeWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->text(0);
    return out;
}
} // namespace

TEST(AnimationWindow, OpenedForAProgramWithoutAnimations)
{
    Window w;
    w.addOthers(1);
    // A stale state of 2 is reset to 0 on opening, because the program has no animations ticked.
    RandomAnimationState = 2;
    w.open();
    EXPECT_EQ(w.wnd.size(), QSize(842, 533));
    // The catalogue splits into two visible lists. lv1 holds all four in catalogue order but is
    // not visible.
    EXPECT_EQ(names(w.wnd.ListView1), (QStringList{"Heart", "Rays, from the centre"}));
    EXPECT_EQ(names(w.wnd.ListView2), (QStringList{"Wave", "Sparkle"}));
    EXPECT_EQ(names(w.wnd.lv1), (QStringList{"Heart", "Wave", "Rays, from the centre", "Sparkle"}));
    EXPECT_EQ(w.wnd.GetCheckedCount(), 0);
    EXPECT_EQ(RandomAnimationState, 0);
    EXPECT_TRUE(w.wnd.IsInitComplete);
    // The first animation, in green, at speed level 3.
    ASSERT_FALSE(w.host.ownClips.empty());
    // The first catalogue animation, number 12, plays at clip speed 3. The player itself reports
    // the .gif file at 153 percent.
    EXPECT_EQ(w.host.ownClips.back(), (ClipPreview{w.dir.clip("Green", 12), 3}));
    ASSERT_TRUE(w.player()->hasPicture());
    EXPECT_EQ(w.player()->fileName(), w.dir.app.path("videos/Animation/Green/12.gif"));
    EXPECT_EQ(w.player()->speedPercent(), 153);
    EXPECT_EQ(w.player()->geometry(), QRect(38, 39, 192, 192));
    EXPECT_TRUE(w.player()->stretch());
    EXPECT_EQ(w.wnd.trckbrSpeed->value(), 3);
    EXPECT_TRUE(w.wnd.trckbrSpeed->isEnabled());
    EXPECT_TRUE(w.wnd.trckbrstop->isEnabled());
    EXPECT_TRUE(w.wnd.btnOk->isEnabled());
    EXPECT_FALSE(w.wnd.cxrdgrp1->isEnabled());
    EXPECT_TRUE(w.wnd.cxrdgrp1->findChildren<QRadioButton*>().at(0)->isChecked());
    EXPECT_TRUE(w.wnd.Pstatic->isHidden());
    EXPECT_FALSE(w.wnd.lv1->isVisible());
    EXPECT_FALSE(w.wnd.lbl5->isVisible());
    EXPECT_EQ(w.wnd.btnOk->size(), QSize(247, 33));
    EXPECT_EQ(w.wnd.pnl6->geometry(), QRect(3, 251, 253, 34));
    EXPECT_EQ(w.wnd.pnlSpeed->y(), 251 + 34 + 4);
    EXPECT_EQ(w.wnd.ListView1->currentItem(), w.wnd.ListView1->topLevelItem(0));
    EXPECT_TRUE(w.wnd.ListView1->hasFocus());
    EXPECT_EQ(w.wnd.ListView1->columnWidth(0), 200);
    // Opening neither adds to the list nor refreshes it.
    EXPECT_TRUE(w.host.list.count() == 1 && w.host.freshLists == 0); // opening changes nothing
}

TEST(AnimationWindow, TheProgramsAnimationsComeTicked)
{
    Window w;
    w.addOthers(2);
    w.host.list.OpenData_AddToList(animationEntry("3", "Rays", 5, false));
    // Entry "9" matches no catalogue animation, so it ticks nothing and is not counted.
    w.host.list.OpenData_AddToList(animationEntry("9", "Comet")); // no longer in the catalogue
    w.host.list.OpenData_AddToList(animationEntry("2", "Wave"));
    RandomAnimationState = 1;
    w.open();
    EXPECT_TRUE(Window::ticked(w.item("Rays, from the centre")));
    EXPECT_TRUE(Window::ticked(w.item("Wave")));
    EXPECT_FALSE(Window::ticked(w.item("Heart")));
    EXPECT_EQ(w.wnd.GetCheckedCount(), 2);
    EXPECT_EQ(RandomAnimationState, 1); // kept: animations are ticked
    // choices() is in catalogue order, so record 2 is "Rays, from the centre", and it carries the
    // program entry's speed 5.
    EXPECT_EQ(w.wnd.choices().record(2).ProgramSpeed, 5);

    w.select("Rays, from the centre");
    // The entry is not reversed, so it plays White, and its speed 5 becomes clip speed 1. The
    // second colour radio button is checked.
    EXPECT_EQ(w.host.ownClips.back(), (ClipPreview{w.dir.clip("White", 15), 1}));
    EXPECT_EQ(w.wnd.trckbrSpeed->value(), 5);
    EXPECT_TRUE(w.wnd.cxrdgrp1->findChildren<QRadioButton*>().at(1)->isChecked());
}

TEST(AnimationWindow, TheRandomQuestionOnceAndAgainAfterEveryClassicIsUnticked)
{
    Window w;
    w.open();
    // The answers are used in order: yes to the first question, no to the second.
    w.dir.app.prompts.answers = {true, false};
    w.tick("Heart");
    ASSERT_TRUE(Window::ticked(w.item("Heart")));
    ASSERT_EQ(w.dir.app.prompts.shown.size(), 1u);
    const auto& q = w.dir.app.prompts.shown[0];
    EXPECT_TRUE(q.isQuestion);
    // The question's default button is No.
    EXPECT_FALSE(q.defaultYes);
    EXPECT_EQ(q.caption, "Random?");
    EXPECT_EQ(q.text, "P1.\n\nP2.\nP3.\n\nP4.");
    EXPECT_EQ(RandomAnimationState, 1);
    EXPECT_EQ(w.host.ownClips.back().path, w.dir.clip("Green", 12));

    // Rays shares ListView1 with Heart, and the question is not asked again. Wave, in ListView2,
    // never asks.
    w.tick("Rays, from the centre");
    w.tick("Wave"); // Specific
    EXPECT_EQ(w.dir.app.prompts.shown.size(), 1u);
    // Unticking both ListView1 animations resets the state to 0. Ticking Rays again therefore asks
    // again, and the "no" answer sets 2.
    w.tick("Heart");
    w.tick("Rays, from the centre");
    EXPECT_FALSE(Window::ticked(w.item("Heart")));
    EXPECT_EQ(RandomAnimationState, 0);
    w.tick("Rays, from the centre");
    ASSERT_EQ(w.dir.app.prompts.shown.size(), 2u);
    EXPECT_EQ(RandomAnimationState, 2);
}

TEST(AnimationWindow, SevenTickedGreyTheOthersAndTheEighthIsRefused)
{
    Window w(kTen);
    w.open();
    // Returns the darkest grey value over the item's name, skipping the 24-pixel check box area. A
    // value below 0x50 means black text, and 0x60 or more means greyed.
    const auto darkest = [&](const QString& name) {
        QTreeWidgetItem* i = w.item(name);
        QTreeWidget* l = i->treeWidget();
        QRect r = l->visualItemRect(i);
        r.setLeft(r.left() + 24); // the name, not the check box
        const QImage img = l->viewport()->grab(r).toImage();
        int dark = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark = std::min(dark, qGray(img.pixel(x, y)));
        return dark;
    };
    w.select("Ten");
    EXPECT_LT(darkest("Eight"), 0x50); // black text
    // One "no" answers the question raised by the first ListView1 animation among the seven.
    w.dir.app.prompts.answers = {false};
    for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
        w.tick(name);
    EXPECT_EQ(w.wnd.GetCheckedCount(), 7);
    EXPECT_FALSE(w.wnd.IsLockList());
    EXPECT_GE(darkest("Eight"), 0x60); // grey now
    EXPECT_GE(darkest("Nine"), 0x60);

    w.dir.app.prompts.shown.clear();
    // The eighth tick is refused in both the visible list and lv1, with a plain message rather
    // than a question.
    w.tick("Eight");
    EXPECT_FALSE(Window::ticked(w.item("Eight")));
    EXPECT_FALSE(Window::ticked(w.wnd.lv1->topLevelItem(7)));
    EXPECT_EQ(w.wnd.GetCheckedCount(), 7);
    ASSERT_EQ(w.dir.app.prompts.shown.size(), 1u);
    EXPECT_FALSE(w.dir.app.prompts.shown[0].isQuestion);
    EXPECT_EQ(w.dir.app.prompts.shown[0].text, "You can tick up to 7 animations.");

    // Unticking One frees a place, so the unticked names turn black. Ticking Eight then fills the
    // seventh place again and greys Ten.
    w.tick("One"); // a place is free again: black again
    EXPECT_LT(darkest("Ten"), 0x50);
    w.tick("Eight");
    EXPECT_TRUE(Window::ticked(w.item("Eight")));
    EXPECT_GE(darkest("Ten"), 0x60);
}

TEST(AnimationWindow, FortyOthersAndThreeAnimationsWithFiveTickedEndAtFortyFour)
{
    Window w(kTen);
    TDataClass t;
    t.ProgramStyle = TTime;
    // Animations "6", "2" and "4" go in after T5, T20 and T39, making 43 entries.
    for (int i = 0; i < 40; ++i) {
        t.ProgramContent = QStringLiteral("T%1").arg(i);
        w.host.list.OpenData_AddToList(t);
        if (i == 5 || i == 20 || i == 39)
            w.host.list.OpenData_AddToList(animationEntry(QString::number(i == 5    ? 6
                                                                          : i == 20 ? 2
                                                                                    : 4),
                                                          "old"));
    }
    ASSERT_EQ(w.host.list.count(), 43);
    w.open();
    w.dir.app.prompts.answers = {true};
    // One asks the question and the prepared "yes" answers it. Ten asks nothing.
    w.tick("One");
    w.tick("Ten");
    EXPECT_EQ(w.wnd.GetCheckedCount(), 5); // Two, Four, Six from the program
    QTest::mouseClick(w.wnd.btnOk, Qt::LeftButton);
    // 40 others plus 5 ticked would be 45. Only 44 remain: the four animations first in catalogue
    // order are appended after the others, and Ten is left out.
    ASSERT_EQ(w.host.list.count(), 44);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(w.host.list.record(i).ProgramContent, QStringLiteral("T%1").arg(i));
    QStringList added;
    for (int i = 40; i < 44; ++i)
        added << w.host.list.record(i).ProgramName;
    EXPECT_EQ(added, (QStringList{"1", "2", "4", "6"})); // catalogue order, Ten dropped
    EXPECT_EQ(w.host.list.record(40).ProgramContent, "One");
    // Animation "2" was already in the program, so it keeps its own content "old" rather than the
    // catalogue name.
    EXPECT_EQ(w.host.list.record(41).ProgramContent, "old"); // the entry's own options
    EXPECT_EQ(w.host.lastClicks, 1);
    EXPECT_EQ(w.host.buttonColours, std::vector<int>{1});
    EXPECT_GE(w.host.listFocused, 1);
    EXPECT_FALSE(w.wnd.isVisible());
    EXPECT_EQ(w.wnd.result(), QDialog::Accepted);
}

// Animations sit between the other entries here, so removing them also shifts the Date entry to
// index 1.
TEST(AnimationWindow, OkWithNothingTickedRemovesEveryAnimation)
{
    Window w;
    TDataClass t;
    t.ProgramStyle = TTime;
    t.ProgramContent = "Time";
    TDataClass d = t;
    d.ProgramStyle = TDate;
    d.ProgramContent = "DATE";
    w.host.list.OpenData_AddToList(animationEntry("1", "Heart"));
    w.host.list.OpenData_AddToList(t);
    w.host.list.OpenData_AddToList(animationEntry("2", "Wave"));
    w.host.list.OpenData_AddToList(d);
    w.open();
    w.tick("Heart");
    w.tick("Wave");
    EXPECT_EQ(w.wnd.GetCheckedCount(), 0);
    // Called directly, not by a click.
    w.wnd.btnOkClick();
    ASSERT_EQ(w.host.list.count(), 2);
    EXPECT_EQ(w.host.list.record(0).ProgramStyle, TTime);
    EXPECT_EQ(w.host.list.record(1).ProgramStyle, TDate);
    EXPECT_EQ(w.host.list.caption(1), "2:DATE");
    // With no animation left, ChgBtnColr is never called.
    EXPECT_TRUE(w.host.buttonColours.empty());
}

TEST(AnimationWindow, KeysHaveNoEffectInTheLists)
{
    Window w;
    w.open();
    // None of these keys may move the current item or tick it, in any of the three lists. Space on
    // the list and on its viewport must not tick either, and no key may close the dialog.
    for (QTreeWidget* l : {w.wnd.ListView1, w.wnd.ListView2, w.wnd.lv1}) {
        l->setCurrentItem(l->topLevelItem(0));
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Down, Qt::Key_End, Qt::Key_A})
            QTest::keyClick(l, k);
        QTest::keyClick(l->viewport(), Qt::Key_Space);
        EXPECT_EQ(l->currentItem(), l->topLevelItem(0)) << l->objectName().toStdString();
        EXPECT_FALSE(Window::ticked(l->topLevelItem(0))) << l->objectName().toStdString();
    }
    EXPECT_EQ(w.wnd.GetCheckedCount(), 0);
    EXPECT_TRUE(w.wnd.isVisible());
}

TEST(AnimationWindow, TheBarsSetTheSelectedAnimationAndItsClipFollows)
{
    Window w;
    w.open();
    w.select("Wave");
    EXPECT_EQ(w.host.ownClips.back(), (ClipPreview{w.dir.clip("Green", 14), 3}));
    const std::size_t clips = w.host.ownClips.size();
    // Selecting the animation already chosen adds no clip request.
    w.select("Wave"); // the same choice again does not restart its clip
    EXPECT_EQ(w.host.ownClips.size(), clips);
    w.wnd.trckbrSpeed->setValue(5);
    w.wnd.trckbrstop->setValue(1);
    EXPECT_EQ(w.wnd.choices().record(1).ProgramSpeed, 5);
    EXPECT_EQ(w.wnd.choices().record(1).ProgramDelay, 1);
    EXPECT_EQ(w.host.ownClips.back(), (ClipPreview{w.dir.clip("Green", 14), 1}));
    // Speed level 5 plays at clip speed 1, and the player shows 305 percent.
    EXPECT_EQ(w.player()->speedPercent(), 305);
    w.tick("Wave");
    w.wnd.btnOkClick();
    ASSERT_EQ(w.host.list.count(), 1);
    EXPECT_EQ(w.host.list.record(0).ProgramSpeed, 5);
    EXPECT_EQ(w.host.list.record(0).ProgramDelay, 1);
    EXPECT_EQ(w.host.list.record(0).ProgramContent, "Wave");
    // Wave was ticked with the default first colour button, which stores a reversed entry.
    EXPECT_TRUE(w.host.list.record(0).ProgramReversed);
}

TEST(AnimationWindow, LevelsFromElsewhereShowAsTheNearestAndStayUntilMoved)
{
    Window w;
    // Stored speed 0 shows as bar level 1 and plays at clip speed 7, but the stored 0 is kept
    // until the bar is moved.
    w.host.list.OpenData_AddToList(animationEntry("2", "Wave", 0));
    w.open();
    w.select("Wave");
    EXPECT_EQ(w.wnd.trckbrSpeed->value(), 1);
    EXPECT_EQ(w.host.ownClips.back().speed, 7);
    EXPECT_EQ(w.wnd.choices().record(1).ProgramSpeed, 0);
}

TEST(AnimationWindow, ACatalogueWithoutListedAnimations)
{
    // The catalogue's only line lands in neither visible list, so lv1 is empty, OK is disabled and
    // no picture loads.
    Window w("Placeholder,13,,0,0,1\n");
    w.host.list.OpenData_AddToList(animationEntry("1", "Heart"));
    w.open();
    EXPECT_EQ(w.wnd.lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(w.wnd.btnOk->isEnabled());
    EXPECT_FALSE(w.player()->hasPicture());
    // Called directly, this removes the program's animation entry, leaving nothing.
    w.wnd.btnOkClick(); // would only remove the animation no list can show
    EXPECT_EQ(w.host.list.count(), 0);
}
