// FlashInfo.ini and the catalogue it updates come from outside: any bytes as the package's
// file must give a line that is either refused or written so that the catalogue keeps its
// line count and reads the new line back; any bytes as a catalogue must keep every other
// byte when one line is replaced.
#include "core/CatalogueUpdate.h"
#include "core/IniFile.h"
#include "core/TIniOptionsUpAnmi.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const QByteArray& catalogue, int lineNo, const QString& text)
{
    CatalogueUpdate::Status status = CatalogueUpdate::Status::Unchanged;
    const auto out = CatalogueUpdate::replaceLine(catalogue, lineNo, text, &status);
    if (!out)
        return;
    if (CatalogueUpdate::lineCount(*out) != CatalogueUpdate::lineCount(catalogue))
        std::abort();
    if (!CatalogueUpdate::lineProblem(text).isEmpty())
        std::abort();
    // Every line reads as before, the new one as written.
    const QStringList before = IniFile::decode(catalogue).split(QLatin1Char('\n'));
    const QStringList after = IniFile::decode(*out).split(QLatin1Char('\n'));
    if (before.size() != after.size())
        std::abort();
    for (int i = 0; i < after.size(); ++i) {
        QString line = after[i];
        if (line.endsWith(QLatin1Char('\r')) && i == lineNo - 1)
            line.chop(1);
        if (i == lineNo - 1 ? line != text : after[i] != before[i])
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TIniOptionsUpAnmi info;
    info.LoadFromBytes(bytes);
    static const QByteArray catalogues[] = {
        QByteArray("A,1,0,1,1,1\r\nB,2,0,2,1,1\r\nC,3,0,3,1,0\r\n"),
        QByteArray("Caf\xE9,1,0,1,1,1\nB,2,0,2,1,1\nC,3,0,3,1,0"),
        QByteArray("\xFF\xFE"
                   "A\0,\0"
                   "1\0\r\0\n\0B\0,\0"
                   "2\0",
                   18),
        QByteArray("\xEF\xBB\xBF"
                   "A,1\r\nB,2\r\nC,3\r\n"),
    };
    for (const QString& l : TIniOptionsUpAnmi::languages())
        for (const QByteArray& c : catalogues)
            check(c, info.ConfigLine, info.country(l));
    // The bytes as a catalogue.
    check(bytes, 2, QStringLiteral("Star,26,0,26,1,1"));
    check(bytes, 1, QString::fromUtf8("\xC3\x89toile,26,0,26,1,1"));
    return 0;
}
