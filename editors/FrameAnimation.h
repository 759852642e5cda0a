#pragma once
// The animation frame: edits an animation entry already in the program (speed and display
// time, live), or adds another animation chosen from the catalogue's list.
#include "editors/EditorFrameBase.h"

class QComboBox;
class QGroupBox;
class QListWidget;

class TfrmAnimation : public TEditorFrameBase
{
    Q_OBJECT
public:
    explicit TfrmAnimation(EditorHost* host, QWidget* parent = nullptr);
    static QString formName() { return QStringLiteral("frmAnimation"); }

    QLabel* pnl1 = nullptr;
    QListWidget* lst1 = nullptr;
    QLabel* lblNotInCatalogue = nullptr; // shown for an entry the catalogue has no place for
    QGroupBox* pnlColor = nullptr;
    QRadioButton* rbOption1 = nullptr; // green clips
    QRadioButton* rbOption2 = nullptr; // white clips
    QGroupBox* pnlstatic = nullptr;
    QRadioButton* rbStatic1 = nullptr;
    QRadioButton* rbStatic2 = nullptr;
    QComboBox* ComboBox1 = nullptr; // the catalogue's lines, never shown

    // The animation's name is taken from the list, in the current language.
    void init(const TDataClass& setData) override;
    // Reads the catalogue into the list and fills the animation tables.
    void loadCatalogue();

    void lst1Click(int row);

protected:
    void showOptions() override;
    void preview() override;
    void loadChoices() override { loadCatalogue(); }
    QStringList ownMessageKeys() const override;

private:
    bool loaded_ = false;
    bool initialised_ = false;
};
