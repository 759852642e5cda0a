#pragma once
// What the editors need of the main window, without knowing it: the program list, the
// previews in its left area, and clip players for their own windows. The application wires
// the main window in; tests give their own.
#include "core/ProgramData.h"
#include "editors/EditorRules.h"
#include <QString>
#include <vector>

class QWidget;

class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // --- the program list -------------------------------------------------------------------
    // Every entry, in list order.
    virtual std::vector<TCrossProgramData> programEntries() const = 0;
    // Appends a copy and selects it; false (nothing added) when the list is full.
    virtual bool AddToList(const TDataClass& MyProgram) = 0;
    // Copies the values into the selected entry; its caption stays.
    virtual void FreshList(const TDataClass& MyProgram) = 0;
    // Selects the entry and runs the delete button's handler.
    virtual void deleteEntry(int index) = 0;
    // Selects the last entry and runs the list's click handler (its editor opens).
    virtual void clickLastEntry() = 0;
    // Enables the program area (Area_C) if it is disabled.
    virtual void enableProgramArea() = 0;
    virtual void focusProgramList() = 0;
    virtual void ChgBtnColr(int flag) = 0;

    // --- the main window's previews ---------------------------------------------------------
    // Shows the entry on the simulated cross: the cross visible (the clip player hidden),
    // Stop, the entry's values in their fixed order, Start.
    virtual void previewOnCross(const CrossPreview& preview) = 0;
    // Stops and hides the simulated cross and plays the clip on the clip player; an empty
    // path shows no clip.
    virtual void previewClip(const QString& clipPath, int speed) = 0;

    // --- clip players in the editors' own windows -------------------------------------------
    // A clip player as a child of parent; stretched, the clip fills it.
    virtual QWidget* createClipPlayer(QWidget* parent, bool stretch) = 0;
    // Plays a clip (path as built, ".swf") on a player made above; an empty path shows none.
    virtual void playClip(QWidget* player, const QString& clipPath, int speed) = 0;
};
