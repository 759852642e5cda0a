#pragma once
// The contour window: the lighting mode of the cross's contour, stored on OK and sent to the
// crosses the user selects, or only stored while COMPLETE MY PROGRAM runs.
#include "settings/SettingsDialog.h"
#include <cstdint>
#include <functional>

class DeviceLink;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TfrmContour : public SettingsDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 313;
    static constexpr int ClientHeight = 110;

    explicit TfrmContour(DeviceLink* link, QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("frmContour"); }

    // Three radio items in three columns; the item index is ContourValue.
    QGroupBox* rgContour = nullptr;
    QPushButton* Button1 = nullptr;

    // The item chosen, -1 for none.
    int itemIndex() const;
    void setItemIndex(int index);

    // The cross selection window, shown modally; true when it was confirmed.
    std::function<bool()> selectCrosses;

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DeviceLink* link_;
    QButtonGroup* items_ = nullptr;
    // The mode shown: the stored one until the user picks another, so that a stored value
    // outside the three modes is kept when none is picked.
    std::int32_t shownValue_ = 0;
};
