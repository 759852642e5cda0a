#pragma once
// The temperature-correction window, shown modelessly: a correction of −10 … 10 degrees,
// stored and sent to the master cross by the "℃" button, which leaves the window open.
#include <QDialog>

class DeviceLink;
class QPushButton;
class QSpinBox;

class TfrmCorrectionTempWnd : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 293;
    static constexpr int ClientHeight = 175;

    explicit TfrmCorrectionTempWnd(DeviceLink* link, QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("frmCorrectionTempWnd"); }

    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* Button2 = nullptr;

    // Shows the window modelessly, centred on the main window.
    void showCentredOn(QWidget* w);

    void FormShow();
    void Button2Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DeviceLink* link_;
    bool busy_ = false;
};
