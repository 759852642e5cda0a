// The behaviour every editor frame shares, through a frame built from the shared parts the way
// the time, date, temperature and text frames are.
#include "editors/EditorFrameBase.h"
#include "FakeHost.h"
#include "support/TestAppDir.h"
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// A frame built only from the shared base parts, added in the same order as the editor frames add
// them. showOptions is overridden to count its calls instead of showing anything.
class TfrmSample : public TEditorFrameBase
{
public:
    explicit TfrmSample(EditorHost* host) : TEditorFrameBase("frmSample", host)
    {
        addColourRows();
        addCrossOption();
        addReversed();
        addSpeedBar();
        addDelayBar();
        addOkButton();
    }
    int optionsShown = 0;

protected:
    void showOptions() override { ++optionsShown; }
};

TDataClass newTimeEntry()
{
    TDataClass d;
    d.ProgramStyle = TTime;
    d.ProgramName = "Time";
    d.ProgramContent = "Time";
    d.ProgramSpeed = 3;
    d.ProgramDelay = 3;
    d.ProgramFontSize = mbmid;
    d.ProramShowStyle = 1;
    return d;
}

// A click on a radio button's circle, where a user clicks.
void clickRadio(QRadioButton* r)
{
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(7, r->height() / 2));
}

struct SampleFrame
{
    SampleFrame()
    {
        // Shown first and then given a new time entry, so each test starts in new-entry mode:
        // Editting true, ReEditting false.
        frame.show();
        frame.init(newTimeEntry()); // a new entry
    }
    // Members are built in declaration order, so app and host both exist before frame is
    // constructed with &host.
    TestAppDir app{false};
    FakeHost host;
    TfrmSample frame{&host};
};
} // namespace

TEST(EditorFrame, ConstructedThenNewEntryMode)
{
    TestAppDir app(false);
    FakeHost host;
    TfrmSample frame(&host);
    EXPECT_EQ(frame.size(), QSize(265, 414));
    // Before init the frame is not editing, so its handlers ignore the controls; the init below
    // switches it to a new entry.
    EXPECT_FALSE(frame.Editting);
    EXPECT_FALSE(frame.ReEditting);
    EXPECT_TRUE(frame.btnOK->isEnabled());
    EXPECT_EQ(frame.FCurrentData, TDataClass()); // the defaults of an entry
    EXPECT_EQ(frame.trckbrSpeed->minimum(), 1);
    EXPECT_EQ(frame.trckbrSpeed->maximum(), 5);
    EXPECT_EQ(frame.trckbrSpeed->pageStep(), 1);
    EXPECT_EQ(frame.trckbrDelay->tickPosition(), QSlider::TicksBothSides);
    EXPECT_EQ(frame.btnOK->height(), 40);

    frame.init(newTimeEntry());
    EXPECT_TRUE(frame.Editting);
    EXPECT_FALSE(frame.ReEditting);
    EXPECT_TRUE(frame.btnOK->isEnabled());
    EXPECT_EQ(frame.GetVcl(), newTimeEntry());
    EXPECT_TRUE(frame.rbGMini->isChecked());
    EXPECT_TRUE(frame.rb1->isChecked());
    EXPECT_TRUE(frame.rb4->isChecked());
    // Level 3 previews speed 3 and delay 5, in the cross's own values.
    ASSERT_EQ(host.crossPreviews.size(), 1u);
    const CrossPreview& p = host.crossPreviews.back();
    EXPECT_EQ(p.ProgramStyle, TTime);
    EXPECT_EQ(p.ProgramSpeed, 3);
    EXPECT_EQ(p.ProgramDelay, 5);
    EXPECT_EQ(p.ProramShowStyle, 1);
    // A time entry's preview carries no content value at all.
    EXPECT_FALSE(p.ProgramContent.has_value());
}

TEST(EditorFrame, NewEntryChangesStayInTheFrameUntilOkThenGoIntoTheNewEntry)
{
    SampleFrame s;
    TDataClass other;
    other.ProgramStyle = TDate;
    s.host.list.AddToList(other);
    // Before OK, a new entry lives only in FCurrentData. Each change sends a preview (level 5
    // speed shows as cross speed 1, and the level 3 delay still as 5), but the list is left alone
    // and freshLists stays 0.
    s.frame.trckbrSpeed->setValue(5);
    EXPECT_EQ(s.frame.FCurrentData.ProgramSpeed, 5);
    EXPECT_EQ(s.host.crossPreviews.back().ProgramSpeed, 1);
    EXPECT_EQ(s.host.crossPreviews.back().ProgramDelay, 5);
    EXPECT_EQ(s.host.freshLists, 0);
    EXPECT_EQ(s.host.list.record(0).ProgramStyle, TDate);

    // OK appends the entry at the end and switches the frame to re-editing it, with OK disabled.
    // From then on each change is written straight into that record.
    QTest::mouseClick(s.frame.btnOK, Qt::LeftButton);
    EXPECT_TRUE(s.frame.ReEditting);
    EXPECT_FALSE(s.frame.btnOK->isEnabled());
    ASSERT_EQ(s.host.list.count(), 2);
    EXPECT_EQ(s.host.list.record(1).ProgramSpeed, 5);

    s.frame.trckbrDelay->setValue(5);
    EXPECT_EQ(s.host.list.record(1).ProgramDelay, 5); // the entry just added
    EXPECT_EQ(s.host.list.record(0).ProgramStyle, TDate);
    // A caption reads position, colon, name.
    EXPECT_EQ(s.host.list.caption(1), "2:Time");
}

TEST(EditorFrame, AFullListAddsNothingAndTheFrameStaysANewEntry)
{
    SampleFrame s;
    TDataClass filler;
    filler.ProgramStyle = TDate;
    filler.ProgramContent = "DATE";
    // Fills the list up to ProgramList::MaxEntries, which the count check below takes as 44.
    while (s.host.list.count() < ProgramList::MaxEntries)
        s.host.list.AddToList(filler);
    s.host.list.select(10);
    // With no room, OK adds nothing and does not start re-editing. The later bar move therefore
    // reaches neither the list nor the selected entry 10.
    s.frame.btnOKClick();
    EXPECT_EQ(s.host.list.count(), 44);
    EXPECT_FALSE(s.frame.ReEditting);
    EXPECT_TRUE(s.frame.btnOK->isEnabled());
    // Later changes do not reach whatever entry is selected.
    s.frame.trckbrSpeed->setValue(1);
    EXPECT_EQ(s.host.freshLists, 0);
    EXPECT_EQ(s.host.list.record(10).ProgramStyle, TDate);
}

TEST(EditorFrame, ShowVClWritesNothingBackEvenWhileReEditting)
{
    SampleFrame s;
    s.host.list.AddToList(newTimeEntry());
    TDataClass opened = newTimeEntry();
    opened.MiniCrossVisible = false;
    opened.ProgramReversed = true;
    opened.MiniCrossColor = clWhite;
    opened.ProgramSpeed = 2;
    s.frame.init(opened);
    s.frame.Editting = true;
    s.frame.ReEditting = true;
    // ShowVCl sets the controls from FCurrentData, yet nothing reaches the list: freshLists stays
    // 0 and record 0 keeps its stored values.
    s.frame.ShowVCl(); // checks rb2, rb3, rbWMini and moves the bar from code
    EXPECT_TRUE(s.frame.rb2->isChecked());
    EXPECT_TRUE(s.frame.rb3->isChecked());
    EXPECT_TRUE(s.frame.rbWMini->isChecked());
    EXPECT_EQ(s.frame.trckbrSpeed->value(), 2);
    EXPECT_EQ(s.host.freshLists, 0);
    EXPECT_EQ(s.host.list.record(0), newTimeEntry().toRecord());

    // The user's click goes into the opened entry at once; its caption stays.
    clickRadio(s.frame.rb1);
    // The click on rb1 wrote the whole edited entry into record 0: the visible mini cross from rb1
    // together with speed 2 from the opened data.
    EXPECT_EQ(s.host.freshLists, 1);
    EXPECT_TRUE(s.host.list.record(0).MiniCrossVisible);
    EXPECT_EQ(s.host.list.record(0).ProgramSpeed, 2);
    EXPECT_EQ(s.host.list.caption(0), "1:Time");
}

TEST(EditorFrame, ColoursThatAreNeitherGreenNorWhiteUntilAColourControlIsUsed)
{
    SampleFrame s;
    QTest::mouseClick(s.frame.RzToolButton[4], Qt::LeftButton); // white text
    EXPECT_TRUE(s.frame.rbWText->isChecked());
    EXPECT_EQ(s.frame.FCurrentData.TextColor, clWhite);

    TDataClass odd = newTimeEntry();
    odd.MiniCrossColor = 0x0000FF;
    odd.TextColor = 0x808080;
    // These colours fit neither radio row, so init leaves both rows as last set. The odd values
    // stay in FCurrentData and go into the preview.
    s.frame.init(odd);
    // Both rows as they were (green mini cross, white text).
    EXPECT_TRUE(s.frame.rbGMini->isChecked());
    EXPECT_TRUE(s.frame.rbWText->isChecked());
    EXPECT_EQ(s.frame.FCurrentData.MiniCrossColor, 0x0000FFu);
    EXPECT_EQ(s.host.crossPreviews.back().TextColor, 0x808080u);

    // Any colour control takes both rows as shown.
    QTest::mouseClick(s.frame.RzToolButton[2], Qt::LeftButton); // white mini cross
    EXPECT_TRUE(s.frame.rbWMini->isChecked());
    // Any colour control rewrites both colour fields from the rows as shown. The mini cross click
    // therefore also makes TextColor white, and the later green-text click changes TextColor only.
    EXPECT_EQ(s.frame.FCurrentData.MiniCrossColor, clWhite);
    EXPECT_EQ(s.frame.FCurrentData.TextColor, clWhite);
    clickRadio(s.frame.rbGText);
    EXPECT_EQ(s.frame.FCurrentData.TextColor, clLime);
    EXPECT_EQ(s.frame.FCurrentData.MiniCrossColor, clWhite);
}

TEST(EditorFrame, LevelsOutsideOneToFiveShowAsTheNearest)
{
    SampleFrame s;
    TDataClass odd = newTimeEntry();
    odd.ProgramSpeed = 0;
    odd.ProgramDelay = 9;
    s.frame.init(odd);
    // The bars show the nearest levels, 1 and 5. The preview gets cross values 7 and 9, and
    // FCurrentData keeps speed 0 until the speed bar is moved.
    EXPECT_EQ(s.frame.trckbrSpeed->value(), 1);
    EXPECT_EQ(s.frame.trckbrDelay->value(), 5);
    EXPECT_EQ(s.host.crossPreviews.back().ProgramSpeed, 7);
    EXPECT_EQ(s.host.crossPreviews.back().ProgramDelay, 9);
    EXPECT_EQ(s.frame.FCurrentData.ProgramSpeed, 0); // kept until the bar is moved
    s.frame.trckbrSpeed->setValue(2);
    EXPECT_EQ(s.frame.FCurrentData.ProgramSpeed, 2);
}

TEST(EditorFrame, TheHandlersDoNothingWhileNotEditing)
{
    TestAppDir app(false);
    FakeHost host;
    TfrmSample frame(&host);
    // ReEditting alone does not enable the handlers. With init never called, the bar, radio and
    // colour button changes leave FCurrentData at its defaults and send neither previews nor list
    // refreshes.
    frame.ReEditting = true;
    frame.trckbrSpeed->setValue(5);
    frame.rb2->setChecked(true);
    QTest::mouseClick(frame.RzToolButton[2], Qt::LeftButton);
    EXPECT_EQ(frame.FCurrentData, TDataClass());
    EXPECT_EQ(host.freshLists, 0);
    EXPECT_TRUE(host.crossPreviews.empty());
}
