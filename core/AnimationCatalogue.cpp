/*
 * Reads a language's animation catalogue into positions, device numbers, parameters and a random
 * list, for the windows and the global animation tables. readLines turns the file into lines, and
 * parse checks each line with byteField and flagSet, stopping at the first bad one. load and
 * loadTables chain these steps. positionOf and at map an entry's ProgramName to a listed
 * animation, and reportOnce keeps a process-wide set so that each problem is shown once.
 */
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/AppPaths.h"
#include "core/CommaText.h"
#include "core/IniFile.h"
#include "core/Prompter.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace AnimationCatalogue {

QString catalogueFile(const QString& language)
{
    return AppPaths::readPath(
        {QStringLiteral("language"), language, QStringLiteral("Animation.txt")});
}

std::optional<QStringList> readLines(const QString& fileName, QString* error)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("Catalogue", "Cannot open file \"%1\". %2")
                         .arg(fileName, f.errorString());
        return std::nullopt;
    }
    // Splitting on LF and then chopping a trailing CR accepts both LF and CRLF files.
    QStringList lines = IniFile::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // The final line break ends the last line, it does not start one; blank lines after the
    // last animation are no animations either.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<std::uint8_t> byteField(const QString& field)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    // A lone sign has no digits, so "-" is rejected.
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Only the low byte is kept: "256" gives 0 and "-1" gives 255.
    return std::uint8_t(v & 0xFF);
}

namespace {
// A flag field is "1" when its value is one; any other integer is "not set".
bool flagSet(const QString& field)
{
    bool ok = false;
    // Both "01" and " 1 " count as set.
    return field.trimmed().toLongLong(&ok) == 1 && ok;
}

QString badLine(int lineNo, const QString& line)
{
    return QCoreApplication::translate("Catalogue",
                                       "Line %1 of the animation catalogue is not valid: %2")
        .arg(lineNo)
        .arg(line);
}
} // namespace

Catalogue parse(const QStringList& lines)
{
    Catalogue c;
    c.lines = lines;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = SplitCommaText(lines.at(i));
        // Fields 5 and 6 (listed, random) must be integers on every line, so any line of fewer
        // than six fields stops the parse.
        const bool shapeOk = f.size() >= 6 && byteField(f.at(4)) && byteField(f.at(5));
        const bool listed = shapeOk && flagSet(f.at(4));
        const bool random = shapeOk && flagSet(f.at(5));
        const auto number = shapeOk ? byteField(f.at(1)) : std::nullopt;
        const auto param = shapeOk ? byteField(f.at(3)) : std::nullopt;
        // Fields 2 and 4 matter only where they are used. "Star,12,x,3,1,0" is listed at the next
        // position with number 12 and parameter 3, while an unlisted, non-random line may hold
        // anything there.
        if (!shapeOk || (listed && (!number || !param)) || (random && !number)) {
            // The message counts lines from 1. The break keeps every animation before the bad
            // line, so the earlier positions stay valid.
            c.error = badLine(i + 1, lines.at(i));
            c.errorLine = i + 1;
            break;
        }
        if (listed)
            c.listed.push_back({f.at(0), *number, *param, random, i + 1});
        if (random)
            c.randomIds.push_back(*number);
    }
    return c;
}

Catalogue load(const QString& language)
{
    const QString file = catalogueFile(language);
    QString error;
    const auto lines = readLines(file, &error);
    // An unreadable file gives no animations, the read error, and errorLine 0.
    Catalogue c = lines ? parse(*lines) : Catalogue{};
    c.file = file;
    if (!lines)
        c.error = error;
    return c;
}

Catalogue loadTables(const QString& language)
{
    Catalogue c = load(language);
    // The globals are replaced even when there is an error, so they hold only the lines before it,
    // or nothing.
    AnimationNumbers = c.numbers();
    AnimationParams = c.params();
    RandomAnimationIDs = c.randomIds;
    return c;
}

void reportOnce(const Catalogue& catalogue)
{
    if (catalogue.error.isEmpty())
        return;
    static QSet<QString> reported;
    // The file is part of the key, so the same bad line in two languages' catalogues is shown
    // twice.
    const QString key = catalogue.file + QLatin1Char('\n') + catalogue.error;
    if (reported.contains(key))
        return;
    reported.insert(key);
    prompter().message(catalogue.error, {}, PromptIcon::Error);
}

QStringList Catalogue::names() const
{
    QStringList out;
    for (const Animation& a : listed)
        out << a.name;
    return out;
}

std::vector<std::uint8_t> Catalogue::numbers() const
{
    std::vector<std::uint8_t> out;
    for (const Animation& a : listed)
        out.push_back(a.number);
    return out;
}

std::vector<std::uint8_t> Catalogue::params() const
{
    std::vector<std::uint8_t> out;
    for (const Animation& a : listed)
        out.push_back(a.param);
    return out;
}

const Animation* Catalogue::at(const QString& programName) const
{
    const auto k = positionOf(programName, count());
    // positionOf returns a value from 1 to count, so k - 1 is always a valid index into listed.
    return k ? &listed[std::size_t(*k - 1)] : nullptr;
}

std::optional<int> positionOf(const QString& programName, int count)
{
    const QString t = programName.trimmed();
    // At most nine digits keeps toInt within int range, since 999999999 fits; a longer string is
    // refused.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const int k = t.toInt();
    if (k < 1 || k > count)
        return std::nullopt;
    return k;
}

QString clipPath(std::uint8_t number, bool green)
{
    const QStringList folder{QStringLiteral("videos"), QStringLiteral("Animation"),
                             green ? QStringLiteral("Green") : QStringLiteral("White")};
    const QString name = QString::number(number);
    // The player shows the .gif beside the named file: the clip lives where that file is, the
    // user's (an installed upgrade) before the shipped one.
    const QString gif = AppPaths::readPath(folder + QStringList{name + QStringLiteral(".gif")});
    // The .swf is resolved in the folder where the .gif was found, so both files come from the
    // same folder.
    return AppPaths::resolve(QFileInfo(gif).path(), {name + QStringLiteral(".swf")});
}

Tables buildTables(const QStringList& lines)
{
    const Catalogue c = parse(lines);
    return {c.numbers(), c.params(), c.randomIds, c.error};
}

QStringList listedNames(const QStringList& lines)
{
    return parse(lines).names();
}

} // namespace AnimationCatalogue
