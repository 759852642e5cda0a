/*
 * Maps GIF scales to list positions and back, and builds the file name a save dialog proposes.
 */
#include "core/GifExportChoice.h"
#include <QDir>
#include <QFileInfo>

namespace GifExportChoice {

int indexOfScale(int scale)
{
    for (std::size_t i = 0; i < Scales.size(); ++i)
        if (Scales[i] == scale)
            return int(i);
    return 0;
}

int scaleAt(int index)
{
    return index >= 0 && index < int(Scales.size()) ? Scales[std::size_t(index)] : DefaultScale;
}

QString defaultFileName(const QString& programFile, const QString& folder)
{
    const QFileInfo program(programFile);
    // A name of dots alone (".db") has no base to keep.
    if (programFile.isEmpty() || program.completeBaseName().isEmpty())
        return QDir(folder).filePath(QStringLiteral("program.gif"));
    // completeBaseName drops only the last suffix, so /data/show.v2.db becomes /data/show.v2.gif.
    return program.dir().filePath(program.completeBaseName() + QStringLiteral(".gif"));
}

} // namespace GifExportChoice
