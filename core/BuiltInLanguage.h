#pragma once
// The four languages whose texts some windows carry themselves (About, FAQ, progress advice).
#include <QString>
#include <QStringList>

enum class BuiltInLanguage { None = -1, French = 0, English = 1, Dutch = 2, Italian = 3 };

// Compared in upper case, in the order FRANCAIS, ENGLISH, NEDERLANDS, ITALIANO.
inline BuiltInLanguage builtInLanguage(const QString& language)
{
    const QString u = language.toUpper();
    if (u == QLatin1String("FRANCAIS"))
        return BuiltInLanguage::French;
    if (u == QLatin1String("ENGLISH"))
        return BuiltInLanguage::English;
    if (u == QLatin1String("NEDERLANDS"))
        return BuiltInLanguage::Dutch;
    if (u == QLatin1String("ITALIANO"))
        return BuiltInLanguage::Italian;
    return BuiltInLanguage::None;
}

// Which installed language the language window preselects: the current one (compared without
// regard to case, so that OK alone never switches languages), else FRANCAIS, else none (-1).
inline int preselectedLanguage(const QStringList& installed, const QString& current)
{
    for (const QString& wanted : {current, QStringLiteral("FRANCAIS")})
        for (int i = 0; i < installed.size(); ++i)
            if (installed[i].compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

// The FAQ document of a language, relative to the app folder; empty for other languages.
inline QString faqDocument(const QString& language)
{
    switch (builtInLanguage(language)) {
    case BuiltInLanguage::French:
        return QStringLiteral("FAQ/FAQ_fr.pdf");
    case BuiltInLanguage::English:
        return QStringLiteral("FAQ/FAQ_en.pdf");
    case BuiltInLanguage::Dutch:
        return QStringLiteral("FAQ/FAQ_hol.pdf");
    case BuiltInLanguage::Italian:
        return QStringLiteral("FAQ/FAQ_it.pdf");
    case BuiltInLanguage::None:
        break;
    }
    return {};
}
