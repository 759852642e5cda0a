#pragma once
// The enrolment window: type a cross's serial number, prove it with a short exchange, and
// keep the list of enrolled crosses. Only the slave group is shown; the master group is
// loaded and saved with it.
#include "settings/CrossRegister.h"
#include "settings/SerialEntry.h"
#include <QDialog>
#include <QPointer>
#include <functional>

class DeviceLink;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmRegisterWnd : public QDialog
{
    Q_OBJECT
public:
    // link: the transport the exchanges go through; mainWindow: the window it is centred on.
    explicit TfrmRegisterWnd(DeviceLink* link, QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("frmRegisterWnd"); }

    // Master group (hidden) and slave group, each with a row of three edits, an OK button and
    // a grid.
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QTableWidget* NextGrid1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button2 = nullptr;
    QTableWidget* NextGrid2 = nullptr;
    QLabel* img1 = nullptr; // transparent: a double click queries every cross in range

    // Brings the progress window to the front after an enrolment.
    std::function<void()> raiseProgressWnd;

    CrossRegister& crossRegister() { return register_; }

    // Opened by the start-up check (modeless) and by the Tools menu (modal). When the window
    // is already open, it is only brought to the front.
    void showModeless();
    void showModal();

    void FormShow();
    void Button1Click();
    void Button2Click();
    void NextGrid1CellClick(int ACol, int ARow);
    void NextGrid2CellClick(int ACol, int ARow);
    void img1DblClick();
    // The grids show the register's rows.
    void refreshGrids();

    // Refused while a send sequence runs; otherwise both files are written.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildGroup(RegisterGrid which, QLineEdit* (&edits)[3], QPushButton*& button,
                          QTableWidget*& grid);
    QLineEdit* editOf(QObject* edit, SerialEntry::Part part) const;
    bool busy() const;
    // typed: the serial came from the edits, which are emptied afterwards.
    void enrol(RegisterGrid grid, const QString& serial, bool typed);
    void cellClick(RegisterGrid grid, int ACol, int ARow);
    void refreshGrid(QTableWidget* grid, const QList<RegisterRow>& rows);
    void showError(const QString& error);

    DeviceLink* link_;
    QPointer<QWidget> centreOn_; // not the parent: a window of its own
    CrossRegister register_;
    QLineEdit* masterEdits_[3] = {};
    QLineEdit* slaveEdits_[3] = {};
};
