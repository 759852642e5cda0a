#pragma once
// The text editor's box: one line of text, wrapped to the box's width, at most MaxLength
// characters. A typed character passes the owner's key filter first; pasted or dropped text
// passes the entry text rule (line breaks become spaces, a character the cross cannot show
// becomes "?") and is cut to the room left. Enter inserts nothing.
#include <QPlainTextEdit>
#include <functional>

class EntryTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EntryTextBox(QWidget* parent = nullptr);

    int MaxLength = 0; // 0: no limit
    // Each typed character before it goes in; the null character discards it.
    std::function<void(QChar& Key)> OnKeyPress;

    // Shows the text; the text already shown is left as it is, caret and all.
    void setText(const QString& text);
    QString text() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The characters of a typed text that the key filter lets through.
    QString typed(const QString& text) const;
    // How many characters may still go in, the selection being replaced.
    qsizetype room() const;
};
