/*
 * Base of the settings windows that send to crosses. A subclass sets busy_ while its OK runs, and
 * reject and closeEvent then refuse to close. execCentred places the window over the main window
 * before running it modally.
 */
#include "settings/SettingsDialog.h"
#include "ui/WindowPlacement.h"
#include <QCloseEvent>

SettingsDialog::SettingsDialog(QWidget* mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow, flags), mainWindow_(mainWindow)
{
}

bool SettingsDialog::execCentred()
{
    centreWindow(this, mainWindow_);
    return exec() == QDialog::Accepted;
}

void SettingsDialog::reject()
{
    if (!busy_)
        QDialog::reject();
}

void SettingsDialog::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
