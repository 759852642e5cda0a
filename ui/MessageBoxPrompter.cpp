/*
 * Shows modal message boxes parented to the active window and maps the program's prompt icons to
 * Qt's. An empty caption falls back to the application's display name. message offers only OK;
 * question offers Yes and No with the chosen default.
 */
#include "ui/MessageBoxPrompter.h"
#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::Icon toIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        // None, like any value outside the cases, ends in NoIcon.
        break;
    }
    return QMessageBox::NoIcon;
}

QString captionOrTitle(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}
} // namespace

void MessageBoxPrompter::message(const QString& text, const QString& caption, PromptIcon icon)
{
    QMessageBox box(toIcon(icon), captionOrTitle(caption), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompter::question(const QString& text, const QString& caption, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, captionOrTitle(caption), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Any result other than Yes gives false.
    return box.exec() == QMessageBox::Yes;
}
