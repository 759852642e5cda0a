/*
 * Tests ProgramList, the ordered list of TDataClass entries with one selected index, a check mark
 * per entry and position-numbered captions. Each test builds a list through the helpers, then
 * adds, deletes, moves or refreshes entries and checks the selection, the captions and the stored
 * records after each step.
 */
#include "core/ProgramList.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Sets only the kind, the name and the content. Every other field keeps its TDataClass default,
// including ProgramChecked.
TDataClass entry(TProgram kind, const QString& name, const QString& content)
{
    TDataClass d;
    d.ProgramStyle = kind;
    d.ProgramName = name;
    d.ProgramContent = content;
    return d;
}

// Collects the captions in index order, so a whole list can be compared in one expectation.
QStringList captions(const ProgramList& l)
{
    QStringList out;
    for (int i = 0; i < l.count(); ++i)
        out << l.caption(i);
    return out;
}

// Five animation entries whose contents run from A to E, which gives the captions 1:A to 5:E.
ProgramList fiveEntries()
{
    ProgramList l;
    for (const char* w : {"A", "B", "C", "D", "E"})
        l.AddToList(entry(TAnimation, "1", w));
    return l;
}
} // namespace

TEST(ProgramList, CaptionsByKind)
{
    ProgramList l;
    l.AddToList(entry(TTime, "Time", "Time"));
    l.AddToList(entry(TText1, "Text.1", "Hello"));
    l.AddToList(entry(TAnimation, "3", "Ripple"));
    // A caption is the position counted from 1, a colon and a label. The text entry is labelled by
    // its name, Text.1, and the animation by its content, Ripple rather than 3.
    EXPECT_EQ(captions(l), (QStringList{"1:Time", "2:Text.1", "3:Ripple"}));
    // Each AddToList selects the new entry, so after three adds the selection is index 2.
    EXPECT_EQ(l.selected(), 2);
    // Here the proposed name follows the entry count: Text.3 with three entries, and Text.0 for an
    // empty list.
    EXPECT_EQ(l.newTextName(), "Text.3");
    EXPECT_EQ(ProgramList().newTextName(), "Text.0");
}

TEST(ProgramList, LimitOf44ForAddingButNotForOpening)
{
    ProgramList l;
    for (int i = 0; i < 44; ++i)
        EXPECT_TRUE(l.AddToList(entry(TAnimation, "1", QString::number(i))));
    l.select(3);
    EXPECT_FALSE(l.AddToList(entry(TAnimation, "1", "45th")));
    EXPECT_EQ(l.count(), 44);
    EXPECT_EQ(l.selected(), 3); // the ignored 45th changes nothing

    TCrossProgramData r;
    r.ProgramChecked = false;
    // OpenData_AddToList skips the 44-entry limit and keeps the record's unticked state, which
    // AddToList does not.
    l.OpenData_AddToList(r);
    EXPECT_EQ(l.count(), 45);
    EXPECT_FALSE(l.checked(44));
}

TEST(ProgramList, DeleteSelections)
{
    ProgramList last = fiveEntries();
    last.select(4);
    // Deleting the last entry moves the selection back one, from 4 to 3.
    last.deleteSelected();
    EXPECT_EQ(last.selected(), 3);

    ProgramList second = fiveEntries();
    second.select(1);
    second.deleteSelected();
    // Deleting an entry in the middle keeps the selected index, which now points at the entry that
    // followed it (C).
    EXPECT_EQ(second.selected(), 1);
    EXPECT_EQ(second.caption(1), "2:C");
    EXPECT_EQ(captions(second), (QStringList{"1:A", "2:C", "3:D", "4:E"}));

    ProgramList one;
    one.AddToList(entry(TAnimation, "1", "A"));
    one.deleteSelected();
    // Deleting the only entry leaves no selection. A further delete returns false.
    EXPECT_EQ(one.selected(), -1);
    EXPECT_FALSE(one.deleteSelected());
}

TEST(ProgramList, MovesAndCaptions)
{
    ProgramList l = fiveEntries();
    l.select(0);
    // The first entry can't move up and, below, the last can't move down. Both calls leave the
    // order and the selection unchanged.
    l.moveUp();
    EXPECT_EQ(l.selected(), 0);
    EXPECT_EQ(captions(l), (QStringList{"1:A", "2:B", "3:C", "4:D", "5:E"}));
    l.select(4);
    l.moveDown();
    EXPECT_EQ(l.selected(), 4);
    l.select(1);
    // A move swaps the entry with its neighbour, the selection follows it, and the captions are
    // numbered again by position.
    l.moveDown();
    EXPECT_EQ(l.selected(), 2);
    EXPECT_EQ(captions(l), (QStringList{"1:A", "2:C", "3:B", "4:D", "5:E"}));
    l.moveUp();
    EXPECT_EQ(captions(l), (QStringList{"1:A", "2:B", "3:C", "4:D", "5:E"}));
}

TEST(ProgramList, FreshListKeepsTheCaptionUntilTheNextRebuild)
{
    ProgramList l = fiveEntries();
    l.select(2);
    TDataClass changed = entry(TAnimation, "1", "Changed");
    changed.ProgramSpeed = 5;
    // FreshList overwrites the selected record at once, but its caption stays 3:C. Only the
    // rebuild that a move does shows the new content at the entry's new place, 4:Changed.
    l.FreshList(changed);
    EXPECT_EQ(l.record(2).ProgramContent, "Changed");
    EXPECT_EQ(l.record(2).ProgramSpeed, 5);
    EXPECT_EQ(l.caption(2), "3:C");
    l.moveDown();
    EXPECT_EQ(l.caption(3), "4:Changed");
}

TEST(ProgramList, CheckMarkAndRecordMoveTogether)
{
    ProgramList l = fiveEntries();
    TDataClass unticked = entry(TAnimation, "1", "F");
    unticked.ProgramChecked = false;
    l.AddToList(unticked);
    // AddToList ticks every new entry, even one whose record arrives unticked.
    EXPECT_TRUE(l.checked(5)); // new entries arrive ticked
    l.setChecked(1, false);
    // setChecked also writes the record's ProgramChecked.
    EXPECT_FALSE(l.record(1).ProgramChecked);
    l.select(1);
    l.moveUp();
    EXPECT_FALSE(l.checked(0));
    l.ClearProgramList();
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(l.selected(), -1);
}

TEST(ProgramList, FreshListKeepsTheCheckMarkOfTheList)
{
    // The editor's copy of the entry was taken before the user unticked it in the list.
    ProgramList l = fiveEntries();
    l.select(1);
    TDataClass inEditor(l.record(1));
    l.setChecked(1, false);
    inEditor.ProgramSpeed = 4;
    // FreshList takes the copy's other fields, such as ProgramSpeed, but keeps the check mark that
    // the list already holds.
    l.FreshList(inEditor);
    EXPECT_EQ(l.record(1).ProgramSpeed, 4);
    EXPECT_FALSE(l.record(1).ProgramChecked);
}
