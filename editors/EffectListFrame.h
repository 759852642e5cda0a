#pragma once
// What the time, temperature and text frames share: the header "EFFECT" and the effect list
// lst1, loaded from the language folder each time the frame becomes visible, item n being
// show style n.
#include "editors/EditorFrameBase.h"

class QListWidget;

class TEffectListFrame : public TEditorFrameBase
{
    Q_OBJECT
public:
    // listFile: the effect list in the language folder ("Time.txt", "Temp.txt", "Text1.txt").
    TEffectListFrame(const char* formName, const char* listFile, EditorHost* host,
                     QWidget* parent = nullptr);

    QLabel* pnl1 = nullptr;
    QListWidget* lst1 = nullptr;

    // ProramShowStyle := the list position + 1; a click beside the items stores 0.
    void lst1Click(int ItemIndex);
    // Replaces the list's items with the current language's effects.
    void loadEffects();

protected:
    // The header and the list, height pixels high.
    void addEffectList(int height);
    // Selects the entry's effect (none for a style the list does not hold).
    void showEffect();
    void loadChoices() override { loadEffects(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString listFile_;
};

// The form the time and temperature frames share: colours, mini cross, reversed, the effect
// (75 pixels), speed and display time. The speed matters only for the moving effects (2 and
// later), so the bar is enabled only for them.
class TTimeTempFrame : public TEffectListFrame
{
    Q_OBJECT
public:
    TTimeTempFrame(const char* formName, const char* listFile, EditorHost* host,
                   QWidget* parent = nullptr);

protected:
    void showOptions() override;
};
