#pragma once
// The catalogue update an animation of an upgrade package brings ("FlashInfo.ini" beside its
// clips): which catalogue line it replaces, and the new line for each language.
#include <QByteArray>
#include <QString>
#include <QStringList>

class IniFile;

class TIniOptionsUpAnmi
{
public:
    // Counted from 1.
    int ConfigLine = 25;
    QString CountryENGLISH = QStringLiteral("ANIMATIE 25,25,1,48");
    QString CountryFRANCAIS = QStringLiteral("ANIMATIE 25,25,1,48");
    QString CountryITALIANO = QStringLiteral("ANIMATIE 25,25,1,48");
    QString CountryNEDERLANDS = QStringLiteral("ANIMATIE 25,25,1,48");

    // The languages whose catalogues an upgrade updates, in the order it updates them.
    static QStringList languages();
    // The new line for one of them; empty for any other language.
    QString country(const QString& language) const;

    // A missing key gives its default; so does a missing file, for every key.
    void LoadSettings(const IniFile* Ini);
    void SaveSettings(IniFile* Ini) const;
    void LoadFromFile(const QString& FileName);
    void LoadFromBytes(const QByteArray& bytes);
    // On failure the old file stays whole.
    bool SaveToFile(const QString& FileName, QString* error = nullptr) const;
};
