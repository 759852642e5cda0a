#pragma once
// The [Message] texts of the current language. They start empty and keep their value until a
// language file provides a new one.
#include <QHash>
#include <QString>
#include <QStringList>

namespace MessageTexts {
// [NewMessage] AskTimeClose, read for the editor frames; [Message] AskTimeClose is another
// text (the working-hours help box) kept under its own key.
inline const QString NewMessageAskTimeClose = QStringLiteral("NewMessage/AskTimeClose");

QString text(const QString& key);
void set(const QString& key, const QString& value);
void clear();
// Every text at once, for code that has to put them back as they were.
QHash<QString, QString> snapshot();
void restore(const QHash<QString, QString>& texts);
// The keys read from every language file, in their order.
const QStringList& keys();
// Keys that a language lacking them empties instead of keeping.
bool emptiedWhenMissing(const QString& key);
} // namespace MessageTexts
