/*
 * Holds the entries as a vector of items, each owning its record on the heap beside a caption,
 * plus the selected position (-1 for none). Appending selects the new item. Deleting and moving
 * rebuild every caption, since each caption starts with its item's 1-based position. FreshList
 * changes a record in place and keeps its caption. Records sit behind unique_ptr, so swaps and
 * erasures move only pointers, and a record keeps its address until its item goes.
 */
#include "core/ProgramList.h"

QString ProgramList::captionFor(int index, const TCrossProgramData& r)
{
    // The position is 1-based. A TText1 entry named Text.0 at index 0 gives "1:Text.0", while
    // other styles show their content instead of the name.
    return QString::number(index + 1) + QLatin1Char(':') +
           (r.ProgramStyle == TText1 ? r.ProgramName : r.ProgramContent);
}

void ProgramList::append(const TCrossProgramData& r)
{
    Item item{std::make_unique<TCrossProgramData>(r), captionFor(count(), r)};
    items_.push_back(std::move(item));
    selected_ = count() - 1;
}

bool ProgramList::AddToList(const TDataClass& MyProgram)
{
    if (count() + 1 > MaxEntries)
        return false;
    TCrossProgramData r = MyProgram.toRecord();
    r.ProgramChecked = true; // a new entry arrives ticked
    append(r);
    return true;
}

void ProgramList::OpenData_AddToList(const TCrossProgramData& MyDataInit)
{
    append(MyDataInit);
}

void ProgramList::FreshList(const TDataClass& MyProgram)
{
    if (selected_ < 0)
        return;
    // The check mark belongs to the list: the editor's copy may predate a change of it.
    TCrossProgramData& r = *items_[std::size_t(selected_)].record;
    const bool checked = r.ProgramChecked;
    r = MyProgram.toRecord();
    r.ProgramChecked = checked;
}

bool ProgramList::deleteSelected()
{
    if (selected_ < 0)
        return false;
    items_.erase(items_.begin() + selected_);
    // Deleting the last item moves the selection to the new last one. Emptying the list leaves
    // count() - 1, which is -1, meaning no selection.
    if (selected_ >= count())
        selected_ = count() - 1;
    rebuildCaptions();
    return true;
}

bool ProgramList::moveUp()
{
    if (selected_ < 0)
        return false;
    if (selected_ > 0) {
        std::swap(items_[std::size_t(selected_)], items_[std::size_t(selected_ - 1)]);
        --selected_;
    }
    rebuildCaptions();
    return true;
}

bool ProgramList::moveDown()
{
    if (selected_ < 0)
        return false;
    if (selected_ < count() - 1) {
        std::swap(items_[std::size_t(selected_)], items_[std::size_t(selected_ + 1)]);
        ++selected_;
    }
    rebuildCaptions();
    return true;
}

void ProgramList::ClearProgramList()
{
    items_.clear();
    selected_ = -1;
}

void ProgramList::rebuildCaptions()
{
    for (int i = 0; i < count(); ++i)
        items_[std::size_t(i)].caption = captionFor(i, *items_[std::size_t(i)].record);
}

const std::vector<const TCrossProgramData*> ProgramList::records() const
{
    std::vector<const TCrossProgramData*> out;
    out.reserve(items_.size());
    for (const Item& i : items_)
        out.push_back(i.record.get());
    return out;
}

std::vector<TCrossProgramData> ProgramList::entries() const
{
    std::vector<TCrossProgramData> out;
    out.reserve(items_.size());
    for (const Item& i : items_)
        out.push_back(*i.record);
    return out;
}
