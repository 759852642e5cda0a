#pragma once
// What the settings windows whose OK sends to the crosses share: while that OK runs (the cross
// selection or the acknowledgement waits keep input flowing), the window refuses to close by
// its close box, Escape or Alt+F4; the modal ones open centred on the main window.
#include <QDialog>

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the window modally, centred on the main window; true when it closed with OK.
    bool execCentred();

    void reject() override;

protected:
    SettingsDialog(QWidget* mainWindow, Qt::WindowFlags flags);

    void closeEvent(QCloseEvent* event) override;

    QWidget* mainWindow_;
    bool busy_ = false; // OK is being handled: selection or sequence on the stack
};
