#pragma once
// The main window as the editors see it, for tests: a real program list and real clip players,
// and a record of every preview asked for.
#include "core/ProgramList.h"
#include "cross/TFLCrossImage.h"
#include "editors/EditorHost.h"
#include <QWidget>

class FakeHost : public EditorHost
{
public:
    ProgramList list;
    std::vector<CrossPreview> crossPreviews;
    std::vector<ClipPreview> mainClips; // on the main window's clip player
    std::vector<ClipPreview> ownClips;  // on the editors' own players
    int freshLists = 0, lastClicks = 0, areaEnabled = 0, listFocused = 0;
    std::vector<int> buttonColours;

    std::vector<TCrossProgramData> programEntries() const override
    {
        std::vector<TCrossProgramData> out;
        for (const TCrossProgramData* r : list.records())
            out.push_back(*r);
        return out;
    }
    bool AddToList(const TDataClass& e) override { return list.AddToList(e); }
    void FreshList(const TDataClass& e) override
    {
        ++freshLists;
        list.FreshList(e);
    }
    void deleteEntry(int index) override
    {
        list.select(index);
        list.deleteSelected();
    }
    void clickLastEntry() override
    {
        list.select(list.count() - 1);
        ++lastClicks;
    }
    void enableProgramArea() override { ++areaEnabled; }
    void focusProgramList() override { ++listFocused; }
    void ChgBtnColr(int flag) override { buttonColours.push_back(flag); }
    void previewOnCross(const CrossPreview& p) override { crossPreviews.push_back(p); }
    void previewClip(const QString& path, int speed) override
    {
        mainClips.push_back({path, speed});
    }
    QWidget* createClipPlayer(QWidget* parent, bool stretch) override
    {
        auto* p = new TFLCrossImage(parent);
        p->setStretch(stretch);
        return p;
    }
    void playClip(QWidget* player, const QString& path, int speed) override
    {
        ownClips.push_back({path, speed});
        static_cast<TFLCrossImage*>(player)->PlayGif(path, speed);
    }
};
