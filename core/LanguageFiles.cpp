/*
 * Finds a language's INI file through AppPaths and copies its texts into MessageTexts: each
 * [Message] key falls back to its current text, or to empty for keys marked emptied-when-missing,
 * and [NewMessage] AskTimeClose is read after that loop.
 */
#include "core/LanguageFiles.h"
#include "core/AppPaths.h"
#include "core/MessageTexts.h"

QString languageFile(const QString& language)
{
    return AppPaths::readPath(
        {QStringLiteral("language"), language, language + QStringLiteral(".ini")});
}

void applyMessageTexts(const IniFile& file)
{
    const QString section = QStringLiteral("Message");
    for (const QString& key : MessageTexts::keys()) {
        const QString def =
            MessageTexts::emptiedWhenMissing(key) ? QString() : MessageTexts::text(key);
        MessageTexts::set(key, file.readString(section, key, def));
    }
    MessageTexts::set(MessageTexts::NewMessageAskTimeClose,
                      file.readString(QStringLiteral("NewMessage"), QStringLiteral("AskTimeClose"),
                                      MessageTexts::text(MessageTexts::NewMessageAskTimeClose)));
}

QStringList availableLanguages()
{
    return AppPaths::list({QStringLiteral("language")}, QDir::Dirs);
}
