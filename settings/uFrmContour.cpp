/*
 * Builds the fixed-size contour window: a group of three exclusive radio items with ids 0 to 2,
 * and an OK button. The picked item is tracked in shownValue_. FormShow runs on every show; it
 * reloads the stored ContourValue and checks the item that SettingsValues::contourShown maps it
 * to. Button1Click stores the value and sends it to the selected crosses through the link. The
 * controls are disabled while this runs, and the window is accepted only when the result asks for
 * it to close.
 */
#include "settings/uFrmContour.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "settings/SettingsValues.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TfrmContour::TfrmContour(DeviceLink* link, QWidget* mainWindow)
    : SettingsDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      link_(link)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Contour"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);

    rgContour =
        named(new QGroupBox(QStringLiteral("Example"), this), "rgContour", ControlKind::ItemList);
    rgContour->setGeometry(8, 6, ClientWidth - 16, 58);
    auto* columns = new QHBoxLayout(rgContour);
    columns->setContentsMargins(12, 4, 8, 4);
    items_ = new QButtonGroup(this);
    int id = 0;
    for (const char* caption : {"Static(G)", "Static(B)", "Animate"}) {
        auto* r = new QRadioButton(QLatin1String(caption), rgContour);
        items_->addButton(r, id);
        ++id;
        columns->addWidget(r, 1);
    }
    // Only the button being switched on updates shownValue_, so the matching switch-off of the
    // previous item is ignored. A stored value outside 0 to 2 therefore stays until the user picks
    // an item.
    connect(items_, &QButtonGroup::idToggled, this, [this](int item, bool on) {
        if (on)
            shownValue_ = item;
    });

    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1", ControlKind::Button);
    Button1->setGeometry((ClientWidth - 75) / 2, 74, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TfrmContour::Button1Click);
}

int TfrmContour::itemIndex() const
{
    return items_->checkedId();
}

void TfrmContour::setItemIndex(int index)
{
    // button() returns no button for an id without one, such as -1, so that case falls through and
    // clears every item.
    if (QAbstractButton* b = items_->button(index)) {
        b->setChecked(true);
        return;
    }
    // No item: an exclusive group cannot be emptied while it is exclusive.
    items_->setExclusive(false);
    for (QAbstractButton* b : items_->buttons())
        b->setChecked(false);
    items_->setExclusive(true);
}

void TfrmContour::showEvent(QShowEvent* event)
{
    // FormShow runs before the base handler, so the item is set before the window appears.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmContour::FormShow()
{
    // Clears the previous result so that a reopened window does not report the last accept.
    setResult(0);
    shownValue_ = CrossConfig().ContourValue;
    setItemIndex(SettingsValues::contourShown(shownValue_));
}

void TfrmContour::Button1Click()
{
    // A click while a send is under way returns at once.
    if (busy_)
        return;
    busy_ = true;
    rgContour->setEnabled(false);
    Button1->setEnabled(false);
    // The send lambda reads ContourValue from CrossConfig, so the value must be stored before
    // sending starts.
    SettingsValues::storeIfChanged(CrossConfig().ContourValue, shownValue_);
    LinkSender sender(*link_);
    const SettingsValues::After after = SettingsValues::sendToSelectedCrosses(
        *link_, sender, selectCrosses, [](CommandSender& s, const QByteArray& targets) {
            return Sequences::SendContour(s, targets, CrossConfig().ContourValue);
        });
    rgContour->setEnabled(true);
    Button1->setEnabled(true);
    busy_ = false;
    // Any result other than After::Close leaves the window open.
    if (after == SettingsValues::After::Close)
        accept();
}
