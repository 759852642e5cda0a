#pragma once
// The working-hours window: the shop's two opening periods of each day, its Non-Stop days and
// the cross's power-off and power-on times. Every time is chosen from a menu, never typed;
// WorkingHourSchedule keeps the times in order. Valider stores them and sends them to the
// master cross, or only stores them while COMPLETE MY PROGRAM runs.
#include "settings/SettingsDialog.h"
#include "settings/WorkingHourSchedule.h"
#include <array>

class DeviceLink;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TfrmWorkingHourWnd : public SettingsDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 565;
    static constexpr int ClientHeight = 359;
    // Where the menus open: at the field's left edge, this far above its bottom edge.
    static constexpr int HourMenuRise = 280;
    static constexpr int MinuteMenuRise = 100;

    explicit TfrmWorkingHourWnd(DeviceLink* link, QWidget* mainWindow = nullptr);
    ~TfrmWorkingHourWnd() override;
    static QString windowName() { return QStringLiteral("frmWorkingHourWnd"); }

    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, WorkingHourSchedule::Days> dayLabels{}; // lblDay1 (Monday) … lblDay7
    QLabel* lblNonStop = nullptr;
    // Edit[1] … Edit[56], read-only: hour and minute of every time of the week.
    std::array<QLineEdit*, WorkingHourSchedule::GridFields + 1> Edit{};
    // CheckBox[1] (Monday) … CheckBox[7] (Sunday): the day runs without a break.
    std::array<QCheckBox*, WorkingHourSchedule::Days + 1> CheckBox{};
    QCheckBox* chk1 = nullptr;
    QLineEdit* edt1 = nullptr; // power-off hour
    QLineEdit* edt2 = nullptr; // power-off minute
    QLabel* lblPowerOn = nullptr;
    QLineEdit* edt3 = nullptr; // power-on hour
    QLineEdit* edt4 = nullptr; // power-on minute
    QPushButton* btnOK = nullptr;
    QPushButton* btnFAQ = nullptr;
    QMenu* pm1 = nullptr; // grid hours "00" … "23"
    QMenu* pm2 = nullptr; // grid minutes "00" … "55"
    QMenu* pm3 = nullptr; // power-off hour "0" … "23"
    QMenu* pm4 = nullptr; // power-off minute "0" … "55", the value in the item's data
    QMenu* pm5 = nullptr; // power-on hour
    QMenu* pm6 = nullptr; // power-on minute

    // The grid field last pressed: where pm1 and pm2 write.
    QLineEdit* FouceObject = nullptr;

    // What the fields show.
    const WorkingHourSchedule& schedule() const { return schedule_; }

    void FormShow();
    void FormDestroy();
    // Puts one stored day value into row WeekIndex (0 = Monday … 6 = Sunday).
    void SplitTimeValue(int WeekIndex, const QString& Value);
    void EditMouseDown(QLineEdit* field, Qt::MouseButton button);
    void PowerEditMouseDown(QLineEdit* field, Qt::MouseButton button);
    void PopMenuItemClick(QAction* item);
    void MenuItemClick(QAction* item);
    void MenuItem2Click(QAction* item);
    void MenuItem_Click(QAction* item);
    void MenuItem2_Click(QAction* item);
    void CheckBoxClick(int n);
    void chk1Click();
    void btnOKClick();
    void btnFAQClick();

    // The menu a field opens; nullptr for any other widget.
    QMenu* menuOf(const QLineEdit* field) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void buildPowerRow();
    QMenu* buildMenu(const char* name, int last, int step, bool twoDigitCaptions,
                     void (TfrmWorkingHourWnd::*handler)(QAction*));
    void openMenu(QLineEdit* field);
    // A power menu's item: the schedule's rule for that field, then the fields show it.
    void choosePower(QAction* item, void (WorkingHourSchedule::*choose)(int));
    int editNumberOf(const QLineEdit* field) const;
    void showSchedule();

    DeviceLink* link_;
    WorkingHourSchedule schedule_;
};
