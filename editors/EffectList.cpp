#include "editors/EffectList.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include <QFile>

QStringList loadEffectList(const QString& language, const QString& fileName)
{
    QFile f(AppPaths::readPath({QStringLiteral("language"), language, fileName}));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Same encodings as the language files; the final line break ends the last effect.
    QStringList lines = IniFile::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
