#pragma once
// The main window as the editors see it: its program list, its simulated cross and clip
// player, and clip players for the editors' own windows.
#include "editors/EditorHost.h"

class TMainFrm;

class MainEditorHost final : public EditorHost
{
public:
    explicit MainEditorHost(TMainFrm& main) : main_(main) {}

    std::vector<TCrossProgramData> programEntries() const override;
    bool AddToList(const TDataClass& MyProgram) override;
    void FreshList(const TDataClass& MyProgram) override;
    void deleteEntry(int index) override;
    void clickLastEntry() override;
    void enableProgramArea() override;
    void focusProgramList() override;
    void ChgBtnColr(int flag) override;
    void previewOnCross(const CrossPreview& preview) override;
    void previewClip(const QString& clipPath, int speed) override;
    QWidget* createClipPlayer(QWidget* parent, bool stretch) override;
    void playClip(QWidget* player, const QString& clipPath, int speed) override;

private:
    TMainFrm& main_;
};
