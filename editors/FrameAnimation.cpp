/*
 * Builds the animation frame and ties it to the catalogue. loadCatalogue fills lst1 and the hidden
 * ComboBox1 and sets AnimationNumbers and AnimationParams, which clipPreviewOf reads for the
 * preview. ProgramName holds a catalogue position in decimal, shown as list row position minus
 * one. init loads the catalogue before first use, and then showOptions and preview follow
 * FCurrentData. lst1Click turns the frame to adding the chosen animation, and the radio pairs
 * write ProgramReversed and ProramShowStyle through changeOption.
 */
#include "editors/FrameAnimation.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/MessageTexts.h"
#include "core/TIniCrossConfigOptions.h"
#include "editors/EditorHost.h"
#include "ui/ControlKind.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// showOptions replaces the %1 in this message's text with the entry's content.
const QString kNotInCatalogue = QStringLiteral("AnimationNotInCatalogue");
}

TfrmAnimation::TfrmAnimation(EditorHost* host, QWidget* parent)
    : TEditorFrameBase("frmAnimation", host, parent)
{
    pnl1 = addHeader("pnl1", QStringLiteral("Animation"));
    lst1 = named(new QListWidget(this), "lst1", ControlKind::ItemList);
    addWidget(lst1, 103);
    lblNotInCatalogue = named(new QLabel(this), "lblNotInCatalogue", ControlKind::None);
    lblNotInCatalogue->setWordWrap(true);
    lblNotInCatalogue->setAlignment(Qt::AlignCenter);
    lblNotInCatalogue->setStyleSheet(QStringLiteral("color: #a00000;"));
    addWidget(lblNotInCatalogue, 44);
    lblNotInCatalogue->hide();

    pnlColor = addRadioPair("pnlColor", QStringLiteral(" CROSS OPTION"), "rbOption1",
                            QStringLiteral("OPTION1    "), "rbOption2", QStringLiteral("OPTION2"),
                            &rbOption1, &rbOption2);
    rbOption1->setChecked(true);
    // The cross option is shown but never editable here: both buttons stay disabled, so it follows
    // the entry through showOptions.
    rbOption1->setEnabled(false);
    rbOption2->setEnabled(false);
    pnlstatic =
        addRadioPair("pnlstatic", QStringLiteral(" STATIC"), "rbStatic1", QStringLiteral("YES"),
                     "rbStatic2", QStringLiteral("NO"), &rbStatic1, &rbStatic2);
    rbStatic2->setChecked(true);
    // Hidden; STATIC NO stands for style -1 and YES for style 1.
    pnlstatic->hide();
    addSpeedBar();
    addDelayBar();
    ComboBox1 = named(new QComboBox(this), "ComboBox1", ControlKind::ItemList);
    ComboBox1->hide();
    addOkButton();

    connect(lst1, &QListWidget::currentRowChanged, this, &TfrmAnimation::lst1Click);
    // itemClicked also reaches lst1Click, so clicking the row that is already current still
    // chooses it, although that emits no currentRowChanged.
    connect(lst1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lst1Click(lst1->row(item)); });
    connect(rbOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOption([](TDataClass& d) { d.ProgramReversed = true; });
    });
    connect(rbOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOption([](TDataClass& d) { d.ProgramReversed = false; });
    });
    connect(rbStatic1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOption([](TDataClass& d) { d.ProramShowStyle = 1; });
    });
    connect(rbStatic2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOption([](TDataClass& d) { d.ProramShowStyle = -1; });
    });
}

QStringList TfrmAnimation::ownMessageKeys() const
{
    return {kNotInCatalogue};
}

void TfrmAnimation::loadCatalogue()
{
    const AnimationCatalogue::Catalogue c = AnimationCatalogue::load(CrossConfig().LanguageValue);
    AnimationCatalogue::reportOnce(c); // a missing or broken catalogue: what it has, and on
    {
        // Both are blocked so that clearing, filling and restoring the row do not reach lst1Click.
        const QSignalBlocker quietCombo(ComboBox1);
        const QSignalBlocker quietList(lst1);
        ComboBox1->clear();
        ComboBox1->addItems(c.lines);
        lst1->clear();
        // The list is filled in catalogue order, so row k-1 is position k. Before the first init
        // there is no entry whose position could be restored.
        lst1->addItems(c.names());
        // The entry being edited stays chosen in the new list.
        if (initialised_)
            if (const auto k = AnimationCatalogue::positionOf(FCurrentData.ProgramName, c.count()))
                lst1->setCurrentRow(*k - 1);
    }
    AnimationNumbers = c.numbers();
    AnimationParams = c.params();
    loaded_ = true;
}

void TfrmAnimation::init(const TDataClass& setData)
{
    if (!loaded_)
        loadCatalogue(); // shown inside a window that is not visible yet
    // The assigned entry is then renamed. positionOf gives a 1-based position, so for ProgramName
    // "4" and ten items the content becomes the text of row 3.
    FCurrentData.assign(setData);
    // The name in the current language; an entry the catalogue has no place for keeps its own.
    if (const auto k = AnimationCatalogue::positionOf(setData.ProgramName, lst1->count()))
        FCurrentData.ProgramContent = lst1->item(*k - 1)->text();
    initialised_ = true;
    ShowVCl();
}

void TfrmAnimation::showOptions()
{
    // Example: ProgramName "12" with ten items has no position. No row is selected, and the label
    // shows the message with the entry's own content.
    const auto k = AnimationCatalogue::positionOf(FCurrentData.ProgramName, lst1->count());
    lst1->setCurrentRow(k ? *k - 1 : -1);
    if (!k)
        lst1->clearSelection();
    lblNotInCatalogue->setVisible(!k);
    if (!k) {
        QString text = MessageTexts::text(kNotInCatalogue);
        lblNotInCatalogue->setText(text.replace(QStringLiteral("%1"), FCurrentData.ProgramContent));
    }
    (FCurrentData.ProgramReversed ? rbOption1 : rbOption2)->setChecked(true);
    (FCurrentData.ProramShowStyle == 1 ? rbStatic1 : rbStatic2)->setChecked(true);
}

void TfrmAnimation::preview()
{
    if (!host())
        return;
    // An entry the catalogue has no place for shows no clip.
    const auto clip = clipPreviewOf(FCurrentData, AnimationNumbers);
    // With no clip, the host gets an empty path and speed 0.
    host()->previewClip(clip ? clip->path : QString(), clip ? clip->speed : 0);
}

void TfrmAnimation::lst1Click(int row)
{
    // Ignored outside editing, and for row -1, which setCurrentRow(-1) in showOptions emits.
    if (!Editting || row < 0 || row >= lst1->count())
        return;
    const QString chosen = QString::number(row + 1);
    const bool same = chosen == FCurrentData.ProgramName;
    // A click on a new row emits both currentRowChanged and itemClicked. The second call finds the
    // same name with OK already enabled and stops here.
    if (same && btnOK->isEnabled())
        return; // the press and the click of one choice
    // Another animation is a new entry to add with OK: the opened entry keeps its animation,
    // and later changes stay in the frame until then.
    if (!same)
        ReEditting = false;
    FCurrentData.ProgramName = chosen;
    FCurrentData.ProgramContent = lst1->item(row)->text();
    ShowVCl();
    if (!btnOK->isEnabled())
        btnOK->setEnabled(true);
}
