/*
 * The cross selection window. Its grid shows one tick and serial per row of selection_, with the
 * row's other fields in hidden columns. Each tick is written back into selection_, and the
 * SelectionView it returns drives the synchronisation group and OK. FormShow saves the current
 * choice and reloads the rows on each programmatic show. OK confirms the choice with the yes/no
 * answer, and Cancel or Escape restores the saved choice through restoreChoice.
 */
#include "settings/TFrmCrossSnListWnd.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <algorithm>

TFrmCrossSnListWnd::TFrmCrossSnListWnd(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), centreOn_(mainWindow)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Select the crosses"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);

    // Top panel: the label and the grid.
    lbl1 =
        named(new QLabel(QStringLiteral("SELECT THE CROSSES:"), this), "lbl1", ControlKind::Label);
    lbl1->setGeometry(10, 6, 319, 18);
    QFont bold = lbl1->font();
    bold.setBold(true);
    lbl1->setFont(bold);

    // Created with no rows; fillGrid sets the row count on each show.
    NextGrid1 = new QTableWidget(0, ColumnCount, this);
    NextGrid1->setObjectName(QStringLiteral("NextGrid1"));
    NextGrid1->setGeometry(10, 26, 319, 92);
    NextGrid1->horizontalHeader()->hide();
    setDisplayGrid(NextGrid1, 20);
    NextGrid1->setColumnWidth(ColCheck, 24);
    // 78 pixels hold a serial in the design font; wider fonts get the width they need.
    NextGrid1->setColumnWidth(ColSerial, std::max(78, NextGrid1->fontMetrics().horizontalAdvance(
                                                          QStringLiteral("WW000-0000")) +
                                                          12));
    // Columns 2 to 5 stay hidden and only hold the row's other fields.
    for (int c = ColSerial + 1; c < ColumnCount; ++c)
        NextGrid1->setColumnHidden(c, true);
    NextGrid1->setShowGrid(false);
    // itemChanged also fires for items placed by fillGrid, hence the filling_ guard; the row bound
    // keeps the index inside selection_.rows.
    connect(NextGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != ColCheck || item->row() >= selection_.rows.size())
            return;
        // The tick is stored in the selection before NextGrid1Change asks it for the new view.
        selection_.rows[item->row()].checked = item->checkState() == Qt::Checked;
        NextGrid1Change();
    });

    // The synchronisation question.
    grp1 = named(new QGroupBox(QStringLiteral("Synchronization"), this), "grp1",
                 ControlKind::GroupBox);
    grp1->setGeometry(10, 124, 319, 80);
    lbl2 = named(new QLabel(QStringLiteral("YOU HAVE CHOSEN MORE THAN ONE CROSS ,WOULD YOU WANT TO "
                                           "SYNCHRONIZE THEM?  "),
                            grp1),
                 "lbl2", ControlKind::Label);
    lbl2->setWordWrap(true);
    lbl2->setGeometry(8, 18, 303, 30);
    rg1 = named(new QGroupBox(grp1), "rg1", ControlKind::ItemList);
    rg1->setFlat(true);
    rg1->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    rg1->setGeometry(8, 50, 170, 24);
    rg1Yes = new QRadioButton(QStringLiteral("yes"), rg1);
    rg1No = new QRadioButton(QStringLiteral("no"), rg1);
    auto* radios = new QHBoxLayout(rg1);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(rg1Yes, 1);
    radios->addWidget(rg1No, 1);
    // The window starts on "no"; FormShow then sets the answer from the configuration.
    rg1No->setChecked(true);
    // toggled fires both when "yes" gets and when it loses the check, so rg1Click runs on every
    // change of the answer.
    connect(rg1Yes, &QRadioButton::toggled, this, &TFrmCrossSnListWnd::rg1Click);
    // The initial text is only a sample of the format; FormShow and showSyncState overwrite it.
    edt1 = new QLineEdit(QStringLiteral("KM010-0006"), grp1);
    edt1->setObjectName(QStringLiteral("edt1"));
    edt1->setReadOnly(true);
    edt1->setFrame(false);
    edt1->setFocusPolicy(Qt::NoFocus);
    edt1->setGeometry(186, 52, 120, 20);
    // Disabled until the ticks the window opens with decide otherwise.
    enableSyncQuestion(false);

    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1", ControlKind::Button);
    Button1->setGeometry(173, 210, 75, 26);
    // Enter confirms the selection; Cancel below is not auto-default, so Enter never cancels.
    Button1->setDefault(true);
    // Not in the given layout: without it a window listing no cross could not be left.
    Button2 =
        named(new QPushButton(QStringLiteral("Cancel"), this), "Button2", ControlKind::Button);
    Button2->setGeometry(254, 210, 75, 26);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFrmCrossSnListWnd::Button1Click);
    // Routed through the reject override, so Cancel restores the saved choice like Escape.
    connect(Button2, &QPushButton::clicked, this, &TFrmCrossSnListWnd::reject);
}

bool TFrmCrossSnListWnd::chooseCrosses()
{
    centreWindow(this, centreOn_);
    return exec() == QDialog::Accepted;
}

void TFrmCrossSnListWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs only when the program shows the window, not on a show sent by the window system.
    if (!event->spontaneous())
        FormShow();
}

void TFrmCrossSnListWnd::FormShow()
{
    // The choice is saved before load replaces the rows, so reject can put it back.
    selection_.keepChoice();
    selection_.load();
    fillGrid();
    if (CrossConfig().MasterCrossEnable) {
        // Checking "yes" also emits toggled and calls rg1Click; the explicit show or hide below
        // keeps edt1 in line either way.
        rg1Yes->setChecked(true);
        edt1->setText(CrossConfig().MasterCrossValue);
        edt1->show();
    } else {
        rg1No->setChecked(true);
        edt1->hide();
    }
    // The controls follow the ticks the window opens with; the master cross stays as it is
    // until a tick changes.
    const SelectionView view = selection_.view();
    enableSyncQuestion(view.syncQuestion);
    Button1->setEnabled(view.okEnabled);
}

void TFrmCrossSnListWnd::fillGrid()
{
    filling_ = true;
    // setRowCount trims or extends the grid; setItem then replaces every cell, so no item from an
    // earlier show survives.
    NextGrid1->setRowCount(int(selection_.rows.size()));
    for (int r = 0; r < selection_.rows.size(); ++r) {
        const SelectionRow& row = selection_.rows[r];
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        NextGrid1->setItem(r, ColCheck, check);
        auto* serial = new QTableWidgetItem(row.serial);
        serial->setFlags(Qt::ItemIsEnabled);
        NextGrid1->setItem(r, ColSerial, serial);
        // Bounded by both the row's hidden fields and the hidden columns: with six columns, at
        // most four hidden cells are filled.
        for (int c = 0; c < row.hidden.size() && ColSerial + 1 + c < ColumnCount; ++c)
            NextGrid1->setItem(r, ColSerial + 1 + c, new QTableWidgetItem(row.hidden[c]));
    }
    filling_ = false;
}

void TFrmCrossSnListWnd::showSyncState(const SelectionView& view)
{
    edt1->setText(view.master);
    // Every change of ticks resets the answer to "no", which also hides edt1 through rg1Click.
    rg1No->setChecked(true);
    enableSyncQuestion(view.syncQuestion);
    Button1->setEnabled(view.okEnabled);
}

void TFrmCrossSnListWnd::enableSyncQuestion(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{grp1, lbl2, rg1, edt1})
        w->setEnabled(on);
}

void TFrmCrossSnListWnd::NextGrid1Change()
{
    showSyncState(selection_.checksChanged());
}

void TFrmCrossSnListWnd::rg1Click()
{
    edt1->setVisible(rg1Yes->isChecked());
}

void TFrmCrossSnListWnd::Button1Click()
{
    // OK with no tick does nothing and the window stays open.
    if (selection_.checkedCount() == 0)
        return;
    const SelectionConfirmed confirmed = selection_.confirm(rg1Yes->isChecked());
    // accept comes before the message, so an error from confirm shows after the window has gone,
    // and chooseCrosses still returns true.
    accept();
    if (!confirmed.error.isEmpty())
        prompter().message(confirmed.error, {}, PromptIcon::Error);
}

void TFrmCrossSnListWnd::reject()
{
    // The saved choice is restored before the window closes, so the rejected ticks leave no trace.
    selection_.restoreChoice();
    QDialog::reject();
}
