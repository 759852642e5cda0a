#include "editors/FrameText1.h"
#include "core/EntryText.h"
#include "editors/EntryTextBox.h"
#include "ui/ControlKind.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmText1::TfrmText1(EditorHost* host, QWidget* parent)
    : TEffectListFrame("frmText1", "Text1.txt", host, parent)
{
    // The tallest of the frames: packed closer than the others.
    column()->setSpacing(1);
    addColourRows();
    // The prompt is an edit field: it keeps its text in every language.
    edt1 = named(new QLineEdit(QStringLiteral("TYPE YOUR TEXT BELOW"), this), "edt1",
                 ControlKind::None);
    edt1->setReadOnly(true);
    edt1->setFrame(false);
    edt1->setFocusPolicy(Qt::NoFocus);
    edt1->setAlignment(Qt::AlignCenter);
    addWidget(edt1, 18);
    mmo1 = named(new EntryTextBox(this), "mmo1", ControlKind::None);
    mmo1->MaxLength = EntryText::MaxLength;
    mmo1->OnKeyPress = [this](QChar& Key) { mmo1KeyPress(Key); };
    addWidget(mmo1, 63);
    addCrossOption();
    addReversed();
    rb1->parentWidget()->setFixedHeight(36);
    rb3->parentWidget()->setFixedHeight(36);
    addEffectList(62);
    pnlSpeedGround = named(new QWidget(this), "pnlSpeedGround", ControlKind::None);
    addSpeedBar(pnlSpeedGround);
    addWidget(pnlSpeedGround, 58);
    pnlDelayGround = named(new QWidget(this), "pnlDelayGround", ControlKind::None);
    addDelayBar(pnlDelayGround);
    addWidget(pnlDelayGround, 58);
    addOkButton();
    connect(mmo1, &EntryTextBox::textChanged, this, &TfrmText1::mmo1Change);
}

void TfrmText1::init(const TDataClass& setData)
{
    TEffectListFrame::init(setData);
    if (isVisible())
        mmo1->setFocus();
}

void TfrmText1::showOptions()
{
    showEffect();
    const bool moving = FCurrentData.ProramShowStyle >= 3;
    pnlSpeedGround->setVisible(moving);
    pnlDelayGround->setVisible(!moving);
    mmo1->setText(FCurrentData.ProgramContent);
}

void TfrmText1::mmo1Change()
{
    // The box lets in only what an entry can carry; the rule holds whatever way text came in.
    const QString text = EntryText::carried(mmo1->text());
    changeOption([&](TDataClass& d) { d.ProgramContent = text; });
}

void TfrmText1::mmo1KeyPress(QChar& Key)
{
    if (Key.unicode() > 127)
        Key = QChar(0);
}
