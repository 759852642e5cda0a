/*
 * Keeps the master and slave enrolment rows in memory, loads and saves them as six-column text
 * rows, and runs the enrolment and query exchanges through a DeviceLink. Adding a row checks the
 * serial's length and looks for it in both grids. Enrolling sends inside a send sequence, records
 * the answer on whichever row now holds the serial, updates the master cross in the shared cross
 * configuration, and writes both files. Deleting also writes both files, and the configuration too
 * when a master row goes.
 */
#include "settings/CrossRegister.h"
#include "core/AppPaths.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "settings/SerialEntry.h"
#include <QFileInfo>

namespace {

constexpr char MasterName[] = "Register/RegisterMast.txt";
constexpr char SlaveName[] = "Register/RegisterSlave.txt";

// Serials go on the wire as 8-bit text.
std::string wireSerial(const QString& serial)
{
    return serial.toLatin1().toStdString();
}

void addError(QString& all, const QString& error)
{
    if (error.isEmpty())
        return;
    if (!all.isEmpty())
        all += QLatin1Char('\n');
    all += error;
}

} // namespace

QString CrossRegister::masterFile()
{
    return AppPaths::readPath(QLatin1String(MasterName));
}

QString CrossRegister::slaveFile()
{
    return AppPaths::readPath(QLatin1String(SlaveName));
}

const QList<RegisterRow>& CrossRegister::rows(RegisterGrid grid) const
{
    return grid == RegisterGrid::Master ? master_ : slave_;
}

QList<RegisterRow>& CrossRegister::rowsOf(RegisterGrid grid)
{
    return grid == RegisterGrid::Master ? master_ : slave_;
}

void CrossRegister::setRows(RegisterGrid grid, QList<RegisterRow> rows)
{
    rowsOf(grid) = std::move(rows);
}

bool CrossRegister::contains(const QString& serial) const
{
    // A serial that differs only in case counts as present, so it cannot go into either grid
    // twice; rowOf, by contrast, matches exactly.
    for (const QList<RegisterRow>* grid : {&master_, &slave_})
        for (const RegisterRow& r : *grid)
            if (r.serial.compare(serial, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

int CrossRegister::AddSerialRow(const QString& serial, RegisterGrid grid)
{
    if (serial.size() != SerialEntry::SerialLength || contains(serial))
        return -1;
    RegisterRow row;
    row.serial = serial;
    rowsOf(grid).append(row);
    return int(rowsOf(grid).size()) - 1;
}

int CrossRegister::addTypedRow(const QString& serial, RegisterGrid grid)
{
    if (grid == RegisterGrid::Master && !master_.isEmpty())
        return -1;
    return AddSerialRow(serial, grid);
}

int CrossRegister::rowOf(const QString& serial, RegisterGrid grid) const
{
    const QList<RegisterRow>& list = rows(grid);
    for (int i = 0; i < list.size(); ++i)
        if (list[i].serial == serial)
            return i;
    return -1;
}

ConfigSaveResult CrossRegister::SetRowResult(int row, bool ok, RegisterGrid grid)
{
    QList<RegisterRow>& list = rowsOf(grid);
    // An out-of-range row, such as rowOf's -1 for a serial no longer in the grid, changes nothing
    // and saves nothing.
    if (row < 0 || row >= list.size())
        return {};
    list[row].status = ok ? QStringLiteral("1") : QStringLiteral("0");
    if (!ok)
        return {};
    // The list holds at least the valid row, so first() exists; in either grid its serial becomes
    // the master cross.
    CrossConfig().MasterCrossValue = list.first().serial;
    return CrossConfig().SaveToFile(TIniCrossConfigOptions::saveFileName());
}

EnrolOutcome CrossRegister::enrol(DeviceLink& link, const QString& SN, RegisterGrid grid)
{
    // Both early returns leave started false, so the caller can tell that nothing went out.
    if (SN.size() != SerialEntry::SerialLength)
        return {};
    Sequences::Outcome sent;
    {
        // The end of this block destroys the sequence, ending it before any rows or files are
        // touched.
        SendSequence sequence(link);
        if (!sequence.started())
            return {};
        LinkSender sender(link);
        sent = grid == RegisterGrid::Master ? Sequences::EnrolMaster(sender, wireSerial(SN))
                                            : Sequences::EnrolSlave(sender, wireSerial(SN));
    } // WM_SENDDONE
    // An enrolled master serial is the master cross; SetRowResult then takes the grid's first
    // row and saves the configuration once for both.
    if (grid == RegisterGrid::Master && sent.ok)
        CrossConfig().MasterCrossValue = SN;
    EnrolOutcome outcome{true, sent.ok, sent.error};
    // The row that holds the serial now: rows may have moved while the cross was answering.
    const ConfigSaveResult saved = SetRowResult(rowOf(SN, grid), sent.ok, grid);
    addError(outcome.error, saved.error);
    QString why;
    // The files are written even when the cross did not answer, so the row's status "0" is kept as
    // well.
    if (!saveFiles(&why))
        addError(outcome.error, why);
    return outcome;
}

EnrolOutcome CrossRegister::RegisterSlaveSN(DeviceLink& link, const QString& SN)
{
    return enrol(link, SN, RegisterGrid::Slave);
}

EnrolOutcome CrossRegister::RegisterMasterSN(DeviceLink& link, const QString& SN)
{
    return enrol(link, SN, RegisterGrid::Master);
}

QString CrossRegister::deleteRow(RegisterGrid grid, int row)
{
    QList<RegisterRow>& list = rowsOf(grid);
    if (row < 0 || row >= list.size())
        return {};
    list.removeAt(row);
    QString error;
    // The master cross is cleared whichever master row was removed.
    if (grid == RegisterGrid::Master) {
        CrossConfig().MasterCrossValue.clear();
        addError(error, CrossConfig().SaveToFile(TIniCrossConfigOptions::saveFileName()).error);
    }
    QString why;
    if (!saveFiles(&why))
        addError(error, why);
    return error;
}

bool CrossRegister::querySerials(DeviceLink& link)
{
    SendSequence sequence(link);
    if (!sequence.started())
        return false;
    sequence.endWithoutSendDone(); // SendBusy cleared, the progress window never shown
    LinkSender sender(link);
    // The exchange's own result is not returned: true only means the sequence could start.
    Sequences::QuerySerials(sender);
    return true;
}

void CrossRegister::loadFiles()
{
    const auto load = [](const QString& file, QList<RegisterRow>& rows) {
        const QFileInfo info(file);
        // A file of 4 bytes or fewer counts as empty and leaves its grid as it was.
        if (info.isFile() && info.size() > 4)
            rows = fromText(RegisterFile::load(file));
    };
    load(masterFile(), master_);
    load(slaveFile(), slave_);
}

bool CrossRegister::saveFiles(QString* error) const
{
    // Both are tried: one that cannot be written does not cost the other.
    QString why;
    const bool masterOk =
        RegisterFile::save(AppPaths::writePath(QLatin1String(MasterName)), toText(master_), &why);
    QString whySlave;
    const bool slaveOk = RegisterFile::save(AppPaths::writePath(QLatin1String(SlaveName)),
                                            toText(slave_), &whySlave);
    // When both saves fail, why holds both messages on separate lines.
    addError(why, whySlave);
    if (error)
        *error = why;
    return masterOk && slaveOk;
}

RegisterFile::Rows CrossRegister::toText(const QList<RegisterRow>& rows)
{
    RegisterFile::Rows text;
    text.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const RegisterRow& r = rows[i];
        // The first column is the 1-based place, written afresh on each save; the other cells
        // follow the Column order.
        text << QStringList{
            QString::number(i + 1), r.serial, r.progress, r.status, r.again, r.remove};
    }
    return text;
}

QList<RegisterRow> CrossRegister::fromText(const RegisterFile::Rows& text)
{
    QList<RegisterRow> rows;
    rows.reserve(text.size());
    for (const QStringList& cells : text) {
        // The row number is the grid's own; a short line leaves the other columns as a new
        // row has them.
        RegisterRow r;
        QString* fields[] = {nullptr, &r.serial, &r.progress, &r.status, &r.again, &r.remove};
        // fields lines up with Column, and index 0, the row number, is skipped; cells past
        // ColumnCount are ignored. A line "3","ABCDEFGHIJ","2" sets serial and progress and leaves
        // status "0", again "0" and remove "1".
        for (int c = 1; c < ColumnCount && c < cells.size(); ++c)
            *fields[c] = cells[c];
        rows << r;
    }
    return rows;
}
