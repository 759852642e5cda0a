#pragma once
// The cross selection window, shown modally before every send: tick the enrolled crosses
// that are to receive it, and say whether they are to be synchronised with the first one.
#include "settings/CrossSelection.h"
#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TFrmCrossSnListWnd : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 339;
    static constexpr int ClientHeight = 242;
    enum Column { ColCheck, ColSerial, ColumnCount = 6 };

    explicit TFrmCrossSnListWnd(QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("FrmCrossSnListWnd"); }

    QLabel* lbl1 = nullptr;
    QTableWidget* NextGrid1 = nullptr;
    QGroupBox* grp1 = nullptr;
    QLabel* lbl2 = nullptr;
    QGroupBox* rg1 = nullptr; // two columns: yes, no
    QRadioButton* rg1Yes = nullptr;
    QRadioButton* rg1No = nullptr;
    QLineEdit* edt1 = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel

    CrossSelection& selection() { return selection_; }

    // Shows the window modally, centred on the main window; true when OK was chosen.
    bool chooseCrosses();

    void FormShow();
    void NextGrid1Change();
    void rg1Click();
    void Button1Click();
    // Cancel and Escape: the master cross and the synchronisation choice go back to what they
    // were when the window showed; nothing is written.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();
    void showSyncState(const SelectionView& view);
    // The group, its label, the yes/no choice and the master serial.
    void enableSyncQuestion(bool on);

    CrossSelection selection_;
    QPointer<QWidget> centreOn_; // not the parent: a window of its own
    bool filling_ = false;
};
