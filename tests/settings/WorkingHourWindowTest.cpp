// The working-hours window against the simulated transmitter: what it shows, how its menus
// open and what they change, what Valider stores and sends to the master cross, and the Tools
// item that opens it.
#include "SettingsTestSupport.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "settings/FrmWorkingHour.h"
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <random>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Cmd = TProgramSendCmd;
using Schedule = WorkingHourSchedule;

// Serial of the one simulated cross; every expected frame is addressed to it.
const QByteArray Master = "QV014-0001";
const QString DefaultDay = QStringLiteral("09:00,12:00,14:00,18:00");

// One expected send: the target serial, the two-byte code of the command and the payload.
Sent toMaster(Cmd cmd, const QByteArray& payload)
{
    return {Master, GetCmd2Byte(cmd), payload};
}

// The eight bytes sent for a day whose Non-Stop box is checked, in place of its four times.
const QByteArray NonStopDay = QByteArray::fromHex("0000235923590000");

// Concatenates the bytes the given number of times; zero gives an empty array.
QByteArray repeated(const QByteArray& bytes, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += bytes;
    return out;
}

// The action texts of a menu, in menu order.
QStringList captionsOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->text();
    return out;
}

// Values from 0 to last in the given step, either padded to two digits or plain; numbers(55, 5,
// true) gives "00", "05" up to "55".
QStringList numbers(int last, int step, bool twoDigits)
{
    QStringList out;
    for (int v = 0; v <= last; v += step)
        out << (twoDigits ? QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'))
                          : QString::number(v));
    return out;
}

// Clicks a menu item as a person does: on the item inside the open menu.
void clickItem(QMenu* menu, const QString& caption)
{
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            item = a;
    ASSERT_NE(item, nullptr) << caption.toStdString();
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_FALSE(menu->isVisible());
}

class WorkingHourWindow : public SimulatedCrossesTest
{
protected:
    WorkingHourWindow() : SimulatedCrossesTest(Master, {Master}) {}
    // The six menus are hidden before the base teardown runs, so a menu left open by a failed step
    // does not stay shown.
    void TearDown() override
    {
        for (QMenu* m : {wnd.pm1, wnd.pm2, wnd.pm3, wnd.pm4, wnd.pm5, wnd.pm6})
            m->hide();
        SimulatedCrossesTest::TearDown();
    }
    // What row r shows, in the stored form.
    QString row(int r) const
    {
        QStringList times;
        for (int t = 0; t < 4; ++t)
            times << edit(r, t, Schedule::Part::Hour)->text() + ':' +
                         edit(r, t, Schedule::Part::Minute)->text();
        return times.join(',');
    }
    // Finds the field through the schedule's edit numbering, so the tests and the window share one
    // mapping; Edit is used from index 1 up.
    QLineEdit* edit(int r, int t, Schedule::Part part) const
    {
        return wnd.Edit[std::size_t(Schedule::editNumber(r, t, part))];
    }
    QString powerOff() const { return wnd.edt1->text() + ':' + wnd.edt2->text(); }
    QString powerOn() const { return wnd.edt3->text() + ':' + wnd.edt4->text(); }

    // A left press on the field opens its menu; then the item is clicked.
    void choose(QLineEdit* field, const QString& caption)
    {
        ASSERT_TRUE(field->isEnabled());
        QTest::mousePress(field, Qt::LeftButton);
        clickItem(wnd.menuOf(field), caption);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // The window is built on the fixture's link to the simulated transmitter.
    TfrmWorkingHourWnd wnd{&link};
};

} // namespace

TEST_F(WorkingHourWindow, DefaultsShowEveryDayNonStopAndThePowerScheduleOn)
{
    wnd.show();
    EXPECT_EQ(wnd.size(), QSize(565, 359));
    EXPECT_EQ(wnd.FouceObject, nullptr);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(row(r), DefaultDay) << r;
        // The check boxes are numbered from 1, so row r uses CheckBox[r + 1].
        EXPECT_TRUE(wnd.CheckBox[std::size_t(r + 1)]->isChecked()) << r;
    }
    for (int n = 1; n <= 56; ++n) {
        QLineEdit* e = wnd.Edit[std::size_t(n)];
        EXPECT_EQ(e->objectName(), QStringLiteral("Edit%1").arg(n));
        EXPECT_TRUE(e->isReadOnly()) << n;
        // A checked Non-Stop box disables the four times of its row, so with the defaults every
        // grid field is disabled.
        EXPECT_FALSE(e->isEnabled()) << n; // every row Non-Stop
        EXPECT_EQ(e->width(), 30) << n;
    }
    EXPECT_TRUE(wnd.chk1->isChecked());
    EXPECT_EQ(powerOff(), "21:00");
    EXPECT_EQ(powerOn(), "08:00");
    for (QLineEdit* e : {wnd.edt1, wnd.edt2, wnd.edt3, wnd.edt4}) {
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(e->width(), 30);
    }

    // The built-in captions, in French as the window was designed.
    EXPECT_EQ(wnd.GroupBox1->title(), "Heures d'ouverture");
    EXPECT_EQ(wnd.GroupBox1->geometry(), QRect(8, 7, 473, 257));
    QStringList days;
    for (const QLabel* l : wnd.dayLabels)
        days << l->text();
    EXPECT_EQ(days, (QStringList{"Lundi", "Mardi", "Wercredi", "Jeudi", "Vendredi", "Samedi",
                                 "Dimanche"}));
    EXPECT_EQ(wnd.lblNonStop->text(), "Non-Stop");
    EXPECT_EQ(wnd.chk1->text(), "JE SOUHAITE QUE MA CROIX S'ETEIGNE A");
    EXPECT_EQ(wnd.btnOK->text(), "Valider");
    EXPECT_EQ(wnd.btnOK->size(), QSize(134, 25));
    EXPECT_EQ(wnd.btnFAQ->text(), "?");
    EXPECT_EQ(wnd.btnFAQ->toolTip(), "JOUR DE FERMETURE ?");
}

TEST_F(WorkingHourWindow, EachFieldHasItsMenuOfTheGivenValues)
{
    // The grid menus show padded values (hours 00 to 23, minutes 00 to 55 in fives); the power
    // menus show plain numbers.
    EXPECT_EQ(captionsOf(wnd.pm1), numbers(23, 1, true));
    EXPECT_EQ(captionsOf(wnd.pm2), numbers(55, 5, true));
    for (QMenu* hours : {wnd.pm3, wnd.pm5})
        EXPECT_EQ(captionsOf(hours), numbers(23, 1, false));
    for (QMenu* minutes : {wnd.pm4, wnd.pm6}) {
        EXPECT_EQ(captionsOf(minutes), numbers(55, 5, false));
        for (const QAction* a : minutes->actions())
            EXPECT_EQ(a->data().toInt(), a->text().toInt()); // the Tag is the value
    }
    // Odd edit numbers are hour fields and share pm1; even ones are minute fields and share pm2.
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(wnd.menuOf(wnd.Edit[std::size_t(n)]), n % 2 ? wnd.pm1 : wnd.pm2) << n;
    EXPECT_EQ(wnd.menuOf(wnd.edt1), wnd.pm3);
    EXPECT_EQ(wnd.menuOf(wnd.edt2), wnd.pm4);
    EXPECT_EQ(wnd.menuOf(wnd.edt3), wnd.pm5);
    EXPECT_EQ(wnd.menuOf(wnd.edt4), wnd.pm6);
}

TEST_F(WorkingHourWindow, TheLeftButtonOpensTheMenuAboveTheFieldAndTheRightOneOnlyAims)
{
    // All rows are taken out of Non-Stop so the grid fields are enabled and take presses.
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,0,0,0,0,0,0";
    wnd.show();
    QLineEdit* minute = wnd.Edit[2];
    QTest::mousePress(minute, Qt::LeftButton);
    EXPECT_EQ(wnd.FouceObject, minute);
    ASSERT_TRUE(wnd.pm2->isVisible());
    const QPoint bottomLeft = minute->mapToGlobal(QPoint(0, minute->height()));
    // The menu opens at the field's bottom-left corner, raised by MinuteMenuRise.
    EXPECT_EQ(wnd.pm2->pos(), bottomLeft - QPoint(0, TfrmWorkingHourWnd::MinuteMenuRise));
    wnd.pm2->hide();

    // Another button only makes the field the target; its context menu is the same menu.
    QLineEdit* hour = wnd.Edit[29];
    QTest::mousePress(hour, Qt::RightButton);
    EXPECT_EQ(wnd.FouceObject, hour);
    EXPECT_FALSE(wnd.pm1->isVisible());
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 5),
                              hour->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(hour, &context);
    ASSERT_TRUE(wnd.pm1->isVisible());
    // Field 29 is Monday's time 3 hour, so picking 15 sets times 3 and 4 to 15:00.
    clickItem(wnd.pm1, "15");
    EXPECT_EQ(row(0), "09:00,12:00,15:00,15:00");

    // The power fields' context menus are theirs too.
    QContextMenuEvent onPowerOn(QContextMenuEvent::Mouse, QPoint(5, 5),
                                wnd.edt4->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(wnd.edt4, &onPowerOn);
    EXPECT_TRUE(wnd.pm6->isVisible());
    wnd.pm6->hide();
    // Opening a power field's menu leaves the grid's target as it was.
    EXPECT_EQ(wnd.FouceObject, hour); // the grid's target stays

    // Each show starts without a target.
    wnd.hide();
    wnd.show();
    EXPECT_EQ(wnd.FouceObject, nullptr);
}

TEST_F(WorkingHourWindow, TheMenusKeepTheDayInOrderAndThePowerOffAfterClosing)
{
    app.config.Nor_WorkingHourTueValue = "09:30,12:00,14:00,18:00";
    // Only Tuesday is out of Non-Stop, so only row 1 is enabled.
    app.config.Nor_WorkingHourNonStopCheckedValue = "1,0,1,1,1,1,1";
    wnd.show();
    EXPECT_TRUE(edit(1, 0, Schedule::Part::Hour)->isEnabled());
    EXPECT_FALSE(edit(0, 0, Schedule::Part::Hour)->isEnabled());

    // Time 1 takes the day with it, and the power-off time becomes the latest closing time.
    choose(wnd.Edit[5], "10");
    EXPECT_EQ(row(1), "10:30,10:30,10:30,10:30");
    EXPECT_EQ(powerOff(), "18:00");

    // Each show reloads: nothing was stored.
    wnd.hide();
    wnd.show();
    EXPECT_EQ(row(1), "09:30,12:00,14:00,18:00");
    EXPECT_EQ(powerOff(), "21:00");

    choose(wnd.Edit[33], "13"); // Tuesday, hour of time 3
    EXPECT_EQ(row(1), "09:30,12:00,13:00,13:00");
    EXPECT_EQ(powerOff(), "18:00"); // every other day closes at 18:00

    // An earlier time than the previous one is raised to it, and so is what follows.
    choose(wnd.Edit[33], "11");
    EXPECT_EQ(row(1), "09:30,12:00,12:00,12:00");
    choose(wnd.Edit[34], "05"); // 12:05 after 12:00 is fine
    EXPECT_EQ(row(1), "09:30,12:00,12:05,12:05");
    choose(wnd.Edit[7], "10"); // time 2 at 10:00, after 09:30: the rest follows
    EXPECT_EQ(row(1), "09:30,10:00,10:00,10:00");

    // Power-off hour 17 keeps 18.
    choose(wnd.edt1, "17");
    EXPECT_EQ(powerOff(), "18:00");
    choose(wnd.edt1, "22");
    choose(wnd.edt2, "35");
    EXPECT_EQ(powerOff(), "22:35");
    // Power-on 23 with power-off 22:35 gives 22:00, and within that hour stops at 35.
    choose(wnd.edt3, "23");
    EXPECT_EQ(powerOn(), "22:00");
    choose(wnd.edt4, "50");
    EXPECT_EQ(powerOn(), "22:35");
    // Hour 7 is before the power-off hour 22, so any minute is kept.
    choose(wnd.edt3, "7");
    choose(wnd.edt4, "50");
    EXPECT_EQ(powerOn(), "07:50");
}

TEST_F(WorkingHourWindow, PowerOnTwentyThreeWithPowerOffTwentyOneThirtyGivesTwentyOne)
{
    app.config.Nor_WorkingHourPowerOFFTimeValue = "21:30";
    wnd.show();
    choose(wnd.edt3, "23");
    EXPECT_EQ(powerOn(), "21:00");
    EXPECT_EQ(powerOff(), "21:30");
}

TEST_F(WorkingHourWindow, NonStopBoxesAndThePowerBoxOnlyEnableFieldsAndKeepTheirValues)
{
    app.config.Nor_WorkingHourWedValue = "08:00,12:30,13:30,19:00";
    wnd.show();
    EXPECT_EQ(powerOff(), "21:00");
    // Box 3 is Wednesday: its fields 9 to 12 (times 1 and 2) and 37 to 40 (times 3 and 4) become
    // enabled, while Tuesday's 8 and Thursday's 13 stay disabled.
    click(wnd.CheckBox[3]);
    for (int n : {9, 10, 11, 12, 37, 38, 39, 40})
        EXPECT_TRUE(wnd.Edit[std::size_t(n)]->isEnabled()) << n;
    EXPECT_FALSE(wnd.Edit[8]->isEnabled());
    EXPECT_FALSE(wnd.Edit[13]->isEnabled());
    click(wnd.CheckBox[3]);
    EXPECT_FALSE(wnd.Edit[9]->isEnabled());
    // Unchecking the box again disables the fields and leaves their values as they were.
    EXPECT_EQ(row(2), "08:00,12:30,13:30,19:00");

    // Unchecking the power box disables the four power fields and keeps their values.
    click(wnd.chk1);
    for (QLineEdit* e : {wnd.edt1, wnd.edt2, wnd.edt3, wnd.edt4})
        EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(powerOff(), "21:00");
    click(wnd.chk1);
    EXPECT_TRUE(wnd.edt1->isEnabled());
}

TEST_F(WorkingHourWindow, TypingIntoAFieldIsRefusedAndTheKeyboardOpensItsMenu)
{
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,1,1,1,1,1,1";
    wnd.show();
    // Typed digits, letters, deletions and a paste must all leave the text as it was, in both
    // power and grid fields.
    for (QLineEdit* e : {wnd.edt1, wnd.edt2, wnd.Edit[1], wnd.Edit[30]}) {
        const QString before = e->text();
        e->setFocus();
        QTest::keyClicks(e, "7x");
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), before) << e->objectName().toStdString();
    }
    EXPECT_EQ(powerOff(), "21:00");

    // Space on a power field and F4 on a grid field open the field's menu, and F4 also makes the
    // field the grid's target.
    QTest::keyClick(wnd.edt1, Qt::Key_Space);
    EXPECT_TRUE(wnd.pm3->isVisible());
    wnd.pm3->hide();
    QTest::keyClick(wnd.Edit[3], Qt::Key_F4);
    EXPECT_EQ(wnd.FouceObject, wnd.Edit[3]);
    clickItem(wnd.pm1, "13");
    // Field 3 is Monday's time 2 hour, so 13 fills times 2 to 4.
    EXPECT_EQ(row(0), "09:00,13:00,13:00,13:00");
}

TEST_F(WorkingHourWindow, ValiderStoresEveryValueAndSendsTheThreeCommandsToTheMaster)
{
    app.config.Nor_WorkingHourNonStopCheckedValue = "1,0,1,1,1,1,1";
    wnd.show();
    // Each choice fills the later times, so the steps build Tuesday from the front: 08:00, then
    // 12:00, 14:00 and 19:30.
    choose(wnd.Edit[5], "08"); // Tuesday 08:00 all day long, then the rest
    choose(wnd.Edit[7], "12");
    choose(wnd.Edit[33], "14");
    choose(wnd.Edit[35], "19");
    choose(wnd.Edit[36], "30");
    choose(wnd.edt1, "20"); // 19:30 closes last: 20:00 is later
    choose(wnd.edt3, "7");
    choose(wnd.edt4, "30");
    click(wnd.btnOK);

    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    // Monday is a Non-Stop day, Tuesday carries its four times, and the five other days are
    // Non-Stop.
    const QByteArray week =
        NonStopDay + QByteArray::fromHex("0800120014001930") + repeated(NonStopDay, 5);
    // The three commands go to the master in this order: the week, the power-off time and the
    // power-on time.
    EXPECT_EQ(sent(), (std::vector<Sent>{
                          toMaster(Cmd::TCmd_Nor_WorkingHour, week),
                          toMaster(Cmd::TCmd_Nor_PowerOffTime, QByteArray::fromHex("2000")),
                          toMaster(Cmd::TCmd_Nor_PowerOnTime, QByteArray::fromHex("0730")),
                      }));
    // The view is told once that the whole sequence ended, and no send is left marked busy.
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_FALSE(SendBusy);

    const TIniCrossConfigOptions saved = savedConfig();
    EXPECT_EQ(saved.Nor_WorkingHourTueValue, "08:00,12:00,14:00,19:30");
    EXPECT_EQ(saved.Nor_WorkingHourMonValue, DefaultDay);
    EXPECT_EQ(saved.Nor_WorkingHourSunValue, DefaultDay);
    EXPECT_EQ(saved.Nor_WorkingHourNonStopCheckedValue, "1,0,1,1,1,1,1");
    EXPECT_EQ(saved.Nor_WorkingHourPowerOFFTimeValue, "20:00");
    EXPECT_EQ(saved.Nor_WorkingHourPowerOnTimeValue, "07:30");
    EXPECT_TRUE(saved.Nor_WorkingHourPowerCheckedValue);
}

TEST_F(WorkingHourWindow, ValiderWithTheScheduleOffStoresFalseAndStillSendsTheThreeCommands)
{
    wnd.show();
    click(wnd.chk1);
    click(wnd.btnOK);
    // With the power box unchecked, both power commands carry the payload 2400 instead of the
    // stored times.
    EXPECT_EQ(sent(), (std::vector<Sent>{
                          toMaster(Cmd::TCmd_Nor_WorkingHour, repeated(NonStopDay, 7)),
                          toMaster(Cmd::TCmd_Nor_PowerOffTime, QByteArray::fromHex("2400")),
                          toMaster(Cmd::TCmd_Nor_PowerOnTime, QByteArray::fromHex("2400")),
                      }));
    const TIniCrossConfigOptions saved = savedConfig();
    EXPECT_FALSE(saved.Nor_WorkingHourPowerCheckedValue);
    EXPECT_EQ(saved.Nor_WorkingHourPowerOFFTimeValue, "21:00"); // kept for the next time
    EXPECT_EQ(saved.Nor_WorkingHourPowerOnTimeValue, "08:00");
    EXPECT_EQ(view.sendDone, 1);
}

TEST_F(WorkingHourWindow, WhileCompletingTheProgramValiderOnlyStores)
{
    // With the program being completed, Valider only stores: no frame reaches the simulator and
    // the view hears of no send.
    CompletingProgram = true;
    wnd.show();
    click(wnd.CheckBox[7]);
    // Field 53 is Sunday's time 3 hour; 15 fills times 3 and 4, and the power-off time becomes
    // 18:00, the latest closing of the week.
    choose(wnd.Edit[53], "15");
    click(wnd.btnOK);
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    EXPECT_TRUE(sim.frames.empty());
    EXPECT_EQ(view.sendDone, 0);
    const TIniCrossConfigOptions saved = savedConfig();
    EXPECT_EQ(saved.Nor_WorkingHourSunValue, "09:00,12:00,15:00,15:00");
    EXPECT_EQ(saved.Nor_WorkingHourNonStopCheckedValue, "1,1,1,1,1,1,0");
    EXPECT_EQ(saved.Nor_WorkingHourPowerOFFTimeValue, "18:00");
}

TEST_F(WorkingHourWindow, ASilentMasterStopsTheRemainingSendsWithTheValuesAlreadySaved)
{
    sim.cross(Master)->reply = SimTransmitter::Reply::Silence;
    wnd.show();
    choose(wnd.edt1, "23");
    click(wnd.btnOK);
    std::vector<Sent> expected;
    // The first command is sent MaxAttempts times without a reply, and the two power commands are
    // never sent.
    for (int attempt = 0; attempt < DeviceLink::MaxAttempts; ++attempt)
        expected.push_back(toMaster(Cmd::TCmd_Nor_WorkingHour, repeated(NonStopDay, 7)));
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(view.failed);
    EXPECT_EQ(view.sendDone, 1);
    // The values were saved before the sends started, so the failed sends keep the new power-off
    // time.
    EXPECT_EQ(savedConfig().Nor_WorkingHourPowerOFFTimeValue, "23:00");
    EXPECT_FALSE(wnd.isVisible());
}

TEST_F(WorkingHourWindow, MalformedStoredValuesShowDefaultsAndGoOutWellFormed)
{
    // Only two flags are stored, so Wednesday to Sunday read as Non-Stop.
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,0";
    app.config.Nor_WorkingHourMonValue = "ab:cd,9:5";
    app.config.Nor_WorkingHourTueValue = "07:15,11:45,13:15,19:45,20:00,21:00";
    app.config.Nor_WorkingHourPowerOFFTimeValue = "";
    app.config.Nor_WorkingHourPowerOnTimeValue = "7:5";
    wnd.show();
    EXPECT_EQ(row(0), DefaultDay);
    EXPECT_EQ(row(1), "07:15,11:45,13:15,19:45");
    EXPECT_FALSE(wnd.CheckBox[1]->isChecked());
    EXPECT_FALSE(wnd.CheckBox[2]->isChecked());
    EXPECT_TRUE(wnd.CheckBox[3]->isChecked()); // missing flags: Non-Stop
    EXPECT_EQ(powerOff(), "21:00");
    EXPECT_EQ(powerOn(), "08:00");

    click(wnd.btnOK);
    const QByteArray week = QByteArray::fromHex("0900120014001800") +
                            QByteArray::fromHex("0715114513151945") + repeated(NonStopDay, 5);
    EXPECT_EQ(sent(), (std::vector<Sent>{
                          toMaster(Cmd::TCmd_Nor_WorkingHour, week),
                          toMaster(Cmd::TCmd_Nor_PowerOffTime, QByteArray::fromHex("2100")),
                          toMaster(Cmd::TCmd_Nor_PowerOnTime, QByteArray::fromHex("0800")),
                      }));
    // Valider writes the normalized values back to the configuration in memory.
    EXPECT_EQ(app.config.Nor_WorkingHourMonValue, DefaultDay);
    EXPECT_EQ(app.config.Nor_WorkingHourNonStopCheckedValue, "0,0,1,1,1,1,1");
}

TEST_F(WorkingHourWindow, TheQuestionMarkShowsTheWorkingHoursHelpText)
{
    MessageTexts::set("AskTimeClose", "Tick a day to keep the cross on all day.");
    MessageTexts::set(MessageTexts::NewMessageAskTimeClose, "Close without saving?");
    wnd.show();
    click(wnd.btnFAQ);
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    // The box shows the AskTimeClose text, not the other message set above.
    const RecordingPrompter::Shown& box = app.prompts.shown.front();
    EXPECT_EQ(box.text, "Tick a day to keep the cross on all day.");
    EXPECT_EQ(box.caption, "");
    EXPECT_EQ(box.icon, PromptIcon::Question);
    EXPECT_FALSE(box.isQuestion); // an OK box
    // The help box leaves the window open.
    EXPECT_TRUE(wnd.isVisible());
}

TEST_F(WorkingHourWindow, AFailedSaveIsReportedAndTheSendGoesOn)
{
    // A folder created where the file should go makes the save fail.
    QDir().mkpath(TIniCrossConfigOptions::defaultFileName()); // a folder where the file goes
    wnd.show();
    choose(wnd.edt1, "22");
    click(wnd.btnOK);
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_TRUE(app.prompts.shown[0].text.contains("CrossConfig.ini"));
    // The failed save still leaves the new value in the configuration in memory, and the three
    // commands are sent.
    EXPECT_EQ(app.config.Nor_WorkingHourPowerOFFTimeValue, "22:00"); // kept in memory
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[1].payload, QByteArray::fromHex("2200"));
}

TEST_F(WorkingHourWindow, NothingChangesOrClosesWhileTheSequenceRuns)
{
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,1,1,1,1,1,1";
    bool tried = false;
    bool closedDuring = true;
    bool menuDuring = true;
    // std::exchange returns the earlier value, so only the first input report runs the attempts
    // below and later reports return at once.
    sim.onInputReport = [&](const QByteArray&, const QByteArray&) {
        if (std::exchange(tried, true))
            return;
        // A second Valider, a close, a press on a field and a direct item click all come while the
        // sequence runs, and each must change nothing.
        wnd.btnOKClick();
        closedDuring = wnd.close();
        QTest::mousePress(wnd.Edit[1], Qt::LeftButton);
        menuDuring = wnd.pm1->isVisible();
        wnd.PopMenuItemClick(wnd.pm1->actions().at(3));
    };
    wnd.show();
    click(wnd.btnOK);
    EXPECT_TRUE(tried);
    EXPECT_FALSE(closedDuring);
    EXPECT_FALSE(menuDuring);
    EXPECT_EQ(sent().size(), 3u);
    // The direct click on item 3 of pm1 must not have reached Monday, which keeps its default
    // value.
    EXPECT_EQ(app.config.Nor_WorkingHourMonValue, DefaultDay);
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    EXPECT_TRUE(wnd.isEnabled());
}

// Random clicks on the real menus: whatever a person picks, the fields show every day in
// order and the power-off time at or after the latest closing time.
TEST_F(WorkingHourWindow, RandomMenuClicksNeverShowADayOutOfOrder)
{
    std::uint32_t seed = 20260219u;
    bool fromEnv = false;
    if (const uint v = qEnvironmentVariable("ORVANE_PROPERTY_SEED").toUInt(&fromEnv); fromEnv)
        seed = v;
    std::cout << "[ seed     ] " << seed << " (ORVANE_PROPERTY_SEED repeats or varies it)\n";
    std::mt19937 rng(seed);
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,0,0,0,0,0,0";
    wnd.show();
    // Index 0 of Edit is skipped; the 56 grid fields and the four power fields are picked with
    // equal weight.
    std::vector<QLineEdit*> fields(wnd.Edit.begin() + 1, wnd.Edit.end());
    for (QLineEdit* e : {wnd.edt1, wnd.edt2, wnd.edt3, wnd.edt4})
        fields.push_back(e);
    std::uniform_int_distribution<std::size_t> pickField(0, fields.size() - 1);
    for (int step = 0; step < 300; ++step) {
        QLineEdit* field = fields[pickField(rng)];
        QMenu* menu = wnd.menuOf(field);
        const QList<QAction*> items = menu->actions();
        std::uniform_int_distribution<qsizetype> pickItem(0, items.size() - 1);
        const QString caption = items.at(pickItem(rng))->text();
        choose(field, caption);
        // The times are compared as text, which matches their order because every hour and minute
        // is shown with two digits.
        QString latest = "00:00";
        for (int r = 0; r < 7; ++r) {
            const QStringList times = row(r).split(',');
            for (int t = 1; t < 4; ++t)
                ASSERT_LE(times[t - 1], times[t])
                    << "seed " << seed << ", step " << step << ": " << row(r).toStdString();
            latest = std::max(latest, times[3]);
        }
        // The power-off time must be at or after the latest closing time of any day, whether its
        // row is enabled or not.
        ASSERT_GE(powerOff(), latest) << "seed " << seed << ", step " << step;
    }
}

// Tools > Working hours, as a person finds it: hidden until AllFunctions shows it, then the
// window opens modally, a day and the power times change, and Valider sends them.
TEST(WorkingHourWiring, TheToolsItemOpensTheWindowWhichSendsToTheMaster)
{
    TestAppDir app;
    SimTransmitter sim;
    sim.addCross("QV014-0001");
    sim.plug();
    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    EXPECT_FALSE(main->actworkingHour1->isVisible());
    main->setAllFunctions(true);
    EXPECT_TRUE(main->actworkingHour1->isVisible());
    // The timeout for replies is shortened so the sends in this test finish quickly.
    main->deviceLink()->setAckTimeout(30);
    main->startHid(sim);
    ASSERT_NE(main->deviceLink()->CurrentHidDevice(), nullptr);

    TfrmWorkingHourWnd* wnd = windows.workingHourWnd();
    bool modal = false;
    // The callback runs only once the event loop turns, which happens inside the window's modal
    // run since trigger() returns only after the window has closed; it checks the window is modal,
    // makes the choices and ends with Valider.
    QTimer::singleShot(0, [&] {
        modal = wnd->isVisible() && wnd->isModal();
        // Unchecking Friday's Non-Stop box enables its fields; field 19 is then Friday's time 2
        // hour.
        QTest::mouseClick(wnd->CheckBox[5], Qt::LeftButton); // Friday has its hours
        QTest::mousePress(wnd->Edit[19], Qt::LeftButton);    // Friday, time 2 hour
        clickItem(wnd->pm1, "13");
        QTest::mousePress(wnd->edt1, Qt::LeftButton);
        clickItem(wnd->pm3, "19");
        QTest::mousePress(wnd->edt3, Qt::LeftButton);
        clickItem(wnd->pm5, "6");
        QTest::mouseClick(wnd->btnOK, Qt::LeftButton);
    });
    main->actworkingHour1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(wnd->isVisible());
    EXPECT_EQ(app.config.Nor_WorkingHourFriValue, "09:00,13:00,13:00,13:00");
    EXPECT_EQ(app.config.Nor_WorkingHourPowerOFFTimeValue, "19:00");
    EXPECT_EQ(app.config.Nor_WorkingHourPowerOnTimeValue, "06:00");
    ASSERT_EQ(sim.frames.size(), 3u);
    EXPECT_EQ(sim.frames[0].command, GetCmd2Byte(TProgramSendCmd::TCmd_Nor_WorkingHour));
    // Friday is the fifth day, so its eight bytes start at offset 4 × 8 = 32 of the week payload.
    EXPECT_EQ(sim.frames[0].payload.mid(32, 8), QByteArray::fromHex("0900130013001300"));
    EXPECT_EQ(sim.frames[1].payload, QByteArray::fromHex("1900"));
    EXPECT_EQ(sim.frames[2].payload, QByteArray::fromHex("0600"));
    for (const SimTransmitter::Frame& f : sim.frames)
        EXPECT_EQ(f.serial, "QV014-0001");
    EXPECT_FALSE(main->deviceLink()->sequenceRunning());
}

// The captions in the shipped languages. With ORVANE_GRAB_DIR set, the window is saved there in
// each language, with Monday and Tuesday opened, to be looked at.
TEST(WorkingHourLanguages, EveryCaptionComesFromTheLanguageFile)
{
    TestAppDir app;
    app.config.Nor_WorkingHourNonStopCheckedValue = "0,0,1,1,1,1,1";
    app.config.Nor_WorkingHourTueValue = "08:30,12:30,14:00,19:00";
    AppWindows windows;
    TfrmWorkingHourWnd* wnd = windows.workingHourWnd();
    const struct
    {
        const char* language;
        const char* title;
        const char* wednesday;
        const char* powerOff;
        const char* ok;
    } cases[] = {
        {"FRANCAIS", "Horaires d'ouverture", "Mercredi", "JE SOUHAITE QUE MA CROIX S'ÉTEIGNE À",
         "Valider"},
        {"ENGLISH", "Working hours", "Wednesday", "SWITCH MY CROSS OFF AT", "Confirm"},
        {"NEDERLANDS", "Openingstijden", "Woensdag", "MIJN KRUIS UITSCHAKELEN OM", "Bevestigen"},
        {"ITALIANO", "Orari di apertura", "Mercoledì", "SPEGNERE LA MIA CROCE ALLE", "Conferma"},
    };
    for (const auto& c : cases) {
        // Setting the language updates the window's captions in place, so one window serves every
        // case.
        windows.SetLanguage(c.language);
        EXPECT_EQ(wnd->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(wnd->dayLabels[2]->text(), QString::fromUtf8(c.wednesday));
        EXPECT_EQ(wnd->chk1->text(), QString::fromUtf8(c.powerOff));
        EXPECT_EQ(wnd->btnOK->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(wnd->btnFAQ->text(), "?");
        // The menus hold values: no language touches them.
        EXPECT_EQ(captionsOf(wnd->pm1), numbers(23, 1, true));
        wnd->show();
        // The window is saved as an image only when ORVANE_GRAB_DIR is set, one file per language.
        if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
            wnd->grab().save(qEnvironmentVariable("ORVANE_GRAB_DIR") +
                             QStringLiteral("/workhours-%1.png").arg(c.language));
        wnd->hide();
    }
}
