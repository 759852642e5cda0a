#pragma once
// Where the language files are, and the [Message] texts they carry.
#include "core/IniFile.h"
#include <QString>
#include <QStringList>

// language/<L>/<L>.ini, resolved without regard to case.
QString languageFile(const QString& language);

// Reads the [Message] texts of a language file into the process-wide message texts.
void applyMessageTexts(const IniFile& file);

// The folders under "language", the user's and the installed ones, sorted by name.
QStringList availableLanguages();
