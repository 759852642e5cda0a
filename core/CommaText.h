#pragma once
// Comma-separated texts as the catalogue and the configuration write them.
#include <QString>
#include <QStringList>
#include <optional>

// Splits at commas only; an item in double quotes may hold commas, and "" inside quotes is
// one quote. Spaces are part of the items.
QStringList SplitCommaText(const QString& text);
// Item index (from 0); std::nullopt past the last item.
std::optional<QString> CommaItem(const QString& text, int index);
