/*
 * Adapts the main window to the editor host interface. List operations go to TMainFrm and its
 * ProgramList. The preview calls switch between the simulated cross and the clip player, which
 * share one 96-pixel square in area A: each call hides one and shows the other.
 */
#include "app/MainEditorHost.h"
#include "app/TMainFrm.h"
#include "cross/ProgramSequencer.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include <QListWidget>

std::vector<TCrossProgramData> MainEditorHost::programEntries() const
{
    return main_.programList().entries();
}

bool MainEditorHost::AddToList(const TDataClass& MyProgram)
{
    return main_.AddToList(MyProgram);
}

void MainEditorHost::FreshList(const TDataClass& MyProgram)
{
    main_.FreshList(MyProgram);
}

// Deletion selects the row and then runs the main window's delete-button handler, so the bound
// frame closes and the view is rebuilt just as on a user click. An index out of range does
// nothing.
void MainEditorHost::deleteEntry(int index)
{
    if (index < 0 || index >= main_.programList().count())
        return;
    main_.programList().select(index);
    main_.btnlist1Click();
}

// Selects the last entry in both the model and the view before calling the click handler, because
// that handler reads the view's current row. An empty list does nothing.
void MainEditorHost::clickLastEntry()
{
    const int last = main_.programList().count() - 1;
    if (last < 0)
        return;
    main_.programList().select(last);
    main_.chklst1->setCurrentRow(last);
    main_.chklst1Click();
}

void MainEditorHost::enableProgramArea()
{
    // Only the panel itself is enabled here; the list buttons keep whatever state they had.
    if (!main_.Area_C->isEnabled())
        main_.Area_C->setEnabled(true);
}

void MainEditorHost::focusProgramList()
{
    main_.chklst1->setFocus();
}

void MainEditorHost::ChgBtnColr(int flag)
{
    main_.ChgBtnColr(flag);
}

void MainEditorHost::previewOnCross(const CrossPreview& p)
{
    // The clip player sits over the cross: it gives way.
    main_.imgGif->clear();
    // Clearing and hiding the clip player lets the cross, shown next, take the square.
    main_.imgGif->hide();
    TCrossLed& cross = *main_.crsld1;
    cross.show();
    ProgramSequencer::playOnCross(cross.engine(), p);
    cross.update();
}

void MainEditorHost::previewClip(const QString& clipPath, int speed)
{
    // The cross is stopped and hidden before the clip plays in its place; previewOnCross undoes
    // this.
    main_.crsld1->setStop(true);
    main_.crsld1->hide();
    main_.imgGif->PlayGif(clipPath, speed);
}

QWidget* MainEditorHost::createClipPlayer(QWidget* parent, bool stretch)
{
    auto* player = new TFLCrossImage(parent);
    player->setStretch(stretch);
    return player;
}

void MainEditorHost::playClip(QWidget* player, const QString& clipPath, int speed)
{
    // A widget that is not a TFLCrossImage, such as one not made by createClipPlayer, is ignored.
    if (auto* p = qobject_cast<TFLCrossImage*>(player))
        p->PlayGif(clipPath, speed);
}
