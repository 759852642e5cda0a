#pragma once
// Choosing, before a send, which enrolled crosses receive it and whether they are to be
// synchronised with the first of them. The selection window mirrors the rows and forwards its
// clicks here.
#include "core/TIniCrossConfigOptions.h"
#include "settings/RegisterFile.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct SelectionRow
{
    bool checked = false;
    QString serial;
    // Columns 3-6 of the enrolment grid: progress, status, enrol again, delete.
    QStringList hidden;

    bool operator==(const SelectionRow&) const = default;
};

// What the synchronisation group shows after a change of the ticks.
struct SelectionView
{
    QString master;            // the serial of the first ticked cross, or empty
    bool syncQuestion = false; // the group, its label, the yes/no choice and the master serial
    bool okEnabled = false;    // at least one cross ticked
};

// What confirming did, for the user when something could not be written.
struct SelectionConfirmed
{
    QString error;
};

class CrossSelection
{
public:
    // Register/RegisterSlave.txt and RegisterSelectSlave.txt to read; confirming writes the
    // user's copy of the second.
    static QString slaveFile();
    static QString selectFile();

    QList<SelectionRow> rows;
    // The selection saved last time.
    QList<SelectionRow> saved;

    // Fills the rows when both files exist (otherwise they stay as they are): the enrolled
    // crosses, then the ticks of the saved selection, or every cross ticked when it is empty.
    void load();
    // The crosses offered: a cross is offered when it answered its enrolment. A row with a
    // serial that is not ten characters long could never have been enrolled (a damaged file)
    // and would shift every later serial of the target list.
    static bool offered(const SelectionRow& row);

    int checkedCount() const;
    QString firstChecked() const;
    // What the synchronisation group and OK show for the ticks as they are.
    SelectionView view() const;
    // A tick changed: the first ticked serial becomes the master cross (in memory only).
    SelectionView checksChanged() const;

    // The ticked serials in grid order, without separators.
    QByteArray targets() const;
    // OK: the targets and the synchronisation choice are stored, the selection file written
    // and the configuration saved.
    SelectionConfirmed confirm(bool synchronise) const;

    // The master cross and the synchronisation choice as the window shows; a cancel puts them
    // back, since ticks change the master cross in memory.
    void keepChoice();
    void restoreChoice() const;

    static RegisterFile::Rows toText(const QList<SelectionRow>& rows);
    static QList<SelectionRow> fromText(const RegisterFile::Rows& text);
    // A check cell read from text: "1" or, in any case, "true".
    static bool checkText(const QString& text);

private:
    QString masterAtShow_;
    bool enableAtShow_ = false;
};
