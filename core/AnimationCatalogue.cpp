#include "core/AnimationCatalogue.h"
#include "core/AppPaths.h"
#include "core/CommaText.h"
#include "core/IniFile.h"
#include <QCoreApplication>
#include <QFile>

namespace AnimationCatalogue {

QString catalogueFile(const QString& language)
{
    return AppPaths::path({QStringLiteral("language"), language, QStringLiteral("Animation.txt")});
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
    QStringList lines = IniFile::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends the last line, it does not start one
    return lines;
}

std::optional<std::uint8_t> byteField(const QString& field)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::uint8_t(v & 0xFF);
}

namespace {
struct LineFields
{
    QStringList f;
    std::optional<std::uint8_t> number(int field) const { return byteField(f.at(field - 1)); }
};

QString badLine(int lineNo, const QString& line)
{
    return QCoreApplication::translate("Catalogue",
                                       "Line %1 of the animation catalogue is not valid: %2")
        .arg(lineNo)
        .arg(line);
}
} // namespace

Tables buildTables(const QStringList& lines)
{
    Tables t;
    // First pass: validate the fields every line needs, count the listed ones.
    std::vector<LineFields> good;
    int listed = 0;
    for (int i = 0; i < lines.size(); ++i) {
        LineFields lf{SplitCommaText(lines.at(i))};
        const bool shapeOk = lf.f.size() >= 6 && lf.number(5) && lf.number(6);
        const bool isListed = shapeOk && byteField(lf.f.at(4)) && lf.f.at(4).trimmed().toInt() == 1;
        const bool isRandom = shapeOk && lf.f.at(5).trimmed().toInt() == 1;
        if (!shapeOk || (isListed && (!lf.number(2) || !lf.number(4))) ||
            (isRandom && !lf.number(2))) {
            t.error = badLine(i + 1, lines.at(i));
            break;
        }
        listed += isListed ? 1 : 0;
        good.push_back(std::move(lf));
    }
    t.numbers.reserve(std::size_t(listed));
    t.params.reserve(std::size_t(listed));
    for (const LineFields& lf : good) {
        if (lf.f.at(4).trimmed().toInt() == 1) {
            t.numbers.push_back(*lf.number(2));
            t.params.push_back(*lf.number(4));
        }
    }
    for (const LineFields& lf : good)
        if (lf.f.at(5).trimmed().toInt() == 1)
            t.randomIds.push_back(*lf.number(2));
    return t;
}

QStringList listedNames(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : lines) {
        const QStringList f = SplitCommaText(line);
        if (f.size() >= 6 && byteField(f.at(4)) && f.at(4).trimmed().toInt() == 1)
            names << f.at(0);
    }
    return names;
}

} // namespace AnimationCatalogue
