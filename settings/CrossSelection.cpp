/*
 * Builds the pre-send selection from the slave enrolment file and the last saved selection, tracks
 * which rows are ticked, and turns the ticks into the shared target list and master-cross
 * settings. load fills the rows. view and checksChanged report what the window shows, and
 * checksChanged also writes the first tick into the cross configuration. confirm stores the
 * targets and saves both files, while keepChoice before showing and restoreChoice on cancel
 * bracket the in-memory changes.
 */
#include "settings/CrossSelection.h"
#include "core/AppPaths.h"
#include "core/SendState.h"
#include "settings/CrossRegister.h"
#include "settings/SerialEntry.h"
#include <QFileInfo>
#include <algorithm>

namespace {
constexpr char SelectName[] = "Register/RegisterSelectSlave.txt";
} // namespace

QString CrossSelection::slaveFile()
{
    return CrossRegister::slaveFile();
}

QString CrossSelection::selectFile()
{
    return AppPaths::readPath(QLatin1String(SelectName));
}

bool CrossSelection::checkText(const QString& text)
{
    return text == QLatin1String("1") ||
           text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool CrossSelection::offered(const SelectionRow& row)
{
    // hidden[1] is the enrolment grid's status column, "1" once the cross answered; the size check
    // covers short lines.
    return row.hidden.size() > 1 && row.hidden[1] == QLatin1String("1") &&
           row.serial.size() == SerialEntry::SerialLength;
}

void CrossSelection::load()
{
    if (!QFileInfo(slaveFile()).isFile() || !QFileInfo(selectFile()).isFile())
        return;
    // The enrolment file is read with this class's fromText, so its row-number column lands in
    // checked; the code below overwrites checked in every case.
    rows = fromText(RegisterFile::load(slaveFile()));
    // Walking backwards keeps the indices of rows not yet visited valid while rows are removed.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (!offered(rows[i]))
            rows.removeAt(i);
    saved = fromText(RegisterFile::load(selectFile()));
    if (saved.isEmpty()) {
        for (SelectionRow& r : rows)
            r.checked = true;
        return;
    }
    for (SelectionRow& r : rows) {
        r.checked = false;
        // Only a ticked saved row with exactly the same serial ticks a row; crosses enrolled since
        // the last save start unticked.
        for (const SelectionRow& s : saved)
            if (s.checked && s.serial == r.serial) {
                r.checked = true;
                break;
            }
    }
}

int CrossSelection::checkedCount() const
{
    return int(
        std::count_if(rows.begin(), rows.end(), [](const SelectionRow& r) { return r.checked; }));
}

QString CrossSelection::firstChecked() const
{
    for (const SelectionRow& r : rows)
        if (r.checked)
            return r.serial;
    return {};
}

SelectionView CrossSelection::view() const
{
    SelectionView view;
    view.master = firstChecked();
    const int checked = checkedCount();
    view.syncQuestion = checked > 1;
    view.okEnabled = checked > 0;
    return view;
}

SelectionView CrossSelection::checksChanged() const
{
    const SelectionView shown = view();
    CrossConfig().MasterCrossValue = shown.master;
    return shown;
}

QByteArray CrossSelection::targets() const
{
    QByteArray list;
    // After load, every serial is SerialLength characters long, so two ticks give a list twice
    // that length that splits into equal pieces.
    for (const SelectionRow& r : rows)
        if (r.checked)
            list += r.serial.toLatin1();
    return list;
}

SelectionConfirmed CrossSelection::confirm(bool synchronise) const
{
    SelectionConfirmed result;
    TargetSerialList = targets();
    CrossConfig().MasterCrossEnable = synchronise;
    QString why;
    if (!RegisterFile::save(AppPaths::writePath(QLatin1String(SelectName)), toText(rows), &why))
        result.error = why;
    // The configuration is saved even when the selection file failed; both messages are then
    // joined by a newline.
    const ConfigSaveResult saved = CrossConfig().SaveToFile(TIniCrossConfigOptions::saveFileName());
    if (!saved.ok)
        result.error += (result.error.isEmpty() ? QString() : QStringLiteral("\n")) + saved.error;
    return result;
}

void CrossSelection::keepChoice()
{
    masterAtShow_ = CrossConfig().MasterCrossValue;
    enableAtShow_ = CrossConfig().MasterCrossEnable;
}

void CrossSelection::restoreChoice() const
{
    CrossConfig().MasterCrossValue = masterAtShow_;
    CrossConfig().MasterCrossEnable = enableAtShow_;
}

RegisterFile::Rows CrossSelection::toText(const QList<SelectionRow>& rows)
{
    RegisterFile::Rows text;
    text.reserve(rows.size());
    // Ticks are written as "True" or "False", which checkText reads back regardless of case.
    for (const SelectionRow& r : rows)
        text << (QStringList{r.checked ? QStringLiteral("True") : QStringLiteral("False"),
                             r.serial} +
                 r.hidden);
    return text;
}

QList<SelectionRow> CrossSelection::fromText(const RegisterFile::Rows& text)
{
    QList<SelectionRow> rows;
    rows.reserve(text.size());
    for (const QStringList& cells : text) {
        SelectionRow r;
        r.checked = !cells.isEmpty() && checkText(cells[0]);
        // value() gives an empty string for a missing cell, so every row gets a serial and exactly
        // four hidden entries, even from a one-cell line.
        r.serial = cells.value(1);
        // Four hidden columns, as many as the grid has.
        for (int c = 2; c < 6; ++c)
            r.hidden << cells.value(c);
        rows << r;
    }
    return rows;
}
