#pragma once
// The animation window: every animation of the catalogue in two lists, "Classic" (taking part
// in the cross's random play) and "Specific"; up to seven ticked, each with its own speed and
// display time, previewed as a clip. OK replaces the program's animation entries by the
// ticked ones.
#include "editors/AnimationChoices.h"
#include <QDialog>
#include <cstdint>

class EditorHost;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmAnimationWnd : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 842;
    static constexpr int ClientHeight = 533;

    // host: the main window's program list and the clip player maker; mainWindow: the window
    // it is centred on.
    explicit TfrmAnimationWnd(EditorHost* host, QWidget* mainWindow = nullptr);
    ~TfrmAnimationWnd() override;
    static QString windowName() { return QStringLiteral("frmAnimationWnd"); }

    // Left column.
    QFrame* cxgrpbxA = nullptr;
    QWidget* imgGif = nullptr; // the clip player, 192 x 192, stretched
    QFrame* pnlCorner[5] = {}; // pnl1 … pnl4: the corners of the clip
    QLabel* pnl6 = nullptr;    // "Color"
    QGroupBox* cxrdgrp1 = nullptr;
    QLabel* Pstatic = nullptr;
    QGroupBox* rg1 = nullptr;
    QLabel* pnlSpeed = nullptr;
    QSlider* trckbrSpeed = nullptr;
    QLabel* pnlStop = nullptr;
    QSlider* trckbrstop = nullptr;
    QPushButton* btnOk = nullptr;
    // The visible lists.
    QLabel* Panel1 = nullptr; // "Classic"
    QTreeWidget* ListView1 = nullptr;
    QLabel* Panel2 = nullptr; // "Specific"
    QTreeWidget* ListView2 = nullptr;
    // Out of sight: the master list (its ticks are the truth), the limit text, the catalogue.
    QGroupBox* cxgrpbxHidden = nullptr;
    QTreeWidget* lv1 = nullptr;
    QLabel* lbl5 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    bool IsInitComplete = false;
    AnimationChoiceList& choices() { return choices_; }

    // Shows the window modally, centred on the main window.
    void execCentred();

    void FormShow();
    void SetVCLProperties();
    void SetAnimation();
    void SelectList(int index);
    int GetCheckedCount() const { return choices_.GetCheckedCount(); }
    bool IsCanAppend() const { return choices_.IsCanAppend(); }
    bool IsLockList() const { return choices_.IsLockList(); }
    bool IsNeedUpdate() const { return choices_.IsNeedUpdate(); }
    bool CheckAnimationIsRandom(int index) const { return choices_.CheckAnimationIsRandom(index); }

    // Handlers.
    void Sync_LstOnClick(QTreeWidget* list);
    void Sync_LstItemChecked(QTreeWidget* list, QTreeWidgetItem* item);
    void lv1ItemChecked(int index);
    void lv1Click();
    void trckbrSpeedChange();
    void trckbrstopChange();
    void cxrdgrp1Click();
    void btnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* makeList(QWidget* parent, const char* name, QRect geometry);
    QSlider* makeBar(const char* name, QLabel*& minus, QLabel*& plus);
    void placeOptions();
    int selectedIndex() const;
    void selectMaster(int index);
    void setMasterTicked(int index, bool on);
    static void setChecked(QTreeWidgetItem* item, bool on);
    // Sets the check state without running the window's tick handlers.
    void setCheckedQuietly(QTreeWidgetItem* item, bool on);
    static int indexOf(const QTreeWidgetItem* item);
    void repaintLists();

    EditorHost* host_;
    QWidget* mainWindow_;
    AnimationChoiceList choices_;
    QLabel* barLabels_[4] = {}; // "-" and "+" of both bars
    int syncing_ = 0;           // check states set by the window itself
    bool selecting_ = false;    // SelectList is showing a record
    QString playing_;           // clip and speed now shown, so a second click does not restart it
};
