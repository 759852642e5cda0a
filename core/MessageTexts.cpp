/*
 * Keeps the message texts in one process-wide hash that texts() creates on first use, and every
 * accessor reads or replaces that hash. snapshot copies the hash out and restore overwrites it
 * whole, so a caller can save the texts and later undo a change to them. keys() returns a fixed
 * list of message keys in a fixed order. emptiedWhenMissing picks out the RandomEnable_ group.
 */
#include "core/MessageTexts.h"
#include <QHash>

namespace {
QHash<QString, QString>& texts()
{
    // A function-local static is built on the first call, so the hash exists even when another
    // static initialiser reaches it first.
    static QHash<QString, QString> t;
    return t;
}
} // namespace

namespace MessageTexts {

QString text(const QString& key)
{
    // A key that was never set gives an empty QString; ProgramFile's Error::message treats that as
    // no text and falls back to English.
    return texts().value(key);
}
void set(const QString& key, const QString& value)
{
    // insert replaces any earlier value under the same key.
    texts().insert(key, value);
}
void clear()
{
    texts().clear();
}
QHash<QString, QString> snapshot()
{
    return texts();
}
void restore(const QHash<QString, QString>& t)
{
    // The whole hash is replaced, so keys set after the snapshot was taken are dropped.
    texts() = t;
}

const QStringList& keys()
{
    static const QStringList k = {
        QStringLiteral("Sending"),
        QStringLiteral("AnswerError"),
        QStringLiteral("DeleteALL"),
        QStringLiteral("SystemMSG"),
        QStringLiteral("Savehint"),
        QStringLiteral("Sendhint"),
        QStringLiteral("StartPreview"),
        QStringLiteral("AskTimeClose"),
        QStringLiteral("PortOpenError"),
        QStringLiteral("AskSavetext"),
        QStringLiteral("RandomEnable_Tip"),
        QStringLiteral("RandomEnable_C1"),
        QStringLiteral("RandomEnable_C2"),
        QStringLiteral("RandomEnable_C3"),
        QStringLiteral("RandomEnable_C4"),
        QStringLiteral("SendingOk"),
        QStringLiteral("selectAfun"),
        QStringLiteral("RegisterEndRstar"),
        QStringLiteral("Registerfirst"),
        QStringLiteral("Registerinfo"),
        QStringLiteral("StopPreview"),
        // Program files: why a file cannot be opened or saved.
        QStringLiteral("ProgramFileNotTable"),
        QStringLiteral("ProgramFileMissingField"),
        QStringLiteral("ProgramFileBadValue"),
        QStringLiteral("ProgramFileTooFewRows"),
        QStringLiteral("ProgramFileContentTooLong"),
        QStringLiteral("ProgramFileDamaged"),
        QStringLiteral("ProgramFileUnreadable"),
        QStringLiteral("ProgramFileValueTooLong"),
        QStringLiteral("ProgramFileSaveError"),
        // The animation frame, for an entry whose animation the catalogue has no place for.
        QStringLiteral("AnimationNotInCatalogue"),
        // The preview saved as a GIF.
        QStringLiteral("GifSaved"),
        QStringLiteral("GifSaveError"),
    };
    return k;
}

bool emptiedWhenMissing(const QString& key)
{
    // The match is by prefix, so RandomEnable_Tip, RandomEnable_C1 to C4 and any later key with
    // that prefix all qualify.
    return key.startsWith(QLatin1String("RandomEnable_"));
}

} // namespace MessageTexts
