#pragma once
// Typing a serial number in three edits: the prefix (two letters or digits, upper case), the
// middle (three digits) and the last part (four characters); the serial is
// prefix + middle + "-" + last.
#include <QString>
#include <optional>

namespace SerialEntry {

enum class Part { Prefix, Middle, Last };

constexpr int SerialLength = 10;

int maxLength(Part part);
// The text an edit holds after an edit by the user (a key or a paste), or nullopt when the
// edit is refused: a character the part does not take, or too many of them. The prefix is
// turned to upper case.
std::optional<QString> accept(Part part, const QString& text);
// Where the focus goes when the text of a part changes: on to the next part once this one is
// full.
std::optional<Part> focusAfterChange(Part part, const QString& text);
// Where the focus goes on a backspace: back to the end of the previous part when this one is
// empty.
std::optional<Part> focusOnBackspace(Part part, const QString& text);

QString compose(const QString& prefix, const QString& middle, const QString& last);

} // namespace SerialEntry
