#pragma once
// Applying a language file to a window: every named control of the window itself (never a
// part that translates itself, such as an editor frame, never Qt's own children) takes its
// texts by window, control and property name, with the current text as default.
#include "core/IniFile.h"
#include <QString>
#include <QStringList>

class QWidget;

void ApplyLanguage(const QString& LanguageName, QWidget* window);
void ApplyLanguage(const IniFile& file, QWidget* window);

// The [VCL] keys a window reads (tests check that every shipped language has them all).
QStringList languageKeysOf(QWidget* window);
