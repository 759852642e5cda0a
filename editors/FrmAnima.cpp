/*
 * Runs the animation picker dialog. Each choice in choices_, an AnimationChoiceList over
 * RandomAnimationState, appears twice: as row k of the hidden master list lv1, and in the visible
 * Classic or Specific list, tagged with k through a TAnimationObject. Ticks and clicks in the
 * visible lists are forwarded to lv1, whose handler asks choices_ whether the tick stands and acts
 * on the answer. The options on the left edit the selected choice's record and replay its clip,
 * and OK replaces the program's animation entries with the ticked ones. syncing_ and selecting_
 * keep programmatic changes from re-entering the handlers.
 */
#include "editors/FrmAnima.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/Levels.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include "editors/EditorHost.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTreeWidget>

// Registered so that a TAnimationObject can be stored in an item's Qt::UserRole data, which
// indexOf reads back.
Q_DECLARE_METATYPE(TAnimationObject)

namespace {
QColor toQColor(TColor c)
{
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

// Ticked names in blue (Classic) or black (Specific); while seven are ticked the others grey.
class AnimationItemDelegate : public QStyledItemDelegate
{
public:
    AnimationItemDelegate(const AnimationChoiceList& choices, bool classicList, QObject* parent)
        : QStyledItemDelegate(parent), choices_(choices), classic_(classicList)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool selected = opt.state & QStyle::State_Selected;
        // When itemColours gives a background, the style's own selection highlight is switched off
        // so that colour is drawn instead. IsLockList is read at each paint, and repaintLists
        // forces a paint after a tick.
        const ItemColours c = itemColours(classic_, ticked, !choices_.IsLockList(), selected);
        if (c.background) {
            painter->fillRect(opt.rect, toQColor(*c.background));
            opt.state &= ~QStyle::State_Selected;
            opt.backgroundBrush = QBrush(toQColor(*c.background));
            // The check box takes the row's colours too, so its mark stays visible.
            opt.palette.setColor(QPalette::Base, toQColor(*c.background));
        }
        // The text colour also replaces the highlighted text colour, so a selected row keeps it.
        if (c.text) {
            opt.palette.setColor(QPalette::Text, toQColor(*c.text));
            opt.palette.setColor(QPalette::HighlightedText, toQColor(*c.text));
        }
        const QWidget* w = opt.widget;
        // The row is drawn through the list's own style when the option names a widget, and
        // through the base delegate otherwise.
        QStyle* style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        else
            QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    // A reference to the dialog's choice list, not a copy, so each paint sees the current ticks.
    const AnimationChoiceList& choices_;
    bool classic_;
};

QFont panelFont()
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSize(7);
    return f;
}

QLabel* panel(QWidget* parent, const char* name, const QString& caption)
{
    auto* p = named(new QLabel(caption, parent), name, ControlKind::Panel);
    p->setAlignment(Qt::AlignCenter);
    p->setFont(panelFont());
    // Filled, so a background from the palette or a style sheet shows behind the caption.
    p->setAutoFillBackground(true);
    return p;
}

void setTextColour(QWidget* w, const QColor& c)
{
    // All three text roles are set, so labels, group boxes and buttons each take the colour.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}
} // namespace

TfrmAnimationWnd::TfrmAnimationWnd(EditorHost* host, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      host_(host), mainWindow_(mainWindow), choices_(RandomAnimationState)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Animation"));
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);
    QFont base(QStringLiteral("Tahoma"));
    base.setPixelSize(11);
    setFont(base);

    // Left column: the clip, masked to the cross's shape, and the options of the animation.
    cxgrpbxA = named(new QFrame(this), "cxgrpbxA", ControlKind::None);
    cxgrpbxA->setGeometry(0, 0, 261, ClientHeight);
    cxgrpbxA->setFrameShape(QFrame::StyledPanel);
    setWhiteBackground(cxgrpbxA);
    // Without a host there is no clip player; the later uses in SelectList and hideEvent check
    // host_ and imgGif first.
    if (host_) {
        imgGif = host_->createClipPlayer(cxgrpbxA, true);
        imgGif->setObjectName(QStringLiteral("imgGif"));
        imgGif->setGeometry(38, 39, 192, 192);
    }
    // The clip spans 38 to 230 both ways. The 64-pixel masks at 38 and 166 cover its corners and
    // leave a cross whose arms are the middle 64 pixels; pnlCorner is filled at 1 to 4.
    const QPoint corners[4] = {{38, 39}, {166, 39}, {38, 167}, {166, 167}};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "pnl" + QByteArray::number(i + 1);
        auto* mask = named(new QFrame(cxgrpbxA), name.constData(), ControlKind::None);
        mask->setGeometry(QRect(corners[i], QSize(64, 64)));
        setWhiteBackground(mask);
        pnlCorner[i + 1] = mask;
    }

    pnl6 = panel(cxgrpbxA, "pnl6", QStringLiteral("Color"));
    pnl6->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    pnl6->setIndent(6);
    cxrdgrp1 = named(new QGroupBox(pnl6), "cxrdgrp1", ControlKind::FlatRadioGroup);
    cxrdgrp1->setFlat(true);
    cxrdgrp1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    {
        auto* row = new QHBoxLayout(cxrdgrp1);
        row->setContentsMargins(0, 0, 0, 0);
        // Children are made YES first, so button 0 of findChildren means reversed (green clips)
        // and button 1 means not reversed, as SelectList and cxrdgrp1Click assume.
        for (const char* caption : {"YES", "NO"}) {
            auto* r = new QRadioButton(QLatin1String(caption), cxrdgrp1);
            r->setFont(panelFont());
            row->addWidget(r);
            connect(r, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    cxrdgrp1Click();
            });
        }
    }
    Pstatic = panel(cxgrpbxA, "Pstatic", QStringLiteral("Static"));
    Pstatic->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Pstatic->setIndent(6);
    rg1 = named(new QGroupBox(Pstatic), "rg1", ControlKind::ItemList);
    rg1->setFlat(true);
    rg1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    {
        auto* row = new QHBoxLayout(rg1);
        row->setContentsMargins(0, 0, 0, 0);
        // These buttons have no handler: rg1 only shows the selected record's STATIC value.
        for (const char* caption : {"YES", "NO"}) {
            auto* r = new QRadioButton(QLatin1String(caption), rg1);
            r->setFont(panelFont());
            row->addWidget(r);
        }
    }
    // Hidden; pnlSpeed is placed at the same spot.
    Pstatic->hide();

    pnlSpeed = panel(cxgrpbxA, "pnlSpeed", QStringLiteral("Speed"));
    // makeBar fills barLabels_ in this order: speed minus, speed plus, stop minus, stop plus.
    // placeOptions relies on that order.
    trckbrSpeed = makeBar("trckbrSpeed", barLabels_[0], barLabels_[1]);
    pnlStop = panel(cxgrpbxA, "pnlStop", QStringLiteral("Stop"));
    trckbrstop = makeBar("trckbrstop", barLabels_[2], barLabels_[3]);
    connect(trckbrSpeed, &QSlider::valueChanged, this, &TfrmAnimationWnd::trckbrSpeedChange);
    connect(trckbrstop, &QSlider::valueChanged, this, &TfrmAnimationWnd::trckbrstopChange);

    btnOk = named(new QPushButton(QStringLiteral("OK"), cxgrpbxA), "btnOk", ControlKind::Button);
    btnOk->setFont(comicFont());
    btnOk->setStyleSheet(areaButtonStyle());
    connect(btnOk, &QPushButton::clicked, this, &TfrmAnimationWnd::btnOkClick);

    // The two visible lists.
    Panel1 = panel(this, "Panel1", QStringLiteral("Classic"));
    Panel1->setGeometry(266, 8, 284, 22);
    ListView1 = makeList(this, "ListView1", {266, 34, 284, 482});
    Panel2 = panel(this, "Panel2", QStringLiteral("Specific"));
    Panel2->setGeometry(553, 8, 286, 22);
    ListView2 = makeList(this, "ListView2", {553, 34, 286, 482});
    for (QLabel* header : {Panel1, Panel2})
        header->setStyleSheet(headerPanelStyle());
    // Both delegates refer to choices_; the flag picks the Classic or Specific colours.
    ListView1->setItemDelegate(new AnimationItemDelegate(choices_, true, ListView1));
    ListView2->setItemDelegate(new AnimationItemDelegate(choices_, false, ListView2));

    // Out of sight, beyond the right edge.
    cxgrpbxHidden = named(new QGroupBox(this), "cxgrpbxHidden", ControlKind::None);
    // Placed past ClientWidth and hidden, so lv1, lbl5 and ComboBox1 live in the dialog without
    // being seen.
    cxgrpbxHidden->setGeometry(ClientWidth + 20, 0, 220, 300);
    cxgrpbxHidden->hide();
    lv1 = makeList(cxgrpbxHidden, "lv1", {4, 4, 210, 250});
    // lbl5's text is the message shown when a tick is refused.
    lbl5 = named(new QLabel(QStringLiteral("lbl5"), cxgrpbxHidden), "lbl5", ControlKind::Label);
    lbl5->hide();
    ComboBox1 = named(new QComboBox(cxgrpbxHidden), "ComboBox1", ControlKind::None);
    ComboBox1->hide();

    for (QTreeWidget* list : {ListView1, ListView2}) {
        connect(list, &QTreeWidget::itemChanged, this,
                [this, list](QTreeWidgetItem* item, int) { Sync_LstItemChecked(list, item); });
        connect(list, &QTreeWidget::itemClicked, this,
                [this, list](QTreeWidgetItem*, int) { Sync_LstOnClick(list); });
    }
    connect(lv1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        // Changes made while syncing_ is raised are skipped. setMasterTicked raises it and calls
        // lv1ItemChecked itself, so the handler runs once.
        if (!syncing_)
            lv1ItemChecked(lv1->indexOfTopLevelItem(item));
    });
    connect(lv1, &QTreeWidget::itemClicked, this, [this] { lv1Click(); });

    placeOptions();
}

TfrmAnimationWnd::~TfrmAnimationWnd() = default;

QTreeWidget* TfrmAnimationWnd::makeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = named(new QTreeWidget(parent), name, ControlKind::None);
    list->setGeometry(geometry);
    list->setColumnCount(1);
    list->setHeaderHidden(true);
    list->header()->setStretchLastSection(false);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setColumnWidth(0, 200);
    // The lists are worked with the mouse only.
    list->installEventFilter(this);
    // Keys reaching the list or its viewport are swallowed by eventFilter.
    list->viewport()->installEventFilter(this);
    return list;
}

QSlider* TfrmAnimationWnd::makeBar(const char* name, QLabel*& minus, QLabel*& plus)
{
    QSlider* bar = levelBar(cxgrpbxA, name);
    minus = new QLabel(QStringLiteral("-"), cxgrpbxA);
    plus = new QLabel(QStringLiteral("+"), cxgrpbxA);
    for (QLabel* l : {minus, plus}) {
        l->setFont(panelFont());
        l->setAlignment(Qt::AlignCenter);
    }
    return bar;
}

// Color at (3, 251); Static and Speed 4 pixels below it; Stop 40 pixels below Speed, room for
// the speed bar; each bar 4 pixels below its panel; OK 4 pixels below the stop bar.
void TfrmAnimationWnd::placeOptions()
{
    constexpr int x = 3, w = 253, panelH = 20, barH = 32;
    pnl6->setGeometry(x, 251, w, 34);
    cxrdgrp1->setGeometry(90, 2, 150, 30);
    Pstatic->setGeometry(x, pnl6->geometry().bottom() + 1 + 4, w, panelH);
    rg1->setGeometry(90, 0, 150, panelH);
    // Worked through: Color covers 251 to 284, and Speed runs from 289 to 308, so Stop starts at
    // 349. The speed bar runs 313 to 344, the stop bar 373 to 404, and OK starts at 409. bottom()
    // is the last pixel, hence the + 1.
    pnlSpeed->setGeometry(x, pnl6->geometry().bottom() + 1 + 4, w, panelH);
    pnlStop->setGeometry(x, pnlSpeed->geometry().bottom() + 1 + 40, w, panelH);
    const auto placeBar = [&](QSlider* bar, QLabel* minus, QLabel* plus, const QLabel* over) {
        const int y = over->geometry().bottom() + 1 + 4;
        minus->setGeometry(x, y, 16, barH);
        // Minus and plus take 16 pixels each at the ends, and the bar takes the 221 between them.
        bar->setGeometry(x + 16, y, w - 32, barH);
        plus->setGeometry(x + w - 16, y, 16, barH);
    };
    placeBar(trckbrSpeed, barLabels_[0], barLabels_[1], pnlSpeed);
    placeBar(trckbrstop, barLabels_[2], barLabels_[3], pnlStop);
    btnOk->setGeometry(7, trckbrstop->geometry().bottom() + 1 + 4, 247, 33);
}

void TfrmAnimationWnd::execCentred()
{
    // Centred on the main window, then run modally; FormShow runs from the show event.
    centreWindow(this, mainWindow_);
    exec();
}

void TfrmAnimationWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for reloads the lists. A spontaneous one from the window
    // system, such as a restore, keeps the current state.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAnimationWnd::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous() && host_ && imgGif) {
        host_->playClip(imgGif, QString(), 0); // no clip runs behind a closed window
        // Cleared so the next SelectList starts its clip even when the key is unchanged.
        playing_.clear();
    }
}

void TfrmAnimationWnd::FormShow()
{
    SetVCLProperties();
    // While IsInitComplete is false, lv1ItemChecked stops after telling choices_ of a tick, so
    // loading asks no question and refuses nothing.
    IsInitComplete = false;
    SetAnimation();
    playing_.clear();
    if (lv1->topLevelItemCount() > 0) {
        selectMaster(0);
        // The first choice is selected, which enables the options and starts its clip.
        SelectList(0);
    }
    // With nothing ticked, the random state goes back to 0.
    if (GetCheckedCount() == 0)
        RandomAnimationState = 0;
    IsInitComplete = true;
    ListView1->setFocus();
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void TfrmAnimationWnd::SetVCLProperties()
{
    placeOptions();
    const QColor grey(0x80, 0x80, 0x80);
    for (QWidget* w : {static_cast<QWidget*>(Pstatic), static_cast<QWidget*>(rg1),
                       static_cast<QWidget*>(pnlSpeed), static_cast<QWidget*>(pnlStop)})
        setTextColour(w, grey);
    for (QLabel* l : barLabels_)
        setTextColour(l, grey);
    // Disabled and greyed here. SelectList enables OK, rg1, the stop bar and, for moving records,
    // the speed bar, and blackens Speed and Stop; the colour row stays disabled.
    btnOk->setEnabled(false);
    rg1->setEnabled(false);
    pnl6->setEnabled(false);
    cxrdgrp1->setEnabled(false);
    trckbrSpeed->setEnabled(false);
    trckbrstop->setEnabled(false);
    for (QTreeWidget* list : {lv1, ListView1, ListView2})
        list->setColumnWidth(0, 200);
}

void TfrmAnimationWnd::SetAnimation()
{
    const AnimationCatalogue::Catalogue c = AnimationCatalogue::load(CrossConfig().LanguageValue);
    AnimationCatalogue::reportOnce(c);
    ComboBox1->clear();
    ComboBox1->addItems(c.lines);
    // A counter rather than a flag, so setCheckedQuietly can nest inside it. While it is raised,
    // both lists' itemChanged handlers ignore the clearing and ticking below.
    ++syncing_;
    lv1->clear();
    ListView1->clear();
    ListView2->clear();
    // The numbers of what the lists show: clips and sent numbers follow the same catalogue.
    AnimationNumbers = c.numbers();
    AnimationParams = c.params();
    choices_.fill(c, AnimationNumbers, RandomAnimationIDs);
    for (int k = 0; k < choices_.count(); ++k) {
        // Master row k is choice k. The visible item goes to Classic or Specific and carries k,
        // since those two lists hold the choices in their own order.
        auto* master = new QTreeWidgetItem(lv1, {choices_.name(k)});
        master->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        master->setCheckState(0, Qt::Unchecked);
        auto* shown =
            new QTreeWidgetItem(choices_.classic(k) ? ListView1 : ListView2, {choices_.name(k)});
        shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        shown->setData(0, Qt::UserRole, QVariant::fromValue(TAnimationObject{k}));
        shown->setCheckState(0, Qt::Unchecked);
    }
    // The program's current entries are applied to the choices before their ticks are copied into
    // the lists.
    if (host_)
        choices_.applyProgram(host_->programEntries());
    for (int k = 0; k < choices_.count(); ++k)
        setChecked(lv1->topLevelItem(k), choices_.ticked(k));
    for (QTreeWidget* list : {ListView1, ListView2})
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            setChecked(item, choices_.ticked(indexOf(item)));
        }
    --syncing_;
}

void TfrmAnimationWnd::SelectList(int index)
{
    if (index < 0 || index >= choices_.count())
        return;
    const TCrossProgramData& r = choices_.record(index);
    // Raised so that the value and check changes below do not write back into the record through
    // the bar and colour handlers.
    selecting_ = true;
    setTextColour(pnlSpeed, Qt::black);
    setTextColour(pnlStop, Qt::black);
    btnOk->setEnabled(true);
    rg1->setEnabled(true);
    // A level from a file made elsewhere shows as the nearest one.
    trckbrSpeed->setValue(nearestLevel(r.ProgramSpeed));
    trckbrstop->setValue(nearestLevel(r.ProgramDelay));
    trckbrstop->setEnabled(true);
    const QList<QRadioButton*> statics = rg1->findChildren<QRadioButton*>();
    // Style 1 checks YES and disables speed; any other style, such as -1, checks NO.
    const int staticIndex = r.ProramShowStyle == 1 ? 0 : 1;
    statics.at(staticIndex)->setChecked(true);
    trckbrSpeed->setEnabled(staticIndex != 0);
    const QList<QRadioButton*> colours = cxrdgrp1->findChildren<QRadioButton*>();
    colours.at(r.ProgramReversed ? 0 : 1)->setChecked(true);
    selecting_ = false;

    const auto clip = clipPreviewOf(r, AnimationNumbers);
    // The key is the path and the speed joined by @. A change of display time keeps the key, so
    // the clip runs on, while a change of speed or colour gives a new key and restarts the clip.
    const QString key =
        clip ? clip->path + QLatin1Char('@') + QString::number(clip->speed) : QString();
    if (host_ && imgGif && key != playing_) {
        host_->playClip(imgGif, clip ? clip->path : QString(), clip ? clip->speed : 0);
        playing_ = key;
    }
}

int TfrmAnimationWnd::selectedIndex() const
{
    QTreeWidgetItem* item = lv1->currentItem();
    // -1 when the master list has no current row, which the option handlers treat as nothing to
    // edit.
    return item ? lv1->indexOfTopLevelItem(item) : -1;
}

void TfrmAnimationWnd::selectMaster(int index)
{
    if (QTreeWidgetItem* item = lv1->topLevelItem(index))
        lv1->setCurrentItem(item);
}

void TfrmAnimationWnd::setChecked(QTreeWidgetItem* item, bool on)
{
    if (item)
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

int TfrmAnimationWnd::indexOf(const QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    const QVariant v = item->data(0, Qt::UserRole);
    // -1 for an item without a TAnimationObject, such as any row of lv1.
    return v.canConvert<TAnimationObject>() ? v.value<TAnimationObject>().Index : -1;
}

void TfrmAnimationWnd::repaintLists()
{
    ListView1->viewport()->update();
    ListView2->viewport()->update();
}

void TfrmAnimationWnd::setCheckedQuietly(QTreeWidgetItem* item, bool on)
{
    ++syncing_;
    setChecked(item, on);
    --syncing_;
}

// The master list's tick changes, then its handler runs.
void TfrmAnimationWnd::setMasterTicked(int index, bool on)
{
    QTreeWidgetItem* item = lv1->topLevelItem(index);
    // Nothing happens when the master tick already matches, so a click whose tick itemChanged has
    // already synced does not run the handler twice.
    if (!item || (item->checkState(0) == Qt::Checked) == on)
        return;
    setCheckedQuietly(item, on);
    lv1ItemChecked(index);
}

void TfrmAnimationWnd::lv1ItemChecked(int index)
{
    QTreeWidgetItem* item = lv1->topLevelItem(index);
    if (!item)
        return;
    const bool on = item->checkState(0) == Qt::Checked;
    // choices_ is told of every tick, along with IsInitComplete; its answer is acted on here only
    // once FormShow has finished.
    const AnimationChoiceList::Tick tick = choices_.setTicked(index, on, IsInitComplete);
    if (!IsInitComplete)
        return;
    if (tick == AnimationChoiceList::Tick::Refused) {
        // A refused tick is taken back without a signal, and lbl5's text is shown.
        setCheckedQuietly(item, false);
        prompter().message(lbl5->text());
        return;
    }
    selectMaster(index);
    if (tick == AnimationChoiceList::Tick::AskRandom) {
        const QString body = AnimationChoiceList::randomQuestionText(
            MessageTexts::text(QStringLiteral("RandomEnable_C1")),
            MessageTexts::text(QStringLiteral("RandomEnable_C2")),
            MessageTexts::text(QStringLiteral("RandomEnable_C3")),
            MessageTexts::text(QStringLiteral("RandomEnable_C4")));
        // The user's answer to the random question, built from four message texts, goes back to
        // choices_.
        choices_.answerRandomQuestion(prompter().question(
            body, MessageTexts::text(QStringLiteral("RandomEnable_Tip")), false));
    }
}

void TfrmAnimationWnd::lv1Click()
{
    const int index = selectedIndex();
    if (index >= 0)
        SelectList(index);
}

void TfrmAnimationWnd::Sync_LstOnClick(QTreeWidget* list)
{
    QTreeWidgetItem* item = list->currentItem();
    if (!item)
        return;
    const int index = indexOf(item);
    if (index < 0)
        return;
    selectMaster(index);
    // The visible tick is mirrored to the master before the choice is selected; a plain click
    // finds them equal and only selects.
    setMasterTicked(index, item->checkState(0) == Qt::Checked);
    lv1Click();
    list->setFocus();
}

void TfrmAnimationWnd::Sync_LstItemChecked(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (syncing_ || !item)
        return;
    // When IsCanAppend says no, the tick is taken back quietly and the list repainted, and nothing
    // reaches the master list.
    if (!IsCanAppend()) {
        setCheckedQuietly(item, false);
        list->viewport()->update();
        return;
    }
    const int index = indexOf(item);
    if (index >= 0) {
        selectMaster(index);
        setMasterTicked(index, item->checkState(0) == Qt::Checked);
        lv1Click();
        list->setCurrentItem(item);
        // A refused tick leaves the visible list too.
        setCheckedQuietly(item, choices_.ticked(index));
    }
    // A repaint lets the delegates redraw rows whose grey state may have changed.
    if (IsNeedUpdate())
        repaintLists();
}

void TfrmAnimationWnd::trckbrSpeedChange()
{
    const int index = selectedIndex();
    // Ignored while SelectList itself moves the bar, and when no choice is selected.
    if (selecting_ || index < 0)
        return;
    choices_.record(index).ProgramSpeed = std::uint8_t(trckbrSpeed->value());
    // SelectList redraws the options and restarts the clip if the new speed changed its key.
    SelectList(index);
}

void TfrmAnimationWnd::trckbrstopChange()
{
    const int index = selectedIndex();
    if (selecting_ || index < 0)
        return;
    // The display time does not change the clip key, so the clip runs on.
    choices_.record(index).ProgramDelay = std::uint8_t(trckbrstop->value());
    SelectList(index);
}

void TfrmAnimationWnd::cxrdgrp1Click()
{
    const int index = selectedIndex();
    if (selecting_ || index < 0)
        return;
    const QList<QRadioButton*> colours = cxrdgrp1->findChildren<QRadioButton*>();
    // The checked button decides: index 0 stores reversed, index 1 not reversed; with neither
    // checked, nothing changes.
    if (colours.at(0)->isChecked())
        choices_.record(index).ProgramReversed = true;
    else if (colours.at(1)->isChecked())
        choices_.record(index).ProgramReversed = false;
    else
        return;
    SelectList(index);
}

void TfrmAnimationWnd::btnOkClick()
{
    if (host_) {
        // Every animation entry goes, from the last to the first.
        const std::vector<TCrossProgramData> before = host_->programEntries();
        // Deleting from the end keeps the indices still to be visited valid. With animations at 2
        // and 5, removing 5 first leaves the one at 2 where it was.
        for (int i = int(before.size()) - 1; i >= 0; --i)
            if (before[std::size_t(i)].ProgramStyle == TAnimation)
                host_->deleteEntry(i);
        // The ticked ones follow the others, in catalogue order, as many as fit.
        const AnimationChoiceList::Additions add =
            choices_.additions(int(host_->programEntries().size()));
        // The additions were counted after the deletions, so room freed by the removed animations
        // is used.
        for (const TDataClass& entry : add.entries) {
            host_->AddToList(entry);
            host_->enableProgramArea();
        }
        // The last entry is clicked whenever the program still has entries, whether or not any
        // were added.
        if (!host_->programEntries().empty())
            host_->clickLastEntry();
        if (add.counted) {
            host_->enableProgramArea();
            host_->focusProgramList();
            host_->ChgBtnColr(1);
        }
    }
    // Closing hides the dialog, and hideEvent stops the clip.
    accept();
}

bool TfrmAnimationWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Returning true consumes key presses and releases on any of the three lists or their
        // viewports; every other event goes on to QDialog.
        for (QTreeWidget* list : {lv1, ListView1, ListView2})
            if (watched == list || watched == list->viewport())
                return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
