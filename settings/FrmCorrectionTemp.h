#pragma once
// The temperature-correction window, shown modelessly: a correction of −10 … 10 degrees,
// stored and sent to the master cross by the "℃" button, which leaves the window open.
#include "settings/SettingsDialog.h"

class DeviceLink;
class QPushButton;
class QSpinBox;

class TfrmCorrectionTempWnd : public SettingsDialog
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    DeviceLink* link_;
};
