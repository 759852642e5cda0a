#pragma once
// The brightness window: three levels to choose from, stored on OK and sent to the crosses the
// user selects, or only stored while COMPLETE MY PROGRAM asks for it.
#include "settings/SettingsDialog.h"
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>

class DeviceLink;
class QFrame;
class QPushButton;
class QToolButton;

class TfrmBrightnessWnd : public SettingsDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 315;
    static constexpr int ClientHeight = 154;

    // link: what the levels are sent through; mainWindow: the window it is centred on.
    explicit TfrmBrightnessWnd(DeviceLink* link, QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("frmBrightnessWnd"); }

    QFrame* Panel1 = nullptr;
    QToolButton* RzToolButton[5] = {}; // RzToolButton[1] … RzToolButton[4], tags 0 … 3
    QPushButton* Button1 = nullptr;
    // Picture i: level i selected; picture i + 4: level i not selected.
    std::array<QPixmap, 8> ImageList1;

    // The level shown as selected.
    std::uint8_t SelectedBrightness = 0;

    // The cross selection window, shown modally; true when it was confirmed.
    std::function<bool()> selectCrosses;

    void FormShow();
    void RzToolButtonClick(int tag);
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void paintButtons(std::uint8_t level);

    DeviceLink* link_;
};
