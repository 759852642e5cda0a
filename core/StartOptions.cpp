#include "core/StartOptions.h"

namespace {
const QString SimulateOption = QStringLiteral("--simulate");
constexpr int SerialLength = 10;
// Serials of the simulated crosses added to the master cross when none are named.
const char* const ExtraCrosses[] = {"QV014-0002", "QV014-0003", "QV014-0004"};

bool isSerial(const QString& text)
{
    if (text.size() != SerialLength)
        return false;
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false; // serials travel as bytes in every frame
    return true;
}
} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    for (const QString& arg : arguments) {
        if (arg == QLatin1String("Restar")) {
            options.restarted = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == SimulateOption) {
            options.simulate = true;
        } else if (arg.startsWith(SimulateOption + QLatin1Char('='))) {
            options.simulate = true;
            const QString list = arg.mid(SimulateOption.size() + 1);
            for (const QString& item : list.split(QLatin1Char(','))) {
                const QString serial = item.trimmed();
                if (!isSerial(serial)) {
                    options.error = QStringLiteral("--simulate: \"%1\" is not a serial of ten "
                                                   "characters (such as QV014-0001)")
                                        .arg(serial);
                    return options;
                }
                const QByteArray bytes = serial.toLatin1();
                if (!options.simulatedSerials.contains(bytes))
                    options.simulatedSerials << bytes;
            }
        } else {
            options.error = QStringLiteral("unknown option: %1").arg(arg);
            return options;
        }
    }
    return options;
}

QString startOptionsHelp()
{
    return QStringLiteral(
        "Usage: orvane [--simulate[=SERIAL,SERIAL,...]]\n"
        "\n"
        "  --simulate             use a simulated transmitter instead of the USB one: the\n"
        "                         configured master cross and two more (QV014-0002,\n"
        "                         QV014-0003) answer every frame\n"
        "  --simulate=S1,S2,...   the same, with the crosses of these ten-character serials\n"
        "                         answering; every other serial stays silent\n"
        "  -h, --help             print this help and exit\n");
}

QList<QByteArray> simulatedCrosses(const StartOptions& options, const QString& masterSerial)
{
    if (!options.simulatedSerials.isEmpty())
        return options.simulatedSerials;
    QList<QByteArray> crosses;
    if (isSerial(masterSerial))
        crosses << masterSerial.toLatin1();
    for (const char* extra : ExtraCrosses)
        if (crosses.size() < 3 && !crosses.contains(QByteArray(extra)))
            crosses << QByteArray(extra);
    return crosses;
}

QStringList restartArguments(const StartOptions& options, const QList<QByteArray>& crossesInUse)
{
    QStringList args{QStringLiteral("Restar")};
    if (!options.simulate)
        return args;
    QStringList serials;
    for (const QByteArray& s : crossesInUse)
        serials << QString::fromLatin1(s);
    args << (serials.isEmpty()
                 ? SimulateOption
                 : SimulateOption + QLatin1Char('=') + serials.join(QLatin1Char(',')));
    return args;
}
