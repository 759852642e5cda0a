/*
 * Turns the command line into a StartOptions value and builds the line a restarted instance gets.
 * parseStartOptions walks the arguments once and stops at the first mistake, leaving the reason in
 * error; only after a full pass does it check which options may go together. isSerial and
 * readScale vet the values it takes. simulatedCrosses picks the serials the simulated transmitter
 * answers for, and restartArguments writes them back in a form the parser reads again.
 */
#include "core/StartOptions.h"
#include "core/GifExportChoice.h"

namespace {
const QString SimulateOption = QStringLiteral("--simulate");
const QString ExportGifOption = QStringLiteral("--export-gif");
const QString ScaleOption = QStringLiteral("--scale");
const QString SceneOption = QStringLiteral("--scene");
constexpr int SerialLength = 10;
// Serials of the simulated crosses added to the master cross when none are named.
const char* const ExtraCrosses[] = {"QV014-0002", "QV014-0003", "QV014-0004"};

// A serial is exactly ten characters, each a visible ASCII character, so "QV014 0001" fails on its
// space.
bool isSerial(const QString& text)
{
    if (text.size() != SerialLength)
        return false;
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false; // serials travel as bytes in every frame
    return true;
}

// A file name on the command line: anything but an option (a file whose name starts with a
// dash is given as ./-name).
bool isFileArgument(const QString& arg)
{
    return !arg.isEmpty() && !arg.startsWith(QLatin1Char('-'));
}

// The text must be a plain number: it is turned into an int and back, and must read the same, so
// "03" or "+3" is refused although each gives 3. The value must also pass
// GifExportChoice::isScale. On failure error names the text, and false stops the parse.
bool readScale(const QString& text, StartOptions& options)
{
    bool ok = false;
    const int scale = text.toInt(&ok);
    if (!ok || !GifExportChoice::isScale(scale) || text != QString::number(scale)) {
        options.error = QStringLiteral("--scale: \"%1\" is not 2, 3 or 4").arg(text);
        return false;
    }
    options.gifScale = scale;
    return true;
}
} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    // Taken from the whole line before the loop, so the early returns below cannot leave it unset.
    options.exportGif = arguments.contains(ExportGifOption);
    // Remembers --scale or --scene anywhere on the line; it is checked against exportGif only
    // after the loop.
    bool scaleOrScene = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == ExportGifOption) {
            // A second --export-gif is caught by the program file the first one already stored.
            if (!options.programFile.isEmpty()) {
                options.error = QStringLiteral("--export-gif is given twice");
                return options;
            }
            // value gives an empty string past the end of the list, and isFileArgument refuses an
            // empty string, so "--export-gif a.db" at the end of the line is refused here without
            // reading out of range.
            if (!isFileArgument(arguments.value(i + 1)) ||
                !isFileArgument(arguments.value(i + 2))) {
                options.error =
                    QStringLiteral("--export-gif needs a program file and a GIF file to write");
                return options;
            }
            options.programFile = arguments[i + 1];
            options.gifFile = arguments[i + 2];
            i += 2;
        } else if (arg == ScaleOption) {
            scaleOrScene = true;
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--scale needs a value: 2, 3 or 4");
                return options;
            }
            // ++i consumes the value, so "--scale 3" takes two arguments; when readScale fails it
            // has already set error.
            if (!readScale(arguments[++i], options))
                return options;
        } else if (arg.startsWith(ScaleOption + QLatin1Char('='))) {
            scaleOrScene = true;
            if (!readScale(arg.mid(ScaleOption.size() + 1), options))
                return options;
        } else if (arg == SceneOption) {
            scaleOrScene = true;
            options.gifScene = true;
        } else if (arg == QLatin1String("Restar")) {
            options.restarted = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == SimulateOption) {
            options.simulate = true;
        } else if (arg.startsWith(SimulateOption + QLatin1Char('='))) {
            options.simulate = true;
            const QString list = arg.mid(SimulateOption.size() + 1);
            // Each comma-separated item is trimmed and must be a whole serial: "--simulate="
            // splits into one empty item and is refused, while "--simulate=QV014-0001, QV014-0002"
            // gives two serials.
            for (const QString& item : list.split(QLatin1Char(','))) {
                const QString serial = item.trimmed();
                if (!isSerial(serial)) {
                    options.error = QStringLiteral("--simulate: \"%1\" is not a serial of ten "
                                                   "characters (such as QV014-0001)")
                                        .arg(serial);
                    return options;
                }
                const QByteArray bytes = serial.toLatin1();
                // A serial named twice is kept once, in the place it was first named.
                if (!options.simulatedSerials.contains(bytes))
                    options.simulatedSerials << bytes;
            }
        } else {
            options.error = QStringLiteral("unknown option: %1").arg(arg);
            return options;
        }
    }
    // Reached only when the loop ended without an error; the first rule that fails sets the
    // reason.
    if (scaleOrScene && !options.exportGif)
        options.error = QStringLiteral("--scale and --scene go with --export-gif");
    else if (options.exportGif && (options.simulate || options.restarted))
        options.error = QStringLiteral("--export-gif opens no window: it does not go with %1")
                            .arg(options.simulate ? SimulateOption : QStringLiteral("Restar"));
    return options;
}

QString startOptionsHelp()
{
    return QStringLiteral(
        "Usage: orvane [--simulate[=SERIAL,SERIAL,...]]\n"
        "       orvane --export-gif PROGRAM.db OUT.gif [--scale N] [--scene]\n"
        "\n"
        "  --simulate             use a simulated transmitter instead of the USB one: the\n"
        "                         configured master cross and two more (QV014-0002,\n"
        "                         QV014-0003) answer every frame\n"
        "  --simulate=S1,S2,...   the same, with the crosses of these ten-character serials\n"
        "                         answering; every other serial stays silent\n"
        "  --export-gif PROGRAM.db OUT.gif\n"
        "                         save the preview of a program file (SQLite or legacy) as\n"
        "                         an animated GIF and exit, without a window or a display\n"
        "  --scale N              with --export-gif: every dot of the preview as N x N\n"
        "                         pixels, 2 (the default), 3 or 4\n"
        "  --scene                with --export-gif: the cross in front of the preview's\n"
        "                         pharmacy instead of on a plain background\n"
        "  -h, --help             print this help and exit\n");
}

// Named serials win as given. Otherwise the master serial comes first when it is a whole serial,
// and the extras fill up to three, skipping one already there: with master QV014-0002 the list is
// QV014-0002, QV014-0003, QV014-0004, and with a master that is no serial it is the three extras.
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

// A program that was not simulated restarts with "Restar" alone. A simulated one adds the serials
// in use as --simulate=S1,S2, or a bare --simulate when none are in use, which gives the default
// crosses again on the next start.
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
