/*
 * A modal dialog that upgrades the enrolled crosses in two steps. btn1 asks each ticked grid row
 * for its current version inside one SendSequence. btn2 lets the user pick a package file, unpacks
 * it under the user folder and fills the NEW column. btn3 uploads the package to the ticked rows
 * and reports progress on pb1. Every show resets the window: the grid is rebuilt from the
 * register's serials, the package is forgotten and step 2 is closed. busy_ makes the three
 * handlers return at once, disables controls through setBusy, and refuses closing and reject while
 * an exchange runs.
 */
#include "link/TfrmUpgrade.h"
#include "core/AnimationInstall.h"
#include "core/AppPaths.h"
#include "core/Prompter.h"
#include "core/UpgradePackage.h"
#include "core/WaitWithMessages.h"
#include "link/DeviceLink.h"
#include "link/UpgradeSequences.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>
#include <algorithm>

namespace {
constexpr int Margin = 8;
// With ClientWidth 338, each group is 338 - 16 = 322 wide, and its inner controls are 322 - 16 =
// 306.
constexpr int GroupWidth = TfrmUpgrade::ClientWidth - 2 * Margin;
constexpr int Inner = GroupWidth - 2 * Margin;
} // namespace

TfrmUpgrade::TfrmUpgrade(DeviceLink* link, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      firmwareSwitchMs(Upgrade::FirmwareSwitchMs), finishMs(Upgrade::FinishMs), link_(link)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("UpGrade"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);

    GroupBox1 =
        named(new QGroupBox(QStringLiteral("Step1"), this), "GroupBox1", ControlKind::GroupBox);
    GroupBox1->setGeometry(Margin, Margin, GroupWidth, 224);
    btn1 = named(new QPushButton(QStringLiteral("CHECK MY CURRENT VERSION"), GroupBox1), "btn1",
                 ControlKind::Button);
    btn1->setGeometry(Margin, 22, Inner, 30);

    NextGrid1 = new QTableWidget(0, ColumnCount, GroupBox1);
    NextGrid1->setObjectName(QStringLiteral("NextGrid1"));
    NextGrid1->setGeometry(Margin, 60, Inner, 154);
    NextGrid1->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("SERIAL"), QStringLiteral("CURRENT"), QStringLiteral("NEW")});
    setDisplayGrid(NextGrid1, 20);
    NextGrid1->setColumnWidth(ColTick, 24);
    NextGrid1->horizontalHeader()->setSectionResizeMode(ColSerial, QHeaderView::Stretch);
    NextGrid1->setColumnWidth(ColCurrent, 80);
    NextGrid1->setColumnWidth(ColNew, 80);

    GroupBox2 =
        named(new QGroupBox(QStringLiteral("Step2"), this), "GroupBox2", ControlKind::GroupBox);
    GroupBox2->setGeometry(Margin, Margin + 224 + 6, GroupWidth, 96);
    btn2 = named(new QPushButton(QStringLiteral("UPGRADE MY VERSION "), GroupBox2), "btn2",
                 ControlKind::Button);
    btn2->setGeometry(Margin, 22, Inner, 30);
    Edit1 = new QLineEdit(GroupBox2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true); // the package is chosen with the button, never typed
    Edit1->setGeometry(Margin, 60, Inner - 80, 26);
    btn3 = named(new QPushButton(QStringLiteral("LOAD"), GroupBox2), "btn3", ControlKind::Button);
    btn3->setGeometry(Margin + Inner - 74, 60, 74, 26);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    // The bar sits below both groups: y = 371 - 8 - 20 = 343.
    pb1->setGeometry(Margin, ClientHeight - Margin - 20, GroupWidth, 20);

    connect(btn1, &QPushButton::clicked, this, &TfrmUpgrade::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TfrmUpgrade::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TfrmUpgrade::btn3Click);
    // LOAD is re-evaluated whenever the shown package path changes.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { updateLoadButton(); });

    // The default picker offers only *.cross files and returns an empty string when cancelled.
    dlgOpen1 = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder,
                                            QStringLiteral("*.cross (*.cross)"));
    };
}

void TfrmUpgrade::execCentred(QWidget* mainWindow)
{
    centreWindow(this);
    if (mainWindow && mainWindow->windowHandle()) {
        // Modal to the main window only: the progress window, a window of its own, stays in
        // reach, so that it can be closed after each exchange to see the grid again.
        setWindowModality(Qt::WindowModal);
        // winId() forces the native window into existence, so windowHandle() is non-null for
        // setting the transient parent.
        winId();
        windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
    exec();
}

void TfrmUpgrade::showEvent(QShowEvent* event)
{
    // The reset runs before the base show handling, on every show event, spontaneous ones
    // included.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUpgrade::FormShow()
{
    pb1->setValue(0);
    Edit1->clear();
    packageFolder_.clear();
    versionKnown_ = false;
    btn2->setEnabled(false);
    btn3->setEnabled(false);
    // Dropping all rows deletes the old items before the register's serials are added again.
    NextGrid1->setRowCount(0);
    for (const QString& serial : Upgrade::GridSerials())
        addRow(serial);
}

void TfrmUpgrade::addRow(const QString& serial)
{
    const int r = NextGrid1->rowCount();
    NextGrid1->setRowCount(r + 1);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // New rows start ticked, so every enrolled cross takes part unless the user unticks it.
    tick->setCheckState(Qt::Checked);
    NextGrid1->setItem(r, ColTick, tick);
    // Only the serial column gets text; CURRENT and NEW start empty, e.g. serial, "", "".
    for (int c = ColSerial; c < ColumnCount; ++c)
        setCell(r, c, c == ColSerial ? serial : QString());
}

void TfrmUpgrade::setCell(int row, int col, const QString& text)
{
    QTableWidgetItem* item = NextGrid1->item(row, col);
    // A cell item is created on first write and is enabled only, so the user can neither edit nor
    // select it.
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        NextGrid1->setItem(row, col, item);
    }
    item->setText(text);
}

std::vector<Upgrade::Row> TfrmUpgrade::rows() const
{
    std::vector<Upgrade::Row> out;
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* item = NextGrid1->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < NextGrid1->rowCount(); ++r) {
        const QTableWidgetItem* tick = NextGrid1->item(r, ColTick);
        // A missing tick item counts as unticked, and missing text cells read as empty strings.
        out.push_back({tick && tick->checkState() == Qt::Checked, text(r, ColSerial),
                       text(r, ColCurrent), text(r, ColNew)});
    }
    return out;
}

void TfrmUpgrade::setBusy(bool on)
{
    busy_ = on;
    btn1->setEnabled(!on);
    NextGrid1->setEnabled(!on);
    // Step 2 opens only after at least one cross has answered a version query.
    btn2->setEnabled(!on && versionKnown_);
    updateLoadButton();
}

void TfrmUpgrade::updateLoadButton()
{
    // A package that was refused leaves nothing to load.
    btn3->setEnabled(!busy_ && !Edit1->text().isEmpty() && !packageFolder_.isEmpty());
}

void TfrmUpgrade::btn1Click()
{
    if (busy_)
        return;
    // The grid is read before setBusy disables it; the query works on this copy and writes answers
    // back cell by cell.
    std::vector<Upgrade::Row> grid = rows();
    setBusy(true);
    {
        // The inner scope ends the SendSequence before the controls are re-enabled. If the
        // sequence does not start, nothing is sent and versionKnown_ keeps its value.
        SendSequence sequence(*link_);
        if (sequence.started()) {
            LinkSender sender(*link_);
            // Each answered row's CURRENT cell is updated as soon as that cross answers, not at
            // the end.
            if (Upgrade::QueryVersions(sender, grid, VersionSeparator(), [&](std::size_t r) {
                    setCell(int(r), ColCurrent, grid[r].current);
                }))
                versionKnown_ = true;
        }
    }
    setBusy(false);
}

void TfrmUpgrade::btn2Click()
{
    if (busy_)
        return;
    // Without a picker, or after a cancel, the handler leaves the earlier package and grid
    // untouched.
    const QString chosen = dlgOpen1 ? dlgOpen1(AppPaths::userDir()) : QString();
    if (chosen.isEmpty())
        return;
    // The folder is cleared before unpacking, so a refused package leaves LOAD disabled.
    packageFolder_.clear();
    Edit1->setText(chosen);
    for (int r = 0; r < NextGrid1->rowCount(); ++r)
        setCell(r, ColNew, QString()); // versions of an earlier package no longer apply
    setBusy(true);
    const UpgradePackage::Result unpacked =
        UpgradePackage::install(chosen, AppPaths::userPath(QStringLiteral("UpGrade")));
    setBusy(false);
    if (!unpacked) {
        prompter().message(unpacked.message(chosen), {}, PromptIcon::Warning);
        return;
    }
    packageFolder_ = unpacked.folder;
    const QChar separator = VersionSeparator();
    const std::vector<Upgrade::Row> grid = rows();
    // A row whose model has no firmware in the package gets an empty NEW cell, which the upload
    // then skips.
    for (std::size_t r = 0; r < grid.size(); ++r)
        setCell(int(r), ColNew,
                Upgrade::PackageVersionText(packageFolder_, grid[r].serial, separator));
    updateLoadButton();
    // Notes from checking the package's animations are shown after the grid is filled, and only
    // when there are any.
    const QStringList notes = AnimationInstall::check(packageFolder_);
    if (!notes.isEmpty())
        prompter().message(notes.join(QLatin1Char('\n')), {}, PromptIcon::Information);
}

void TfrmUpgrade::btn3Click()
{
    if (busy_)
        return;
    pb1->setValue(0);
    const std::vector<Upgrade::Row> grid = rows();
    // With nothing ticked, the handler returns with the bar at zero and starts no sequence.
    if (std::none_of(grid.begin(), grid.end(), [](const Upgrade::Row& r) { return r.ticked; }))
        return;
    setBusy(true);
    Upgrade::Outcome outcome;
    {
        SendSequence sequence(*link_);
        if (!sequence.started()) {
            // If the sequence cannot start, the controls are restored and nothing is shown.
            setBusy(false);
            return;
        }
        LinkSender sender(*link_);
        Upgrade::Pacing pacing;
        pacing.progress = [this](int percent) { pb1->setValue(percent); };
        pacing.wait = [](int ms) { WaitWithMessages(ms); };
        pacing.firmwareSwitchMs = firmwareSwitchMs;
        pacing.finishMs = finishMs;
        outcome = Upgrade::UploadUpgrade(sender, grid, packageFolder_, VersionSeparator(), pacing);
    } // WM_SENDDONE
    setBusy(false);

    // Notes gathered during the upload are shown first, whatever the result.
    if (!outcome.notes.isEmpty())
        prompter().message(outcome.notes.join(QLatin1Char('\n')), {}, PromptIcon::Information);
    switch (outcome.result) {
    case Upgrade::Result::NothingTicked:
        // This result returns without any message.
        return;
    case Upgrade::Result::Failed:
        prompter().message(Upgrade::FailedText);
        return;
    case Upgrade::Result::AnimationFailed:
        prompter().message(Upgrade::AnimationFailedText);
        // The bar is filled even though the animations failed.
        pb1->setValue(100);
        return;
    case Upgrade::Result::Latest:
        // No row needed an upgrade; the bar is filled and the user is told the versions are
        // current.
        pb1->setValue(100);
        prompter().message(Upgrade::LatestText);
        return;
    case Upgrade::Result::Complete:
        break;
    }
    pb1->setValue(100);
    prompter().message(Upgrade::CompleteText);
    prompter().message(Upgrade::RestartText);
    // The dialog is accepted before the optional restart callback runs, so exec() returns only
    // after that callback is done.
    accept();
    if (restartProgram)
        restartProgram();
}

void TfrmUpgrade::reject()
{
    // Escape and other rejects are ignored while an exchange runs.
    if (!busy_)
        QDialog::reject();
}

void TfrmUpgrade::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
