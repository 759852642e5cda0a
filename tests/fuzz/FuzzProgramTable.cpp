// Rows of a program file, whatever a file made them: conversion never crashes, takes a table
// whole or not at all, and what it gives is stored and read back unchanged. Colour text and
// content pieces ride along.
//
// Input: rows separated by 0x1E, cells by 0x1F; the first row holds the field names, every
// other cell starts with its kind: s text, i integer, b Boolean, d number, x bytes, n empty.
#include "core/ProgramTable.h"
#include <QByteArray>
#include <QList>
#include <cmath>
#include <cstdlib>

using namespace ProgramTable;

namespace {
QVariant cell(const QByteArray& c)
{
    if (c.isEmpty())
        return {};
    const QByteArray rest = c.mid(1);
    switch (c[0]) {
    case 's':
        return QString::fromUtf8(rest);
    case 'i': {
        bool ok = false;
        const qlonglong n = rest.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant(QString::fromUtf8(rest));
    }
    case 'b':
        return rest == "1";
    case 'd':
        return rest.toDouble();
    case 'x':
        return rest;
    default:
        return {};
    }
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines = input.split('\x1e');
    RawTable table;
    for (const QByteArray& name : lines.value(0).split('\x1f'))
        table.fieldNames << QString::fromUtf8(name);
    for (qsizetype r = 1; r < lines.size(); ++r) {
        std::vector<QVariant> row;
        for (const QByteArray& c : lines[r].split('\x1f'))
            row.push_back(cell(c));
        row.resize(std::size_t(table.fieldNames.size()));
        table.rows.push_back(std::move(row));
    }

    const Converted converted = convert(table);
    if (converted) {
        const Contents& c = converted.contents;
        check(c.entries.size() <= table.rows.size());
        check(c.entries.empty() == !c.settings.has_value());
        std::vector<const TCrossProgramData*> entries;
        for (const TCrossProgramData& e : c.entries) {
            check(e.ProgramContent.size() <= MaxContentLength);
            entries.push_back(&e);
        }
        // Stored as we store it and read again: the same program and settings.
        const Settings settings = c.settings.value_or(Settings{});
        RawTable again;
        for (const Field& f : fields())
            again.fieldNames << QLatin1String(f.name);
        for (const Row& row : toRows(entries, settings))
            again.rows.emplace_back(row.begin(), row.end());
        const Converted back = convert(again);
        check(bool(back));
        check(back.contents.entries == c.entries);
        check(c.entries.empty() || *back.contents.settings == settings);
    } else {
        check(converted.contents.entries.empty());
    }

    // Any text: a colour read from it is written so that it reads back the same.
    const QString text = QString::fromUtf8(input.left(64));
    if (const std::optional<TColor> colour = colorFromText(text))
        check(colorFromText(colorToText(*colour)) == colour);
    // Any text up to 1400 characters goes into pieces that join to it again.
    const QString content = QString::fromUtf8(input);
    const std::optional<Pieces> pieces = splitContent(content);
    // (A piece never ends inside a surrogate pair, so a few characters of room may go unused.)
    if (content.size() <= MaxContentLength - PieceCount)
        check(pieces.has_value());
    if (content.size() > MaxContentLength)
        check(!pieces.has_value());
    if (pieces) {
        QString joined;
        for (const QString& p : *pieces) {
            check(p.size() <= PieceLength);
            joined += p;
        }
        check(joined == content);
    }
    return 0;
}
