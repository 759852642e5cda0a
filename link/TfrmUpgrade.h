#pragma once
// The upgrade window: step 1 asks the enrolled crosses for their hardware version; step 2
// opens an upgrade package (its new version shows beside each cross it has firmware for) and
// uploads it to the ticked crosses that need it, then lets the program start again. The
// upload itself is Upgrade::UploadUpgrade; this window builds the controls and shows results.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class DeviceLink;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace Upgrade {
struct Row;
}

class TfrmUpgrade : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 338;
    static constexpr int ClientHeight = 371;
    enum Column { ColTick, ColSerial, ColCurrent, ColNew, ColumnCount };

    explicit TfrmUpgrade(DeviceLink* link, QWidget* parent = nullptr);
    static QString windowName() { return QStringLiteral("frmUpgrade"); }

    QGroupBox* GroupBox1 = nullptr; // "Step1"
    QPushButton* btn1 = nullptr;
    QTableWidget* NextGrid1 = nullptr;
    QGroupBox* GroupBox2 = nullptr; // "Step2"
    QPushButton* btn2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btn3 = nullptr;
    QProgressBar* pb1 = nullptr;

    // The open dialog, given its start folder: the package chosen, empty when cancelled.
    // Tests replace it.
    std::function<QString(const QString& folder)> dlgOpen1;
    // After a completed upgrade: the program ends and starts again.
    std::function<void()> restartProgram;
    // The pauses of the upload; tests shorten them.
    int firmwareSwitchMs;
    int finishMs;

    // Shows the window modally over the main window, centred on the screen.
    void execCentred(QWidget* mainWindow = nullptr);

    void FormShow();
    void btn1Click();
    void btn2Click();
    void btn3Click();

    // The package folder the last LOAD uses; empty until a package was unpacked.
    QString packageFolder() const { return packageFolder_; }
    std::vector<Upgrade::Row> rows() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addRow(const QString& serial);
    void setCell(int row, int col, const QString& text);
    void setBusy(bool on);
    void updateLoadButton();

    DeviceLink* link_;
    QString packageFolder_;
    bool busy_ = false;
    bool versionKnown_ = false; // a cross answered: step 2 is open
};
