/*
 * Builds the date frame and maps STATIC onto the entry through changeOption: YES stores style 1
 * with the small font, NO stores style 3 with the big font. showOptions reads the style back and
 * leaves one bar live: display time for style 1, speed for any other style.
 */
#include "editors/FrameData.h"
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

TfrmData::TfrmData(EditorHost* host, QWidget* parent) : TEditorFrameBase("frmData", host, parent)
{
    addColourRows();
    pnlstatic =
        addRadioPair("pnlstatic", QStringLiteral(" STATIC"), "rbStatic1", QStringLiteral("YES"),
                     "rbStatic2", QStringLiteral("NO"), &rbStatic1, &rbStatic2);
    rbStatic2->setChecked(true);
    addCrossOption();
    addReversed();
    addSpeedBar();
    addDelayBar();
    addOkButton();
    connect(rbStatic1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbStatic1Click();
    });
    connect(rbStatic2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbStatic2Click();
    });
}

void TfrmData::rbStatic1Click()
{
    changeOption([](TDataClass& d) {
        d.ProramShowStyle = 1;
        d.ProgramFontSize = mbsmall;
    });
}

void TfrmData::rbStatic2Click()
{
    changeOption([](TDataClass& d) {
        d.ProramShowStyle = 3;
        d.ProgramFontSize = mbbig;
    });
}

void TfrmData::showOptions()
{
    // Any style but 1, such as -1 or 2, shows as NO.
    const bool still = FCurrentData.ProramShowStyle == 1;
    (still ? rbStatic1 : rbStatic2)->setChecked(true);
    trckbrSpeed->setEnabled(!still);
    trckbrDelay->setEnabled(still);
}
