// Catalogue lines come with the program and from upgrade packages: any text must parse, a bad
// line must only stop the reading, and the positions, tables and lists must agree.
#include "core/AnimationCatalogue.h"
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const AnimationCatalogue::Catalogue c = AnimationCatalogue::parse(lines);
    if (c.errorLine < 0 || c.errorLine > lines.size())
        std::abort();
    if (int(c.numbers().size()) != c.count() || int(c.params().size()) != c.count() ||
        c.names().size() != c.count())
        std::abort();
    for (int k = 1; k <= c.count(); ++k) {
        if (c.at(QString::number(k)) != &c.listed[std::size_t(k - 1)])
            std::abort();
        if (c.listed[std::size_t(k - 1)].line < 1 ||
            c.listed[std::size_t(k - 1)].line > lines.size())
            std::abort();
    }
    if (c.at(QString::number(c.count() + 1)) != nullptr || c.at(QStringLiteral("0")) != nullptr)
        std::abort();
    const AnimationCatalogue::Tables t = AnimationCatalogue::buildTables(lines);
    if (t.numbers != c.numbers() || t.params != c.params() || t.randomIds != c.randomIds)
        std::abort();
    if (AnimationCatalogue::listedNames(lines) != c.names())
        std::abort();
    return 0;
}
