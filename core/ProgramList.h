#pragma once
// The user's program: at most 44 entries (when added by hand), each a record owned by its
// list item together with its check mark and caption. The main window's list mirrors it.
#include "core/ProgramData.h"
#include <QString>
#include <memory>
#include <vector>

class ProgramList
{
public:
    static constexpr int MaxEntries = 44;

    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const TCrossProgramData& record(int i) const { return *items_.at(std::size_t(i)).record; }
    PCrossProgramData recordPtr(int i) { return items_.at(std::size_t(i)).record.get(); }
    QString caption(int i) const { return items_.at(std::size_t(i)).caption; }
    bool checked(int i) const { return items_.at(std::size_t(i)).record->ProgramChecked; }
    int selected() const { return selected_; }

    void select(int i) { selected_ = (i >= 0 && i < count()) ? i : -1; }
    // The check mark and the record's ProgramChecked move together, whatever changed the mark.
    void setChecked(int i, bool on) { items_.at(std::size_t(i)).record->ProgramChecked = on; }

    // Appends a copy; false (and nothing changes) when the list already holds 44 entries.
    bool AddToList(const TDataClass& MyProgram);
    // Appends a copy while a file is opened: no limit, the check mark as stored.
    void OpenData_AddToList(const TCrossProgramData& MyDataInit);
    // Copies the values into the selected entry, all but its check mark; the caption stays as
    // it was.
    void FreshList(const TDataClass& MyProgram);

    // The list buttons; each returns whether anything changed.
    bool deleteSelected();
    bool moveUp();
    bool moveDown();
    void ClearProgramList();

    void rebuildCaptions();
    static QString captionFor(int index, const TCrossProgramData& r);
    // The name of a new text entry: "Text." and the number of entries now in the list.
    QString newTextName() const { return QStringLiteral("Text.") + QString::number(count()); }

    const std::vector<const TCrossProgramData*> records() const;
    // Every entry copied, in list order: for work that must not see later changes.
    std::vector<TCrossProgramData> entries() const;

private:
    struct Item
    {
        std::unique_ptr<TCrossProgramData> record;
        QString caption;
    };
    void append(const TCrossProgramData& r);

    std::vector<Item> items_;
    int selected_ = -1;
};
