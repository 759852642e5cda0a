/*
 * Keeps the effect list and the entry's ProramShowStyle one apart, row n-1 standing for style n. A
 * row chosen by key or click, or a click on empty space caught by eventFilter, reaches the entry
 * through lst1Click and changeOption. A newly loaded list or a newly shown entry goes the other
 * way, through showEffect. TTimeTempFrame lays out the time and temperature form and ties its
 * speed bar to the style.
 */
#include "editors/EffectListFrame.h"
#include "core/TIniCrossConfigOptions.h"
#include "editors/EffectList.h"
#include "ui/ControlKind.h"
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

TEffectListFrame::TEffectListFrame(const char* formName, const char* listFile, EditorHost* host,
                                   QWidget* parent)
    : TEditorFrameBase(formName, host, parent), listFile_(QLatin1String(listFile))
{
}

void TEffectListFrame::addEffectList(int height)
{
    pnl1 = addHeader("pnl1", QStringLiteral("EFFECT"));
    lst1 = named(new QListWidget(this), "lst1", ControlKind::ItemList);
    lst1->setSelectionMode(QAbstractItemView::SingleSelection);
    addWidget(lst1, height);
    // Keys and clicks on an item move the current row; a click beside the items is caught
    // on the viewport.
    connect(lst1, &QListWidget::currentRowChanged, this, &TEffectListFrame::lst1Click);
    lst1->viewport()->installEventFilter(this);
}

bool TEffectListFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left release where itemAt finds no item counts; the event goes on to the base filter
    // either way.
    if (lst1 && watched == lst1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !lst1->itemAt(mouse->position().toPoint()))
            lst1Click(-1);
    }
    return TEditorFrameBase::eventFilter(watched, event);
}

void TEffectListFrame::lst1Click(int ItemIndex)
{
    changeOption([&](TDataClass& d) { d.ProramShowStyle = ItemIndex + 1; });
}

void TEffectListFrame::loadEffects()
{
    // Blocked so that clear() and addItems() emit no currentRowChanged that would reach lst1Click
    // and overwrite the entry's style.
    const QSignalBlocker quiet(lst1);
    lst1->clear();
    lst1->addItems(loadEffectList(CrossConfig().LanguageValue, listFile_));
    showEffect(); // the entry's effect stays chosen in the new list
}

void TEffectListFrame::showEffect()
{
    // Widened to 64 bits so that subtracting one cannot overflow. Style 3 gives row 2, while style
    // 0, style -1 or a style past the list's end gives -1, no row.
    const qint64 row = qint64(FCurrentData.ProramShowStyle) - 1;
    lst1->setCurrentRow(row >= 0 && row < lst1->count() ? int(row) : -1);
    if (lst1->currentRow() < 0)
        lst1->clearSelection();
}

TTimeTempFrame::TTimeTempFrame(const char* formName, const char* listFile, EditorHost* host,
                               QWidget* parent)
    : TEffectListFrame(formName, listFile, host, parent)
{
    addColourRows();
    addCrossOption();
    addReversed();
    addEffectList(75);
    addSpeedBar();
    trckbrSpeed->setEnabled(false);
    addDelayBar();
    addOkButton();
}

void TTimeTempFrame::showOptions()
{
    showEffect();
    trckbrSpeed->setEnabled(FCurrentData.ProramShowStyle >= 2);
}
