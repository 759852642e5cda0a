/*
 * Builds a spin box and one button for a temperature correction. Each show reloads the spin box
 * from the stored TempeCorrectValue. The button takes the value, even a half-typed one, and stores
 * it. It then saves the configuration and sends it to the master cross through the link, with the
 * controls locked while the send runs.
 */
#include "settings/FrmCorrectionTemp.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "settings/SettingsValues.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QPushButton>
#include <QSpinBox>

TfrmCorrectionTempWnd::TfrmCorrectionTempWnd(DeviceLink* link, QWidget* mainWindow)
    : SettingsDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      link_(link)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Temperature correction"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);
    // With setModal(false), the main window keeps taking input while this one is open.
    // showCentredOn shows it that way.
    setModal(false);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // QSpinBox clamps into this range, so a stored value outside −10 … 10 shows as the nearest
    // bound.
    SpinEdit1->setRange(-10, 10);
    SpinEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEdit1->setGeometry(78, 74, 57, 25);

    Button2 = named(new QPushButton(QStringLiteral("℃"), this), "Button2", ControlKind::Button);
    Button2->setGeometry(143, 74, 72, 25);
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &TfrmCorrectionTempWnd::Button2Click);
}

void TfrmCorrectionTempWnd::showCentredOn(QWidget* w)
{
    // The window is placed before show so it first appears in place. raise and activateWindow
    // bring an already open window to the front.
    centreWindow(this, w);
    show();
    raise();
    activateWindow();
}

void TfrmCorrectionTempWnd::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmCorrectionTempWnd::FormShow()
{
    setResult(0);
    SpinEdit1->setValue(CrossConfig().TempeCorrectValue);
}

void TfrmCorrectionTempWnd::Button2Click()
{
    // A second press during the send's waits is ignored.
    if (busy_)
        return;
    busy_ = true;
    SpinEdit1->interpretText(); // a value typed but not yet taken counts
    SpinEdit1->setEnabled(false);
    Button2->setEnabled(false);
    // The value is stored before sending, so it is kept even when the send does not get through.
    CrossConfig().TempeCorrectValue = SpinEdit1->value();
    SettingsValues::saveConfiguration(); // always, also when unchanged
    LinkSender sender(*link_);
    // The result of sendToMaster is not checked: the controls come back and the window stays open
    // either way.
    SettingsValues::sendToMaster(*link_, sender, [](CommandSender& s, const std::string& master) {
        return Sequences::SendTempCorrect(s, master);
    });
    SpinEdit1->setEnabled(true);
    Button2->setEnabled(true);
    busy_ = false;
    // The modal result only: the window is modeless and stays open.
    setResult(QDialog::Accepted);
}
