#pragma once
// The brightness window: three levels to choose from, stored on OK and sent to the crosses the
// user selects, or only stored while COMPLETE MY PROGRAM asks for it.
#include <QDialog>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>

class DeviceLink;
class QFrame;
class QPushButton;
class QToolButton;

class TfrmBrightnessWnd : public QDialog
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

    // Shows the window modally, centred on the main window; true when it closed with OK.
    bool execCentred();

    void FormShow();
    void RzToolButtonClick(int tag);
    void Button1Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void paintButtons(std::uint8_t level);

    DeviceLink* link_;
    QWidget* mainWindow_;
    bool busy_ = false; // OK is being handled: selection or sequence on the stack
};
