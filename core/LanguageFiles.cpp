#include "core/LanguageFiles.h"
#include "core/AppPaths.h"
#include "core/MessageTexts.h"
#include <QDir>

QString languageFile(const QString& language)
{
    return AppPaths::path(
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
    QStringList names = QDir(AppPaths::path(QStringLiteral("language")))
                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort(Qt::CaseInsensitive);
    return names;
}
