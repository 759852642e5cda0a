/*
 * Lays out a week grid of read-only hour and minute fields, a Non-Stop box per day, and a
 * power-off/power-on row. Six value menus are the only way to change a time. FormShow loads
 * schedule_ from the configuration, and each menu choice goes through one of its choose methods.
 * showSchedule then rewrites every field and reapplies the enabled states. Valider stores
 * schedule_, then either accepts at once while CompletingProgram is set, or sends to the master
 * cross and accepts only when that was sent.
 */
#include "settings/FrmWorkingHour.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "settings/SettingsValues.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using Schedule = WorkingHourSchedule;

constexpr int FieldWidth = 30;
constexpr int FieldHeight = 22;
// The grid inside GroupBox1: the first row's top, the distance between rows, and the left
// edge of each of the four times.
constexpr int FirstRowTop = 28;
constexpr int RowPitch = 32;
// A time is an hour field, an 8-pixel colon, then a minute field. For the first time that puts the
// hour at x 92 and the minute at 92 + 30 + 8 = 130.
constexpr int TimeLeft[Schedule::TimesPerDay] = {92, 198, 286, 392};
constexpr int ColonWidth = 8;
// The power fields' column, below the grid.
constexpr int PowerLeft = 346;

QLineEdit* timeField(QWidget* parent, int x, int y)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(x, y, FieldWidth, FieldHeight);
    e->setReadOnly(true); // set from the menus only
    e->setAlignment(Qt::AlignCenter);
    // Right clicks raise customContextMenuRequested. Each field connects that to its own value
    // menu, in place of the standard edit menu.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    return e;
}

QLabel* plainLabel(QWidget* parent, const QString& text, const QRect& r,
                   Qt::Alignment align = Qt::AlignCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

} // namespace

TfrmWorkingHourWnd::TfrmWorkingHourWnd(DeviceLink* link, QWidget* mainWindow)
    : SettingsDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      link_(link)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Heures d'ouverture"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);

    // Grid hours take items 0 … 23, captioned "00" … "23". pm2 steps by 5 up to 55, which gives 12
    // items.
    pm1 = buildMenu("pm1", 23, 1, true, &TfrmWorkingHourWnd::PopMenuItemClick);
    pm2 = buildMenu("pm2", 55, 5, true, &TfrmWorkingHourWnd::PopMenuItemClick);
    pm3 = buildMenu("pm3", 23, 1, false, &TfrmWorkingHourWnd::MenuItemClick);
    pm4 = buildMenu("pm4", 55, 5, false, &TfrmWorkingHourWnd::MenuItem2Click);
    pm5 = buildMenu("pm5", 23, 1, false, &TfrmWorkingHourWnd::MenuItem_Click);
    pm6 = buildMenu("pm6", 55, 5, false, &TfrmWorkingHourWnd::MenuItem2_Click);

    buildGrid();
    buildPowerRow();

    btnOK = named(new QPushButton(QStringLiteral("Valider"), this), "btnOK", ControlKind::Button);
    btnOK->setGeometry((ClientWidth - 134) / 2, 324, 134, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmWorkingHourWnd::btnOKClick);

    btnFAQ = named(new QPushButton(QStringLiteral("?"), this), "btnFAQ", ControlKind::Button);
    btnFAQ->setGeometry(ClientWidth - 8 - 25, 324, 25, 25);
    btnFAQ->setToolTip(QStringLiteral("JOUR DE FERMETURE ?"));
    btnFAQ->setAutoDefault(false);
    connect(btnFAQ, &QPushButton::clicked, this, &TfrmWorkingHourWnd::btnFAQClick);

    // Fills the fields from a default-constructed schedule_ until the first show, where FormShow
    // replaces it with the stored one.
    showSchedule();
}

TfrmWorkingHourWnd::~TfrmWorkingHourWnd()
{
    FormDestroy();
}

QMenu* TfrmWorkingHourWnd::buildMenu(const char* name, int last, int step, bool twoDigitCaptions,
                                     void (TfrmWorkingHourWnd::*handler)(QAction*))
{
    // The items are values, not texts: nothing here is translated.
    auto* menu = named(new QMenu(this), name, ControlKind::None);
    // Each item's data holds the number, which the handlers read back. For example, last 55 with
    // step 5 gives 0, 5 … 55.
    for (int v = 0; v <= last; v += step) {
        QAction* item =
            menu->addAction(twoDigitCaptions ? Schedule::twoDigits(v) : QString::number(v));
        item->setData(v);
    }
    connect(menu, &QMenu::triggered, this,
            [this, handler](QAction* item) { (this->*handler)(item); });
    return menu;
}

void TfrmWorkingHourWnd::buildGrid()
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Heures d'ouverture"), this), "GroupBox1",
                      ControlKind::GroupBox);
    GroupBox1->setGeometry(8, 7, 473, 257);

    static const char* const days[Schedule::Days] = {"Lundi",    "Mardi",  "Wercredi", "Jeudi",
                                                     "Vendredi", "Samedi", "Dimanche"};
    for (int r = 0; r < Schedule::Days; ++r) {
        // Row r sits at 28 + 32·r inside the group, so Sunday (r = 6) is at 220.
        const int y = FirstRowTop + r * RowPitch;
        const QByteArray labelName = "lblDay" + QByteArray::number(r + 1);
        dayLabels[std::size_t(r)] =
            named(plainLabel(GroupBox1, QLatin1String(days[r]), {10, y, 80, FieldHeight},
                             Qt::AlignLeft | Qt::AlignVCenter),
                  labelName.constData(), ControlKind::Label);
        for (int t = 0; t < Schedule::TimesPerDay; ++t) {
            const int x = TimeLeft[t];
            for (Schedule::Part part : {Schedule::Part::Hour, Schedule::Part::Minute}) {
                // editNumber gives one 1-based number that serves as both the object name suffix
                // and the Edit slot, which lets editNumberOf map a field back.
                const int n = Schedule::editNumber(r, t, part);
                const QByteArray fieldName = "Edit" + QByteArray::number(n);
                const int fx = part == Schedule::Part::Hour ? x : x + FieldWidth + ColonWidth;
                QLineEdit* e =
                    named(timeField(GroupBox1, fx, y), fieldName.constData(), ControlKind::None);
                // The window filters each field's events, so presses and keys open its menu (see
                // eventFilter).
                e->installEventFilter(this);
                // On a right click, the field is recorded so pm1 and pm2 know where to write. The
                // menu then opens at the click point, but not while a send runs.
                connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& at) {
                    FouceObject = e; // also when the menu key asked for it
                    if (!busy_)
                        menuOf(e)->popup(e->mapToGlobal(at));
                });
                Edit[std::size_t(n)] = e;
            }
            plainLabel(GroupBox1, QStringLiteral(":"),
                       {x + FieldWidth, y, ColonWidth, FieldHeight});
        }
        // "-----" inside each period, a vertical line between the two periods.
        for (int t : {0, 2})
            plainLabel(GroupBox1, QStringLiteral("-----"),
                       {TimeLeft[t] + 2 * FieldWidth + ColonWidth, y,
                        TimeLeft[t + 1] - TimeLeft[t] - 2 * FieldWidth - ColonWidth, FieldHeight});
        auto* line = new QFrame(GroupBox1);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(TimeLeft[1] + 2 * FieldWidth + ColonWidth, y - 3,
                          TimeLeft[2] - TimeLeft[1] - 2 * FieldWidth - ColonWidth, FieldHeight + 6);
    }

    // The Non-Stop boxes, right of the group, one beside each row.
    lblNonStop = named(plainLabel(this, QStringLiteral("Non-Stop"), {483, 7, 80, 20}), "lblNonStop",
                       ControlKind::Label);
    for (int n = 1; n <= Schedule::Days; ++n) {
        auto* box = new QCheckBox(this);
        // No caption of their own: the label above names them all.
        named(box, ("CheckBox" + QByteArray::number(n)).constData(), ControlKind::None);
        // Box n lines up with grid row n − 1, plus the group's top of 7. Box 1, for example, sits
        // at 7 + 28 = 35.
        box->setGeometry(515, 7 + FirstRowTop + (n - 1) * RowPitch, 22, FieldHeight);
        // toggled also fires when showSchedule sets the box, so CheckBoxClick can run twice for
        // one change. It only copies the box's state, so the second run changes nothing.
        connect(box, &QCheckBox::toggled, this, [this, n] { CheckBoxClick(n); });
        CheckBox[std::size_t(n)] = box;
    }
}

void TfrmWorkingHourWnd::buildPowerRow()
{
    chk1 = named(new QCheckBox(QStringLiteral("JE SOUHAITE QUE MA CROIX S'ETEIGNE A"), this),
                 "chk1", ControlKind::CheckBox);
    chk1->setGeometry(16, 274, PowerLeft - 24, FieldHeight);
    connect(chk1, &QCheckBox::toggled, this, &TfrmWorkingHourWnd::chk1Click);

    lblPowerOn =
        named(plainLabel(this, QStringLiteral("ET SE RALLUME A"),
                         {16, 300, PowerLeft - 24, FieldHeight}, Qt::AlignRight | Qt::AlignVCenter),
              "lblPowerOn", ControlKind::Label);

    // Off time is on the first row and on time on the second. Each minute field is 38 pixels right
    // of its hour field.
    const struct
    {
        QLineEdit** field;
        const char* name;
        int x, y;
    } fields[] = {
        {&edt1, "edt1", PowerLeft, 274},
        {&edt2, "edt2", PowerLeft + FieldWidth + ColonWidth, 274},
        {&edt3, "edt3", PowerLeft, 300},
        {&edt4, "edt4", PowerLeft + FieldWidth + ColonWidth, 300},
    };
    for (const auto& f : fields) {
        QLineEdit* e = named(timeField(this, f.x, f.y), f.name, ControlKind::None);
        e->installEventFilter(this);
        // Unlike the grid handler, this one leaves FouceObject alone, because each power menu
        // writes to one fixed field.
        connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& at) {
            if (!busy_)
                menuOf(e)->popup(e->mapToGlobal(at));
        });
        *f.field = e;
    }
    for (int y : {274, 300})
        plainLabel(this, QStringLiteral(":"), {PowerLeft + FieldWidth, y, ColonWidth, FieldHeight});
}

void TfrmWorkingHourWnd::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmWorkingHourWnd::FormShow()
{
    // Every show starts as not accepted.
    setResult(0);
    FouceObject = nullptr;
    // Reloaded on every show, so choices left unconfirmed last time are dropped.
    schedule_ = WorkingHourSchedule::load(CrossConfig());
    showSchedule();
    // The boxes have no caption: tell a screen reader which day each one is, in the language
    // the labels now carry.
    for (int n = 1; n <= Schedule::Days; ++n)
        CheckBox[std::size_t(n)]->setAccessibleName(lblNonStop->text() + QLatin1Char(' ') +
                                                    dayLabels[std::size_t(n - 1)]->text());
}

void TfrmWorkingHourWnd::FormDestroy()
{
    FouceObject = nullptr;
}

void TfrmWorkingHourWnd::SplitTimeValue(int WeekIndex, const QString& Value)
{
    // setDay puts the value into schedule_. All fields are then redrawn from the whole schedule,
    // not just that row.
    schedule_.setDay(WeekIndex, Value);
    showSchedule();
}

void TfrmWorkingHourWnd::showSchedule()
{
    for (int r = 0; r < Schedule::Days; ++r)
        for (int t = 0; t < Schedule::TimesPerDay; ++t) {
            const DayTime time = schedule_.week[std::size_t(r)][std::size_t(t)];
            Edit[std::size_t(Schedule::editNumber(r, t, Schedule::Part::Hour))]->setText(
                Schedule::twoDigits(time.hour));
            Edit[std::size_t(Schedule::editNumber(r, t, Schedule::Part::Minute))]->setText(
                Schedule::twoDigits(time.minute));
        }
    edt1->setText(Schedule::twoDigits(schedule_.powerOff.hour));
    edt2->setText(Schedule::twoDigits(schedule_.powerOff.minute));
    edt3->setText(Schedule::twoDigits(schedule_.powerOn.hour));
    edt4->setText(Schedule::twoDigits(schedule_.powerOn.minute));

    // The handlers run whether or not a box changes, so the fields' states always follow.
    for (int n = 1; n <= Schedule::Days; ++n) {
        CheckBox[std::size_t(n)]->setChecked(schedule_.nonStop[std::size_t(n - 1)]);
        CheckBoxClick(n);
    }
    chk1->setChecked(schedule_.powerChecked);
    chk1Click();
}

int TfrmWorkingHourWnd::editNumberOf(const QLineEdit* field) const
{
    // Returns 0 for any field outside Edit[1 … GridFields], the power fields included.
    for (int n = 1; n <= Schedule::GridFields; ++n)
        if (Edit[std::size_t(n)] == field)
            return n;
    return 0;
}

QMenu* TfrmWorkingHourWnd::menuOf(const QLineEdit* field) const
{
    if (!field)
        return nullptr;
    // Power fields map straight to their own menus. Any other field is looked up in the grid,
    // where hour or minute decides between pm1 and pm2.
    if (field == edt1)
        return pm3;
    if (field == edt2)
        return pm4;
    if (field == edt3)
        return pm5;
    if (field == edt4)
        return pm6;
    const Schedule::GridField f = Schedule::gridField(editNumberOf(field));
    if (!f.valid())
        return nullptr;
    return f.part == Schedule::Part::Hour ? pm1 : pm2;
}

void TfrmWorkingHourWnd::openMenu(QLineEdit* field)
{
    QMenu* menu = menuOf(field);
    if (!menu || busy_)
        return;
    // Hour menus, with 24 items, open 280 pixels above the field's bottom. Minute menus, with 12,
    // open 100 pixels above it.
    const bool hours = menu == pm1 || menu == pm3 || menu == pm5;
    const int rise = hours ? HourMenuRise : MinuteMenuRise;
    menu->popup(field->mapToGlobal(QPoint(0, field->height() - rise)));
}

void TfrmWorkingHourWnd::EditMouseDown(QLineEdit* field, Qt::MouseButton button)
{
    // Recorded even on a right press, so the context menu that follows writes to this field.
    FouceObject = field;
    if (button == Qt::LeftButton)
        openMenu(field);
}

void TfrmWorkingHourWnd::PowerEditMouseDown(QLineEdit* field, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        openMenu(field);
}

bool TfrmWorkingHourWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Only fields that have a menu are handled here. Every other watched object goes to the base
    // filter.
    if (!field || !menuOf(field))
        return QDialog::eventFilter(watched, event);
    if (!field->isEnabled()) // a Non-Stop row, or the power schedule off
        return false;
    // Grid or not depends on a slot in Edit. Power fields therefore go to PowerEditMouseDown,
    // which does not touch FouceObject.
    const bool grid = editNumberOf(field) > 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // Focus is set by hand because a left press is consumed below and would not focus the
        // field.
        field->setFocus(Qt::MouseFocusReason);
        grid ? EditMouseDown(field, button) : PowerEditMouseDown(field, button);
        // A right press goes on to become the context menu, which is the same menu.
        return button == Qt::LeftButton;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true; // no selecting in a field that is never typed in
    case QEvent::KeyPress: {
        // From the keyboard: Space, F4 or Alt+Down opens the field's menu.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt+Down needs Alt among the modifiers, and other modifiers may be held with it.
        const bool opens = key->key() == Qt::Key_Space || key->key() == Qt::Key_F4 ||
                           (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier);
        if (!opens)
            return false;
        // A key acts as a left press, so a grid field becomes FouceObject before its menu opens.
        grid ? EditMouseDown(field, Qt::LeftButton) : PowerEditMouseDown(field, Qt::LeftButton);
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TfrmWorkingHourWnd::PopMenuItemClick(QAction* item)
{
    // The choice goes to the grid field last pressed. It is dropped when that field is not a valid
    // grid field, or while a send runs.
    const Schedule::GridField f = Schedule::gridField(editNumberOf(FouceObject));
    if (!item || !f.valid() || busy_)
        return;
    // chooseGrid applies the schedule's own rule for that field, which is why every field is
    // redrawn rather than one.
    schedule_.chooseGrid(f.day, f.time, f.part, item->data().toInt());
    showSchedule();
}

void TfrmWorkingHourWnd::choosePower(QAction* item, void (WorkingHourSchedule::*choose)(int))
{
    if (!item || busy_)
        return;
    (schedule_.*choose)(item->data().toInt());
    showSchedule();
}

void TfrmWorkingHourWnd::MenuItemClick(QAction* item)
{
    choosePower(item, &Schedule::choosePowerOffHour);
}

void TfrmWorkingHourWnd::MenuItem2Click(QAction* item)
{
    choosePower(item, &Schedule::choosePowerOffMinute);
}

void TfrmWorkingHourWnd::MenuItem_Click(QAction* item)
{
    choosePower(item, &Schedule::choosePowerOnHour);
}

void TfrmWorkingHourWnd::MenuItem2_Click(QAction* item)
{
    choosePower(item, &Schedule::choosePowerOnMinute);
}

void TfrmWorkingHourWnd::CheckBoxClick(int n)
{
    // n is 1 … 7 from the box lambdas and from showSchedule.
    if (n < 1 || n > Schedule::Days)
        return;
    const bool nonStop = CheckBox[std::size_t(n)]->isChecked();
    // The box state is copied on every call, so user clicks and redraws both keep schedule_ and
    // the box in step.
    schedule_.nonStop[std::size_t(n - 1)] = nonStop;
    // The times stay, and are still stored and sent.
    for (int t = 0; t < Schedule::TimesPerDay; ++t)
        for (Schedule::Part part : {Schedule::Part::Hour, Schedule::Part::Minute})
            Edit[std::size_t(Schedule::editNumber(n - 1, t, part))]->setEnabled(!nonStop);
}

void TfrmWorkingHourWnd::chk1Click()
{
    // As with the day boxes, schedule_ follows the box and the four power fields follow schedule_.
    schedule_.powerChecked = chk1->isChecked();
    for (QLineEdit* e : {edt1, edt2, edt3, edt4})
        e->setEnabled(schedule_.powerChecked);
}

void TfrmWorkingHourWnd::btnOKClick()
{
    if (busy_)
        return;
    busy_ = true;
    // schedule_ is stored before either branch, so the new hours stay stored also when no send
    // follows or it does not succeed.
    schedule_.store(CrossConfig());
    SettingsValues::saveConfiguration(); // always, also when unchanged
    if (CompletingProgram) {
        busy_ = false;
        accept(); // the program transmission sends them with the rest
        return;
    }
    // The acknowledgement waits keep input flowing: nothing in the window may change now.
    setEnabled(false);
    LinkSender sender(*link_);
    const bool sent = SettingsValues::sendToMaster(
        *link_, sender, [](CommandSender& s, const std::string& master) {
            return Sequences::SendWorkingHours(s, master);
        });
    // The window comes back whatever was returned, so it can be used again when it stays open.
    setEnabled(true);
    busy_ = false;
    if (sent)
        accept(); // else another sequence ran and nothing was sent: the window stays
}

void TfrmWorkingHourWnd::btnFAQClick()
{
    // Shows the help text found under its key with a question icon. Nothing in the schedule
    // changes.
    prompter().message(MessageTexts::text(QStringLiteral("AskTimeClose")), QString(),
                       PromptIcon::Question);
}
