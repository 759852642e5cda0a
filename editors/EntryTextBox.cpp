/*
 * Enforces the box's input rules on each path text can arrive by: key presses, committed
 * input-method text, and pasted or dropped mime data. Typed text goes through typed(), which drops
 * characters that are not printable and lets OnKeyPress change or null each one. Each path then
 * cuts its text to room().
 */
#include "editors/EntryTextBox.h"
#include "core/EntryText.h"
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>
#include <limits>

EntryTextBox::EntryTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void EntryTextBox::setText(const QString& text)
{
    // Equal text returns early, so the caret stays and no textChanged is emitted; new text puts
    // the caret at the end.
    if (toPlainText() == text)
        return;
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

qsizetype EntryTextBox::room() const
{
    if (MaxLength <= 0)
        return std::numeric_limits<qsizetype>::max();
    const QTextCursor c = textCursor();
    const qsizetype length = document()->characterCount() - 1; // without the final separator
    // Example: MaxLength 10 and 8 characters with 3 selected leaves 10 - (8 - 3) = 5. A box
    // already over the limit gives 0, not a negative count.
    return std::max<qsizetype>(0, MaxLength - (length - (c.selectionEnd() - c.selectionStart())));
}

QString EntryTextBox::typed(const QString& text) const
{
    QString out;
    for (QChar c : text) {
        if (!c.isPrint())
            continue;
        if (OnKeyPress)
            OnKeyPress(c);
        if (!c.isNull())
            out += c;
    }
    return out;
}

void EntryTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored, the key goes on to the parent widget and no line break enters the box.
        event->ignore();
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                          [](QChar c) { return c.isPrint(); });
    if (!printable) { // editing keys, shortcuts (paste comes back through insertFromMimeData)
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString in = typed(text).left(room());
    event->accept();
    // When the filter and the room change nothing, Qt inserts the key itself. Otherwise only the
    // allowed part is inserted, or nothing when all of it was cut.
    if (in == text)
        QPlainTextEdit::keyPressEvent(event);
    else if (!in.isEmpty())
        insertPlainText(in);
}

void EntryTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters (dead keys, input methods) are typed characters too.
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString in = typed(commit).left(room());
    if (in == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The preedit text and attributes pass unchanged; only the commit string is replaced by its
    // allowed part.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(in, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

bool EntryTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void EntryTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    insertPlainText(EntryText::cleaned(source->text()).left(room()));
    ensureCursorVisible();
}
