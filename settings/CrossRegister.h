#pragma once
// The crosses the user has enrolled: the master grid and the slave grid of the enrolment
// window, the files they are kept in, and the exchanges that prove an enrolment. The window
// mirrors the grids and forwards its clicks here.
#include "core/TIniCrossConfigOptions.h"
#include "settings/RegisterFile.h"
#include <QList>
#include <QString>

class DeviceLink;

enum class RegisterGrid { Master, Slave };

// One row of an enrolment grid. The row number is not kept: it is the row's place.
struct RegisterRow
{
    QString serial;
    QString progress = QStringLiteral("0");
    QString status = QStringLiteral("0"); // picture index: "1" once the cross has answered
    QString again = QStringLiteral("0");  // picture index of the enrol-again button
    QString remove = QStringLiteral("1"); // picture index of the delete button

    bool enrolled() const { return status == QLatin1String("1"); }
    bool operator==(const RegisterRow&) const = default;
};

// How an enrolment went.
struct EnrolOutcome
{
    // false: nothing was sent, because another send sequence was running or the serial is not
    // ten characters long (a row of a damaged file)
    bool started = false;
    bool ok = false; // the cross answered (always, for the hardware-less serial)
    QString error;   // for the user: a frame that could not be built, a failed save
};

class CrossRegister
{
public:
    enum Column { ColNumber, ColSerial, ColProgress, ColStatus, ColAgain, ColDelete, ColumnCount };

    // Register/RegisterMast.txt and RegisterSlave.txt to read; saving writes the user's copies.
    static QString masterFile();
    static QString slaveFile();

    const QList<RegisterRow>& rows(RegisterGrid grid) const;
    void setRows(RegisterGrid grid, QList<RegisterRow> rows);

    // Whether a serial is in either grid, compared without regard to case.
    bool contains(const QString& serial) const;
    // Appends a row for a serial of exactly ten characters that is in neither grid; the new
    // row's index, or -1 and nothing changed.
    int AddSerialRow(const QString& serial, RegisterGrid grid);
    // A serial typed into a group's edits: the master grid holds one cross, so it takes a row
    // only while empty; otherwise as AddSerialRow.
    int addTypedRow(const QString& serial, RegisterGrid grid);
    // The row holding exactly this serial, or -1.
    int rowOf(const QString& serial, RegisterGrid grid) const;

    // The row's status; on success the serial of the grid's first row becomes the master
    // cross and the configuration is saved.
    ConfigSaveResult SetRowResult(int row, bool ok, RegisterGrid grid);

    // Enrols the serial of a row of the grid: the exchange inside a send sequence (nothing
    // when another one runs), then SetRowResult on the row that holds the serial, then both
    // files are written, so that a program ended with the window open keeps the enrolment.
    EnrolOutcome RegisterSlaveSN(DeviceLink& link, const QString& SN);
    EnrolOutcome RegisterMasterSN(DeviceLink& link, const QString& SN);

    // Deletes a row and writes both files. Deleting the master row also forgets the master
    // cross and saves the configuration. Returns what went wrong, for the user (empty: none).
    QString deleteRow(RegisterGrid grid, int row);

    // The serial and software query to every cross in range; the answers reach only the
    // monitor. False when another sequence was running.
    static bool querySerials(DeviceLink& link);

    // Each file that exists and holds more than 4 bytes replaces its grid's rows; other
    // grids keep theirs.
    void loadFiles();
    // Writes both grids; false and why when a file could not be written (it stays whole).
    bool saveFiles(QString* error = nullptr) const;

    static RegisterFile::Rows toText(const QList<RegisterRow>& rows);
    static QList<RegisterRow> fromText(const RegisterFile::Rows& text);

private:
    EnrolOutcome enrol(DeviceLink& link, const QString& SN, RegisterGrid grid);
    QList<RegisterRow>& rowsOf(RegisterGrid grid);

    QList<RegisterRow> master_;
    QList<RegisterRow> slave_;
};
