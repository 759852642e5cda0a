/*
 * Runs the helper on a legacy table file and turns what it prints into a RawTable. read() first
 * checks the header through checkFile(), so a file the check rejects never starts a process, then
 * runs the helper under one deadline covering its start and all its output, maps its exit to an
 * Outcome and hands the output to parse(). parse() walks the output with a Reader whose single
 * cursor only moves forward and fails on the first byte off the format. The helper path and the
 * time limit are process-wide settings kept here.
 */
#include "core/LegacyTable.h"
#include "core/LegacyTableFormat.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>

namespace LegacyTable {

namespace {
// Empty means the helper beside the executable; see helperProgram().
QString g_helper;
int g_timeLimit = DefaultTimeLimitMs;

// Reads the helper's output from front to back; every step fails on the first deviation.
class Reader
{
public:
    // Keeps a reference, not a copy, so the bytes must outlive the Reader.
    explicit Reader(const QByteArray& bytes) : b_(bytes) {}

    bool literal(const char* text)
    {
        const qsizetype n = qsizetype(qstrlen(text));
        if (b_.size() - at_ < n || b_.mid(at_, n) != QByteArray(text, n))
            return false;
        at_ += n;
        return true;
    }
    // A decimal count without sign or leading zeros, at most `max`, ended by `end`.
    bool count(std::size_t max, char end, std::size_t* n)
    {
        std::size_t value = 0;
        qsizetype digits = 0;
        while (at_ < b_.size() && b_[at_] >= '0' && b_[at_] <= '9') {
            // "0" alone passes, since this check runs only from the second digit on, while "07"
            // fails; max is checked after each digit, so reading stops at the first digit that
            // takes the count past it.
            if (digits > 0 && value == 0)
                return false; // leading zero
            value = value * 10 + std::size_t(b_[at_] - '0');
            if (value > max)
                return false;
            ++at_;
            ++digits;
        }
        if (digits == 0 || at_ >= b_.size() || b_[at_] != end)
            return false;
        ++at_;
        *n = value;
        return true;
    }
    // "<length>:<bytes>\n"
    bool bytes(std::size_t max, QByteArray* out)
    {
        std::size_t n = 0;
        // "3:abc\n" reads the count 3 ended by ':', then needs at least four bytes left with the
        // fourth a newline; the three bytes between are taken as they are, newlines and zero bytes
        // included.
        if (!count(max, ':', &n) || std::size_t(b_.size() - at_) < n + 1 || b_[at_ + n] != '\n')
            return false;
        *out = b_.mid(at_, qsizetype(n));
        at_ += qsizetype(n) + 1;
        return true;
    }
    bool peek(char c) const { return at_ < b_.size() && b_[at_] == c; }
    char take() { return at_ < b_.size() ? b_[at_++] : '\0'; }
    bool atEnd() const { return at_ == b_.size(); }

private:
    const QByteArray& b_;
    qsizetype at_ = 0;
};

QString text(const QByteArray& bytes)
{
    // The helper asks for UTF-8; a library without the file's code page gives its bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

bool value(char kind, const QByteArray& bytes, QVariant* out)
{
    switch (kind) {
    case 'A':
        *out = text(bytes);
        return true;
    case 'B':
        *out = bytes;
        return true;
    case 'I': {
        // Only the canonical decimal form is accepted: "007", "+5" or " 5" parse as numbers but
        // fail the round trip through QByteArray::number.
        bool ok = false;
        const qlonglong n = bytes.toLongLong(&ok, 10);
        *out = n;
        return ok && QByteArray::number(n) == bytes;
    }
    case 'L':
        *out = bytes == "1";
        return bytes == "1" || bytes == "0";
    case 'N': {
        bool ok = false;
        *out = bytes.toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}
} // namespace

bool parse(const QByteArray& output, ProgramTable::RawTable* table, QString* error)
{
    auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    Reader r(output);
    if (!r.literal(LegacyTableFormat::Magic))
        return fail("no table from the reader");
    std::size_t fieldCount = 0;
    if (!r.literal("fields ") || !r.count(LegacyTableFormat::MaxFields, '\n', &fieldCount))
        return fail("field count unreadable");
    ProgramTable::RawTable t;
    std::vector<char> kinds;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const char kind = r.take();
        QByteArray name;
        if (!QByteArrayView("AILNB").contains(kind) || kind == '\0' || !r.literal(" ") ||
            !r.bytes(LegacyTableFormat::MaxNameLength, &name))
            return fail("field description unreadable");
        kinds.push_back(kind);
        t.fieldNames << text(name);
    }
    std::size_t rowCount = 0;
    if (!r.literal("rows ") || !r.count(ParadoxHeader::MaxRecords, '\n', &rowCount))
        return fail("row count unreadable");
    // rowCount was capped at ParadoxHeader::MaxRecords just above, which bounds this reservation.
    t.rows.reserve(rowCount);
    for (std::size_t row = 0; row < rowCount; ++row) {
        std::vector<QVariant> values(fieldCount);
        for (std::size_t f = 0; f < fieldCount; ++f) {
            // "-\n" marks an empty value; the element the vector built stays a default QVariant,
            // which is null.
            if (r.peek('-')) {
                r.take();
                if (!r.literal("\n"))
                    return fail("value unreadable");
                continue; // stays null
            }
            QByteArray bytes;
            if (!r.bytes(LegacyTableFormat::MaxValueLength, &bytes) ||
                !value(kinds[f], bytes, &values[f]))
                return fail("value unreadable");
        }
        t.rows.push_back(std::move(values));
    }
    // Nothing may follow the end marker: trailing bytes make the whole output a failure.
    if (!r.literal(LegacyTableFormat::End) || !r.atEnd())
        return fail("table not ended");
    *table = std::move(t);
    return true;
}

ParadoxHeader::Result checkFile(const QString& fileName, QString* ioError)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ioError)
            *ioError = f.errorString();
        return {};
    }
    // The size is checked before readAll, so an oversized file is refused without being loaded.
    if (quint64(f.size()) > ParadoxHeader::MaxFileSize)
        return {ParadoxHeader::Verdict::NotTable, "larger than any program file", {}};
    const QByteArray bytes = f.readAll();
    // A short read counts as an I/O error, not as a damaged header.
    if (bytes.size() != f.size()) {
        if (ioError)
            *ioError = f.errorString();
        return {};
    }
    return ParadoxHeader::check(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                std::size_t(bytes.size()));
}

ReadResult read(const QString& fileName)
{
    ReadResult out;
    QString ioError;
    const ParadoxHeader::Result header = checkFile(fileName, &ioError);
    if (!ioError.isEmpty()) {
        out.outcome = Outcome::Unreadable;
        out.detail = ioError;
        return out;
    }
    if (header.verdict != ParadoxHeader::Verdict::Table) {
        out.outcome = header.verdict == ParadoxHeader::Verdict::NotTable ? Outcome::NotTable
                                                                         : Outcome::Damaged;
        out.detail = QString::fromStdString(header.reason);
        return out;
    }

    QProcess child;
    child.setProgram(helperProgram());
    child.setArguments({fileName});
    // Standard input is the null device, so a helper that reads it gets end of file at once
    // instead of waiting.
    child.setStandardInputFile(QProcess::nullDevice());
    // What the table library says about a damaged file goes where our own diagnostics go.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // One deadline covers the start, the reading and the waiting, so the helper gets g_timeLimit
    // in all, not per step.
    const QDeadlineTimer deadline(g_timeLimit);
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(int(deadline.remainingTime()))) {
        out.outcome = Outcome::Unreadable;
        out.detail = QStringLiteral("the reader of legacy program files (%1) did not start: %2")
                         .arg(child.program(), child.errorString());
        return out;
    }
    QByteArray output;
    bool overrun = false;
    while (child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Never less than 1 ms: Qt's waitFor functions take -1 as no time limit, and
        // remainingTime() gives 0 once the deadline has passed.
        const int left = int(std::max<qint64>(1, deadline.remainingTime()));
        // No data came in time while the helper still runs: wait for it to finish within what is
        // left, and the loop condition then ends the loop on the expired deadline.
        if (!child.waitForReadyRead(left) && child.state() != QProcess::NotRunning)
            child.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
        output += child.readAllStandardOutput();
        // Output is read as it arrives so the pipe never fills and stalls the helper; past
        // MaxOutput the loop stops and the helper is killed below.
        if (output.size() > MaxOutput) {
            overrun = true;
            break;
        }
    }
    if (child.state() != QProcess::NotRunning) {
        // A helper still running after the deadline or an overrun is killed and reaped, waiting at
        // most one second.
        child.kill();
        child.waitForFinished(1000);
        out.outcome = Outcome::Damaged;
        out.detail = overrun ? QStringLiteral("the reader printed too much")
                             : QStringLiteral("the reader did not finish in time");
        return out;
    }
    // Output written between the last read and the exit is still buffered and is collected here.
    output += child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::NormalExit) {
        out.outcome = Outcome::Damaged;
        out.detail = QStringLiteral("the reader stopped on the file");
        return out;
    }
    // ExitUsage, ExitDamaged and any code not named here count as Damaged; ExitNotTable carries no
    // detail.
    switch (child.exitCode()) {
    case ExitRead:
        break;
    case ExitNotTable:
        out.outcome = Outcome::NotTable;
        return out;
    case ExitUnreadable:
        out.outcome = Outcome::Unreadable;
        out.detail = QStringLiteral("the reader cannot open the file");
        return out;
    default:
        out.outcome = Outcome::Damaged;
        out.detail = QStringLiteral("the reader refused the file");
        return out;
    }
    QString why;
    if (!parse(output, &out.table, &why)) {
        out.outcome = Outcome::Damaged;
        out.detail = why;
        return out;
    }
    out.outcome = Outcome::Read;
    return out;
}

QString helperProgram()
{
    if (!g_helper.isEmpty())
        return g_helper;
#ifdef Q_OS_WIN
    const QString exe = QStringLiteral("/orvane-legacy-table.exe");
#else
    const QString exe = QStringLiteral("/orvane-legacy-table");
#endif
    return QCoreApplication::applicationDirPath() + exe;
}

QString setHelperProgram(const QString& program)
{
    return std::exchange(g_helper, program);
}

int timeLimitMs()
{
    return g_timeLimit;
}

int setTimeLimitMs(int ms)
{
    return std::exchange(g_timeLimit, ms > 0 ? ms : DefaultTimeLimitMs);
}

} // namespace LegacyTable
