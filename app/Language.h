#pragma once
// Applying a language file to a window: every named control of the window itself (never an
// editor frame it hosts, never Qt's own children) takes its texts by window, control and
// property name, with the current text as default.
#include "app/IniFile.h"
#include <QString>
#include <QStringList>

class QWidget;

// language/<L>/<L>.ini, resolved without regard to case.
QString languageFile(const QString& language);

void ApplyLanguage(const QString& LanguageName, QWidget* window);
void ApplyLanguage(const IniFile& file, QWidget* window);

// Reads the [Message] texts of a language file into the process-wide message texts.
void applyMessageTexts(const IniFile& file);

// The [VCL] keys a window reads (tests check that every shipped language has them all).
QStringList languageKeysOf(QWidget* window);

// The folders under "language", sorted by name.
QStringList availableLanguages();
