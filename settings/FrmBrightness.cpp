/*
 * Builds a fixed-size dialog with a row of icon buttons, one per brightness level, and an OK
 * button. Showing the dialog reads the stored level and repaints every button with its selected or
 * unselected picture. A click on a level button only repaints and records SelectedBrightness. OK
 * stores that level, sends it through the link to the crosses picked by selectCrosses, and closes
 * only when the send reports Close.
 */
#include "settings/FrmBrightness.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "settings/BrightnessPictures.h"
#include "settings/SettingsValues.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

TfrmBrightnessWnd::TfrmBrightnessWnd(DeviceLink* link, QWidget* mainWindow)
    : SettingsDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::MSWindowsFixedSizeDialogHint),
      link_(link)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Brightness"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);
    ImageList1 = brightnessImageList();

    // Below a 38-pixel spacer, a 44-pixel row: a 72-pixel spacer, then the buttons side by side.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 38, ClientWidth, 44);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(72, 0, 0, 0);
    row->setSpacing(0);
    // Tag t fills slot t + 1, so tag 0 is RzToolButton[1]. The five-slot array holds at most four
    // buttons.
    for (int tag = 0; tag < SettingsValues::BrightnessButtons; ++tag) {
        const QByteArray name = "RzToolButton" + QByteArray::number(tag + 1);
        auto* b = named(new QToolButton(Panel1), name.constData(), ControlKind::ToolButton);
        b->setFixedSize(55, 44);
        b->setIconSize(QSize(BrightnessPictureWidth, BrightnessPictureHeight));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        // The lambda captures each button's tag by value, so every button reports its own level. A
        // click stores nothing until OK.
        connect(b, &QToolButton::clicked, this, [this, tag] { RzToolButtonClick(tag); });
        row->addWidget(b);
        RzToolButton[tag + 1] = b;
    }
    row->addStretch(1);
    RzToolButton[1]->hide(); // level 0 is never offered
    RzToolButton[4]->setToolTip(QStringLiteral("123"));

    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1", ControlKind::Button);
    Button1->setGeometry(120, 98, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TfrmBrightnessWnd::Button1Click);
}

void TfrmBrightnessWnd::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmBrightnessWnd::FormShow()
{
    setResult(0);
    // brightnessShown turns the stored value into the level painted as selected. That level also
    // becomes SelectedBrightness, so OK without any click stores what was shown.
    paintButtons(SettingsValues::brightnessShown(CrossConfig().Nor_BrightnessValue));
}

void TfrmBrightnessWnd::RzToolButtonClick(int tag)
{
    paintButtons(std::uint8_t(tag));
}

void TfrmBrightnessWnd::paintButtons(std::uint8_t level)
{
    SelectedBrightness = level;
    // For each button, brightnessPicture picks the selected or unselected picture from the
    // button's tag and the level. All buttons are repainted, so the previous highlight is cleared
    // too.
    for (int tag = 0; tag < SettingsValues::BrightnessButtons; ++tag)
        RzToolButton[tag + 1]->setIcon(ImageList1[SettingsValues::brightnessPicture(tag, level)]);
}

void TfrmBrightnessWnd::Button1Click()
{
    // A second OK that arrives while the first is still sending returns at once.
    if (busy_)
        return;
    busy_ = true;
    // The acknowledgement waits keep input flowing: no second OK, no other level meanwhile.
    Panel1->setEnabled(false);
    Button1->setEnabled(false);
    // The level is stored before sending, and nothing here reverts it, so it stays stored even
    // when the send does not go through.
    SettingsValues::storeIfChanged(CrossConfig().Nor_BrightnessValue, SelectedBrightness);
    LinkSender sender(*link_);
    const SettingsValues::After after = SettingsValues::sendToSelectedCrosses(
        *link_, sender, selectCrosses, [](CommandSender& s, const QByteArray& targets) {
            return Sequences::SendBrightness(s, targets);
        });
    // Controls come back whatever the send returned, so a level can be picked again when the
    // dialog stays open.
    Panel1->setEnabled(true);
    Button1->setEnabled(true);
    busy_ = false;
    // Any other result leaves the dialog open, with the chosen level still painted.
    if (after == SettingsValues::After::Close)
        accept();
}
