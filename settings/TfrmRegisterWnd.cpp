/*
 * The register window. It has two groups, each with three serial edits, an OK button and a grid of
 * enrolled crosses; the master group is hidden beneath the slave one. Typed text passes
 * SerialPartValidator, and the SerialEntry rules move the focus between parts. OK adds a typed row
 * to register_ and enrols it over the link, and a click in a grid re-enrols or deletes that row.
 * register_ reloads its files on each programmatic show and saves them in done. Each change
 * rebuilds both grids from CrossRegister::toText, and every action is refused while busy().
 */
#include "settings/TfrmRegisterWnd.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "link/DeviceLink.h"
#include "settings/RegisterPictures.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QValidator>

namespace {

using SerialEntry::Part;

constexpr int RowHeight = 22;
constexpr int GridWidth = 270;
// Eight rows of 22 pixels plus 4 for the frame: 180 pixels.
constexpr int GridHeight = 8 * RowHeight + 4;
constexpr int GroupWidth = GridWidth + 20;
// 58 for the edits row above the grid, 180 for the grid and 10 below it: 248, so the window is
// fixed at 310 by 268.
constexpr int GroupHeight = 58 + GridHeight + 10;
// The Part of each edit is stored as an int under this name; the focus handlers and eventFilter
// read it back.
const char* const PartProperty = "serialPart";

// Each edit takes only what its part of the serial allows, typed or pasted.
class SerialPartValidator : public QValidator
{
public:
    SerialPartValidator(Part part, QObject* parent) : QValidator(parent), part_(part) {}
    // Never returns Intermediate: the edit takes a text only when accept does, and the prefix
    // arrives already in upper case.
    State validate(QString& input, int&) const override
    {
        const std::optional<QString> accepted = SerialEntry::accept(part_, input);
        if (!accepted)
            return Invalid;
        input = *accepted;
        return Acceptable;
    }

private:
    Part part_;
};

} // namespace

// Built without a parent, so it is a window of its own; centreOn_ is used only to place it.
TfrmRegisterWnd::TfrmRegisterWnd(DeviceLink* link, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      link_(link), centreOn_(mainWindow)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Register"));
    setWhiteBackground(this);

    GroupBox1 = buildGroup(RegisterGrid::Master, masterEdits_, Button1, NextGrid1);
    GroupBox2 = buildGroup(RegisterGrid::Slave, slaveEdits_, Button2, NextGrid2);
    // Edit1 to Edit3 are the master edits and Edit4 to Edit6 the slave ones, in part order.
    Edit1 = masterEdits_[0];
    Edit2 = masterEdits_[1];
    Edit3 = masterEdits_[2];
    Edit4 = slaveEdits_[0];
    Edit5 = slaveEdits_[1];
    Edit6 = slaveEdits_[2];
    // The master group is never shown; it sits under the slave group.
    GroupBox1->hide();

    img1 = new QLabel(GroupBox2);
    img1->setObjectName(QStringLiteral("img1"));
    // In the top-right corner of the slave group; the event filter turns a double-click on it into
    // img1DblClick.
    img1->setGeometry(GroupWidth - 48, 20, 40, 26);
    img1->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TfrmRegisterWnd::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmRegisterWnd::Button2Click);
    // cellClicked gives the row first, while the handlers take the column first, hence the swapped
    // arguments.
    connect(NextGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int col) { NextGrid1CellClick(col, row); });
    connect(NextGrid2, &QTableWidget::cellClicked, this,
            [this](int row, int col) { NextGrid2CellClick(col, row); });

    setFixedSize(GroupWidth + 20, GroupHeight + 20);
}

QGroupBox* TfrmRegisterWnd::buildGroup(RegisterGrid which, QLineEdit* (&edits)[3],
                                       QPushButton*& button, QTableWidget*& grid)
{
    const bool master = which == RegisterGrid::Master;
    auto* group =
        named(new QGroupBox(master ? QStringLiteral("Master") : QStringLiteral("Slave"), this),
              master ? "GroupBox1" : "GroupBox2", ControlKind::GroupBox);
    group->setGeometry(10, 10, GroupWidth, GroupHeight);

    const Part parts[3] = {Part::Prefix, Part::Middle, Part::Last};
    const int widths[3] = {34, 42, 52};
    // Layout trace: the prefix sits at 10 (34 wide), the middle at 48 (42 wide), the hyphen at 92,
    // the last part at 102 (52 wide), and the button at 162.
    int x = 10;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Edit%1").arg(master ? i + 1 : i + 4);
        auto* e = new QLineEdit(group);
        e->setObjectName(name);
        // The length limit and the validator both apply: maxLength stops typing past the part's
        // size, and the validator refuses wrong characters.
        e->setMaxLength(SerialEntry::maxLength(parts[i]));
        e->setValidator(new SerialPartValidator(parts[i], e));
        e->setProperty(PartProperty, int(parts[i]));
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(x, 22, widths[i], 24);
        // The filter catches Backspace in an empty part to step back to the previous one.
        e->installEventFilter(this);
        edits[i] = e;
        x += widths[i] + 4;
        if (i == 1) {
            auto* hyphen = new QLabel(QStringLiteral("-"), group);
            hyphen->setAlignment(Qt::AlignCenter);
            hyphen->setGeometry(x - 2, 22, 8, 24);
            x += 8;
        }
    }
    for (int i = 0; i < 3; ++i)
        connect(edits[i], &QLineEdit::textEdited, this, [e = edits[i], edits = &edits] {
            const Part part = Part(e->property(PartProperty).toInt());
            // For example, typing the second prefix character sends the focus to the middle edit.
            if (const auto next = SerialEntry::focusAfterChange(part, e->text()))
                (*edits)[int(*next)]->setFocus(Qt::OtherFocusReason);
        });

    button = named(new QPushButton(QStringLiteral("OK"), group), master ? "Button1" : "Button2",
                   ControlKind::Button);
    button->setGeometry(x + 4, 21, 60, 26);
    button->setAutoDefault(false);
    // Only the slave OK is the default button, so Enter enrols into the slave grid.
    button->setDefault(!master); // Enter in the slave edits enrols

    grid = new QTableWidget(0, CrossRegister::ColumnCount, group);
    grid->setObjectName(master ? QStringLiteral("NextGrid1") : QStringLiteral("NextGrid2"));
    grid->setGeometry(10, 58, GridWidth, GridHeight);
    grid->horizontalHeader()->hide();
    setDisplayGrid(grid, RowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setColumnWidth(CrossRegister::ColNumber, 30);
    grid->setColumnWidth(CrossRegister::ColSerial, 100);
    // The progress column is filled by refreshGrid but never shown.
    grid->setColumnHidden(CrossRegister::ColProgress, true);
    for (int c : {CrossRegister::ColStatus, CrossRegister::ColAgain, CrossRegister::ColDelete})
        grid->setColumnWidth(c, 40);
    grid->horizontalHeader()->setStretchLastSection(true);
    // A status of "1" shows the enrolled picture; any other text shows the not-enrolled one.
    grid->setItemDelegateForColumn(CrossRegister::ColStatus,
                                   new PictureColumnDelegate(
                                       [](const QString& status) {
                                           return status == QLatin1String("1")
                                                      ? RegisterPictures::enrolled()
                                                      : RegisterPictures::notEnrolled();
                                       },
                                       grid));
    grid->setItemDelegateForColumn(
        CrossRegister::ColAgain,
        new PictureColumnDelegate([](const QString&) { return RegisterPictures::enrolAgain(); },
                                  grid));
    grid->setItemDelegateForColumn(
        CrossRegister::ColDelete,
        new PictureColumnDelegate([](const QString&) { return RegisterPictures::remove(); }, grid));
    return group;
}

void TfrmRegisterWnd::showModeless()
{
    // Centred only when it first appears; a window already open keeps its place.
    if (!isVisible())
        centreWindow(this, centreOn_);
    show();
    raise();
    activateWindow();
}

void TfrmRegisterWnd::showModal()
{
    // Already open without being modal (the start-up check opened it): it stays as it is and
    // comes to the front; a second, modal run of the same window would only confuse.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    centreWindow(this, centreOn_);
    exec();
}

void TfrmRegisterWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when restored from the task bar
        FormShow();
}

void TfrmRegisterWnd::FormShow()
{
    register_.loadFiles();
    refreshGrids();
}

bool TfrmRegisterWnd::busy() const
{
    // A missing link counts as busy, so the handlers that check busy() never dereference a null
    // link_.
    return !link_ || link_->sequenceRunning();
}

void TfrmRegisterWnd::showError(const QString& error)
{
    if (!error.isEmpty())
        prompter().message(error, {}, PromptIcon::Error);
}

void TfrmRegisterWnd::enrol(RegisterGrid grid, const QString& serial, bool typed)
{
    // The window is made fully transparent during the exchange and made opaque again once the
    // grids are rebuilt.
    setWindowOpacity(0.0);
    const EnrolOutcome outcome = grid == RegisterGrid::Slave
                                     ? register_.RegisterSlaveSN(*link_, serial)
                                     : register_.RegisterMasterSN(*link_, serial);
    if (typed)
        for (QLineEdit* e : grid == RegisterGrid::Slave ? slaveEdits_ : masterEdits_)
            e->clear();
    refreshGrids();
    setWindowOpacity(1.0);
    // The callback is optional and is called only when set.
    if (raiseProgressWnd)
        raiseProgressWnd();
    // The error shows after the window is visible again.
    showError(outcome.error);
}

void TfrmRegisterWnd::Button2Click()
{
    if (busy())
        return;
    const QString serial = SerialEntry::compose(Edit4->text(), Edit5->text(), Edit6->text());
    // The row is added and the grids are refreshed before the exchange starts, so the new serial
    // is listed while it is being enrolled.
    if (register_.addTypedRow(serial, RegisterGrid::Slave) < 0)
        return; // too short or already enrolled: ignored without a word
    refreshGrids();
    enrol(RegisterGrid::Slave, serial, true);
}

void TfrmRegisterWnd::Button1Click()
{
    if (busy())
        return;
    const QString serial = SerialEntry::compose(Edit1->text(), Edit2->text(), Edit3->text());
    if (register_.addTypedRow(serial, RegisterGrid::Master) < 0)
        return;
    refreshGrids();
    enrol(RegisterGrid::Master, serial, true);
}

void TfrmRegisterWnd::NextGrid1CellClick(int ACol, int ARow)
{
    cellClick(RegisterGrid::Master, ACol, ARow);
}

void TfrmRegisterWnd::NextGrid2CellClick(int ACol, int ARow)
{
    cellClick(RegisterGrid::Slave, ACol, ARow);
}

void TfrmRegisterWnd::cellClick(RegisterGrid grid, int ACol, int ARow)
{
    // Nothing changes under a running exchange.
    if (busy() || ARow < 0 || ARow >= register_.rows(grid).size())
        return;
    if (ACol == CrossRegister::ColDelete) {
        // Only a master row asks before deleting, with "no" as the default answer; a slave row is
        // deleted at once.
        if (grid == RegisterGrid::Master &&
            !prompter().question(MessageTexts::text(QStringLiteral("DeleteALL")),
                                 MessageTexts::text(QStringLiteral("SystemMSG")), false))
            return;
        const QString error = register_.deleteRow(grid, ARow);
        refreshGrids();
        showError(error);
    } else if (ACol == CrossRegister::ColAgain) {
        // Re-enrols the row's own serial; a click in any other column does nothing.
        enrol(grid, register_.rows(grid)[ARow].serial, false);
    }
}

void TfrmRegisterWnd::img1DblClick()
{
    // A double-click with no link does nothing.
    if (link_)
        CrossRegister::querySerials(*link_);
}

void TfrmRegisterWnd::refreshGrids()
{
    refreshGrid(NextGrid1, register_.rows(RegisterGrid::Master));
    refreshGrid(NextGrid2, register_.rows(RegisterGrid::Slave));
}

void TfrmRegisterWnd::refreshGrid(QTableWidget* grid, const QList<RegisterRow>& rows)
{
    // Painting is held off until every cell is rewritten.
    grid->setUpdatesEnabled(false);
    grid->setRowCount(int(rows.size()));
    // Existing items are reused; missing ones are created centred and not editable.
    const auto cell = [grid](int row, int col, const QString& text) {
        QTableWidgetItem* item = grid->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(row, col, item);
        }
        item->setText(text);
    };
    // The cells as the files hold them, in column order.
    const RegisterFile::Rows text = CrossRegister::toText(rows);
    for (int r = 0; r < text.size(); ++r)
        for (int c = 0; c < text[r].size(); ++c)
            cell(r, c, text[r][c]);
    grid->setUpdatesEnabled(true);
}

void TfrmRegisterWnd::done(int r)
{
    // Close box, Alt+F4 and Escape all come here: refused while an exchange runs.
    if (link_ && link_->sequenceRunning())
        return;
    QString error;
    // The files are saved on every close; a failed save is shown, but the window still closes.
    if (!register_.saveFiles(&error))
        showError(error);
    QDialog::done(r);
}

QLineEdit* TfrmRegisterWnd::editOf(QObject* edit, Part part) const
{
    // Finds the group that holds the edit and returns that group's edit for the given part, so
    // focus never crosses from one group to the other; any other object gives nullptr.
    for (QLineEdit* const* edits : {masterEdits_, slaveEdits_})
        for (int i = 0; i < 3; ++i)
            if (edits[i] == edit)
                return edits[int(part)];
    return nullptr;
}

bool TfrmRegisterWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == img1 && event->type() == QEvent::MouseButtonDblClick) {
        img1DblClick();
        return true;
    }
    // Only a Backspace in an empty part that has a previous part is taken over; every other key
    // reaches the edit as usual.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            const Part part = Part(edit->property(PartProperty).toInt());
            if (const auto back = SerialEntry::focusOnBackspace(part, edit->text())) {
                if (QLineEdit* previous = editOf(edit, *back)) {
                    previous->setFocus(Qt::OtherFocusReason);
                    // The cursor goes to the end without selecting. The event is consumed, so the
                    // Backspace deletes nothing in the previous edit.
                    previous->end(false);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
