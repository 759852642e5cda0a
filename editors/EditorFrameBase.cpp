/*
 * Holds the behaviour every editor frame shares: building a column of controls, showing the
 * working entry in them, writing control changes back, and translating the frame. init copies an
 * entry into FCurrentData and calls ShowVCl. ShowVCl clears Editting while it sets the radios,
 * colour rows and bars, so the signals those setters raise reach handlers that return at once;
 * then it previews and sets Editting again. Every handler goes through changeOption, which edits
 * FCurrentData, calls ShowVCl again and, while ReEditting, sends the entry to the host's selected
 * list entry. Each time the frame is shown it reads its language file, walking every named child
 * by its control kind, and then calls loadChoices.
 */
#include "editors/EditorFrameBase.h"
#include "core/IniFile.h"
#include "core/LanguageFiles.h"
#include "core/Levels.h"
#include "core/MessageTexts.h"
#include "core/TIniCrossConfigOptions.h"
#include "editors/EditorHost.h"
#include "ui/ControlKind.h"
#include "ui/ControlText.h"
#include "ui/Styles.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Captions and hints are read from this section of the language file; message texts come from
// [Message] instead.
const QString kVcl = QStringLiteral("VCL");

// The shared message texts a frame re-reads when it translates itself.
const QStringList& frameMessageKeys()
{
    // applyTexts reads these together with the frame's ownMessageKeys, each from the [Message]
    // section, with the current text as the fallback.
    static const QStringList k = {
        QStringLiteral("Sending"),          QStringLiteral("AnswerError"),
        QStringLiteral("SendingOk"),        QStringLiteral("DeleteALL"),
        QStringLiteral("SystemMSG"),        QStringLiteral("selectAfun"),
        QStringLiteral("Savehint"),         QStringLiteral("Sendhint"),
        QStringLiteral("RegisterEndRstar"), QStringLiteral("Registerfirst"),
        QStringLiteral("Registerinfo"),     QStringLiteral("StartPreview"),
        QStringLiteral("StopPreview"),
    };
    return k;
}

// Visits every text a frame component carries by its kind: (key, current, setter). Items of
// lists are visited only when withItems is set (they are reloaded from files anyway).
template <class Visit>
void forEachFrameText(const QString& prefix, QObject* o, bool withItems, Visit&& visit)
{
    // The shared caption step: the key is the prefix plus ".Caption", the value is what
    // controlText reports now, and the setter writes back through setControlText.
    const auto caption = [&] {
        visit(prefix + QStringLiteral(".Caption"), controlText(o),
              [o](const QString& t) { setControlText(o, t); });
    };
    switch (controlKind(o)) {
    case ControlKind::Label:
    case ControlKind::Panel:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
    case ControlKind::RadioButton:
    case ControlKind::MenuItem:
        caption();
        break;
    case ControlKind::Button:
    case ControlKind::FlatButton:
        // The hint is the widget's tooltip, so a button object that is not a QWidget has neither
        // its caption nor its hint visited.
        if (auto* w = qobject_cast<QWidget*>(o)) {
            caption();
            visit(prefix + QStringLiteral(".Hint"), w->toolTip(),
                  [w](const QString& t) { w->setToolTip(t); });
        }
        break;
    case ControlKind::LabeledEdit:
        // A labeled edit keeps its caption on a separate QLabel reached through the "editLabel"
        // property; if there is none, nothing is visited.
        if (auto* label = qobject_cast<QLabel*>(o->property("editLabel").value<QObject*>()))
            visit(prefix + QStringLiteral(".Caption"), label->text(),
                  [label](const QString& t) { label->setText(t); });
        break;
    // Item keys are appended to the prefix without a dot: item 2 of a list lstX in frmTime gives
    // "frmTime.lstXItems.2". The list's own caption is also visited only with withItems, so
    // languageKeys lists neither.
    case ControlKind::ItemList:
        if (withItems) {
            if (auto* c = qobject_cast<QComboBox*>(o))
                for (int i = 0; i < c->count(); ++i)
                    visit(prefix + QStringLiteral("Items.%1").arg(i), c->itemText(i),
                          [c, i](const QString& t) { c->setItemText(i, t); });
            if (auto* l = qobject_cast<QListWidget*>(o))
                for (int i = 0; i < l->count(); ++i) {
                    QListWidgetItem* item = l->item(i);
                    visit(prefix + QStringLiteral("Items.%1").arg(i), item->text(),
                          [item](const QString& t) { item->setText(t); });
                }
            caption();
        }
        break;
    default: // image buttons, bars, edit fields and text boxes keep their texts
        break;
    }
}

// The pictures of the colour rows: a mini cross or a line of text, lit in green or white on
// the dark face of the sign.
QPixmap colourPicture(bool text, TColor colour)
{
    QPixmap pm(32, 20);
    pm.fill(Qt::black);
    QPainter p(&pm);
    const QColor c(colorRed(colour), colorGreen(colour), colorBlue(colour));
    if (text) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("ABC"));
    } else {
        // Both bars are centred on (16, 10) of the 32×20 picture: the upright covers x 13–18 and y
        // 2–17, the crosspiece x 8–23 and y 7–12.
        p.fillRect(13, 2, 6, 16, c);
        p.fillRect(8, 7, 16, 6, c);
    }
    return pm;
}
} // namespace

TEditorFrameBase::TEditorFrameBase(const char* formName, EditorHost* host, QWidget* parent)
    : TEditorFrame(parent), host_(host)
{
    // The object name is the first part of every [VCL] key the frame reads, so it must match the
    // frame's name in the language files.
    setObjectName(QLatin1String(formName));
    setFixedSize(FrameWidth, FrameHeight);
    setWhiteBackground(this);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    // Every add* helper appends to this column, so the controls stand top to bottom in the order
    // the subclass calls the helpers.
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(3);
}

TEditorFrameBase::~TEditorFrameBase() = default;

void TEditorFrameBase::init(const TDataClass& setData)
{
    // The frame works on its own copy; later edits never touch setData.
    FCurrentData.assign(setData);
    ShowVCl();
}

void TEditorFrameBase::ShowVCl()
{
    // This is cleared first because setting the controls below raises toggled and valueChanged.
    // changeOption and btnTabStyleClick drop those calls while Editting is false, so showing an
    // entry never rewrites it, and changeOption can call ShowVCl without looping.
    Editting = false;
    showOptions();
    // Only frames that built the colour rows have rbGMini. colourTabsOf keeps the shown choice for
    // a colour that is neither green nor white.
    if (rbGMini)
        showColourTabs(colourTabsOf(FCurrentData, shownColourTabs()));
    // Each radio pair is optional. The checked button follows the entry's flag, and checking it
    // unchecks its partner, since both share one group box.
    if (rb1) {
        (FCurrentData.MiniCrossVisible ? rb1 : rb2)->setChecked(true);
    }
    if (rb3) {
        (FCurrentData.ProgramReversed ? rb3 : rb4)->setChecked(true);
    }
    // A level from a file made elsewhere shows as the nearest one; the entry keeps it until
    // the bar is moved.
    trckbrSpeed->setValue(nearestLevel(FCurrentData.ProgramSpeed));
    trckbrDelay->setValue(nearestLevel(FCurrentData.ProgramDelay));
    preview();
    Editting = true;
}

void TEditorFrameBase::preview()
{
    // Without a host nothing is shown. crossPreviewOf turns the stored levels into cross values
    // and adds the content only when previewsContent says so.
    if (host_)
        host_->previewOnCross(crossPreviewOf(FCurrentData, previewsContent()));
}

void TEditorFrameBase::freshList()
{
    // Copies the whole working entry into the host's selected list entry. changeOption calls this
    // while ReEditting.
    if (host_)
        host_->FreshList(FCurrentData);
}

void TEditorFrameBase::trckbrSpeedChange()
{
    // The bar position is stored as the level itself, cast to a byte; it is turned into a speed
    // when a preview is built.
    const int position = trckbrSpeed->value();
    changeOption([&](TDataClass& d) { d.ProgramSpeed = std::uint8_t(position); });
}

void TEditorFrameBase::trckbrDelayChange()
{
    const int position = trckbrDelay->value();
    changeOption([&](TDataClass& d) { d.ProgramDelay = std::uint8_t(position); });
}

void TEditorFrameBase::btnOKClick()
{
    if (!host_)
        return;
    // Not bound while the entry is added: the new entry is the one to follow. A full list adds
    // nothing, and the frame stays a new entry with OK to press again.
    ReEditting = false;
    // On success the new entry is selected and the frame is bound to it: later changes reach it
    // through freshList, and OK is disabled so the same entry is not added twice.
    if (host_->AddToList(FCurrentData)) {
        ReEditting = true;
        btnOK->setEnabled(false);
    }
}

void TEditorFrameBase::btnTabStyleClick(QObject* Sender)
{
    // This is also reached from the radio toggles. It is ignored while controls are set without
    // editing, and in frames without colour rows.
    if (!Editting || !rbGMini)
        return;
    // A radio sender is already checked, so the shown state is the answer. A tool-button sender is
    // found among RzToolButton[1]…[4], and its index minus one is the tag; for example,
    // RzToolButton[4] gives tag 3, white text.
    ColourTabs checked = shownColourTabs();
    for (int tag = 0; tag < 4; ++tag)
        if (Sender == RzToolButton[tag + 1])
            checked = checkByTag(checked, tag);
    showColourTabs(checked);
    changeOption([&](TDataClass& d) { takeColourTabs(d, checked); });
}

ColourTabs TEditorFrameBase::shownColourTabs() const
{
    return {rbGMini->isChecked(), rbWMini->isChecked(), rbGText->isChecked(), rbWText->isChecked()};
}

void TEditorFrameBase::showColourTabs(ColourTabs tabs)
{
    QRadioButton* radio[4] = {rbGMini, rbWMini, rbGText, rbWText};
    const bool on[4] = {tabs.greenMini, tabs.whiteMini, tabs.greenText, tabs.whiteText};
    for (int i = 0; i < 4; ++i) {
        // Quiet: the tab handler is running, or the frame is showing its entry.
        const QSignalBlocker quiet(radio[i]);
        radio[i]->setChecked(on[i]);
    }
}

void TEditorFrameBase::rb1Click()
{
    // Each radio handler sets one flag. They are connected to toggled(true) only, so the partner
    // being unchecked runs nothing.
    changeOption([](TDataClass& d) { d.MiniCrossVisible = true; });
}
void TEditorFrameBase::rb2Click()
{
    changeOption([](TDataClass& d) { d.MiniCrossVisible = false; });
}
void TEditorFrameBase::rb3Click()
{
    changeOption([](TDataClass& d) { d.ProgramReversed = true; });
}
void TEditorFrameBase::rb4Click()
{
    changeOption([](TDataClass& d) { d.ProgramReversed = false; });
}

// --- building -----------------------------------------------------------------------------

QLabel* TEditorFrameBase::makeHeader(const char* name, const QString& caption)
{
    auto* header = named(new QLabel(caption, this), name, ControlKind::Panel);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(comicFont());
    header->setStyleSheet(headerPanelStyle());
    return header;
}

QLabel* TEditorFrameBase::addHeader(const char* name, const QString& caption, int height)
{
    QLabel* header = makeHeader(name, caption);
    addWidget(header, height);
    return header;
}

void TEditorFrameBase::addWidget(QWidget* widget, int height)
{
    // Each row gets its height from its caller; the stretch that addOkButton adds takes the
    // frame's leftover height.
    widget->setFixedHeight(height);
    column_->addWidget(widget);
}

QGroupBox* TEditorFrameBase::addRadioPair(const char* panel, const QString& caption,
                                          const char* first, const QString& firstCaption,
                                          const char* second, const QString& secondCaption,
                                          QRadioButton** a, QRadioButton** b)
{
    auto* group = named(new QGroupBox(caption, this), panel, ControlKind::Panel);
    group->setFont(comicFont());
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(16, 2, 4, 2);
    *a = named(new QRadioButton(firstCaption, group), first, ControlKind::RadioButton);
    *b = named(new QRadioButton(secondCaption, group), second, ControlKind::RadioButton);
    row->addWidget(*a);
    row->addWidget(*b);
    addWidget(group, 40);
    return group;
}

void TEditorFrameBase::addColourRows()
{
    const char* panels[2] = {"pnl4", "pnl5"};
    const char* radios[4] = {"rbGMini", "rbWMini", "rbGText", "rbWText"};
    QRadioButton** targets[4] = {&rbGMini, &rbWMini, &rbGText, &rbWText};
    // Row 0 is the mini-cross row (pnl4) and row 1 the text row (pnl5); each offers green and
    // white.
    for (int row = 0; row < 2; ++row) {
        auto* panel = named(new QFrame(this), panels[row], ControlKind::None);
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(16, 0, 16, 0);
        for (int k = 0; k < 2; ++k) {
            // tag = row*2 + k numbers the choices 0 green mini, 1 white mini, 2 green text and 3
            // white text, the same numbering checkByTag uses. The tool sits at RzToolButton[tag +
            // 1], so index 0 stays empty.
            const int tag = row * 2 + k;
            // The two radios of a row share that row's panel, so they exclude each other while the
            // two rows stay independent.
            auto* radio = named(new QRadioButton(panel), radios[tag], ControlKind::RadioButton);
            const QByteArray toolName = "RzToolButton" + QByteArray::number(tag + 1);
            auto* tool =
                named(new QToolButton(panel), toolName.constData(), ControlKind::ToolButton);
            // Text pictures go in the text row, and green goes in the first column.
            tool->setIcon(colourPicture(row == 1, k == 0 ? EntryColorGreen : EntryColorWhite));
            tool->setIconSize(QSize(32, 20));
            tool->setAutoRaise(true);
            tool->setProperty("Tag", tag);
            line->addWidget(radio);
            line->addWidget(tool);
            line->addStretch(1);
            *targets[tag] = radio;
            RzToolButton[tag + 1] = tool;
            connect(tool, &QToolButton::clicked, this, [this, tool] { btnTabStyleClick(tool); });
            // Only the newly checked radio runs the handler; the one it unchecks emits
            // toggled(false), which is ignored.
            connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
                if (on)
                    btnTabStyleClick(radio);
            });
        }
        addWidget(panel, 28);
    }
    // These are the defaults before any entry is shown. During construction Editting is false, so
    // btnTabStyleClick returns and no entry changes.
    rbGMini->setChecked(true);
    rbGText->setChecked(true);
}

void TEditorFrameBase::addCrossOption()
{
    addRadioPair("pnlCross", QStringLiteral(" CROSS OPTION"), "rb1", QStringLiteral("YES"), "rb2",
                 QStringLiteral("NO"), &rb1, &rb2);
    // YES stays checked until ShowVCl sets the pair from an entry.
    rb1->setChecked(true);
    connect(rb1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rb1Click();
    });
    connect(rb2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rb2Click();
    });
}

void TEditorFrameBase::addReversed()
{
    addRadioPair("pnlReversed", QStringLiteral(" REVERSED"), "rb3", QStringLiteral("YES"), "rb4",
                 QStringLiteral("NO"), &rb3, &rb4);
    // NO stays checked until ShowVCl sets the pair from an entry.
    rb4->setChecked(true);
    connect(rb3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rb3Click();
    });
    connect(rb4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rb4Click();
    });
}

QSlider* TEditorFrameBase::makeBar(QWidget* parent, const char* name, QLabel* header)
{
    QWidget* host = parent ? parent : this;
    auto* box = new QWidget(host);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // The header from makeHeader has not been placed until now; here it moves into the block above
    // the bar at a fixed 20 high.
    header->setParent(box);
    header->setFixedHeight(20);
    v->addWidget(header);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 6, 0);
    auto* minus = new QLabel(QStringLiteral("-"), box);
    auto* plus = new QLabel(QStringLiteral("+"), box);
    QSlider* bar = levelBar(box, name);
    row->addWidget(minus);
    row->addWidget(bar, 1);
    row->addWidget(plus);
    v->addLayout(row);
    // With a parent, the block is appended to that parent's layout, which is created here as a
    // zero-margin vertical layout if it is missing; without one, the block goes into the frame's
    // column at 58 high.
    if (parent) {
        if (!parent->layout()) {
            auto* l = new QVBoxLayout(parent);
            l->setContentsMargins(0, 0, 0, 0);
        }
        parent->layout()->addWidget(box);
    } else {
        addWidget(box, 58);
    }
    return bar;
}

void TEditorFrameBase::addSpeedBar(QWidget* parent)
{
    pnlSpeed = makeHeader("pnlSpeed", QStringLiteral("SPEED"));
    trckbrSpeed = makeBar(parent, "trckbrSpeed", pnlSpeed);
    connect(trckbrSpeed, &QSlider::valueChanged, this, &TEditorFrameBase::trckbrSpeedChange);
}

void TEditorFrameBase::addDelayBar(QWidget* parent)
{
    pnlDlay = makeHeader("pnlDlay", QStringLiteral("DISPLAY TIME"));
    trckbrDelay = makeBar(parent, "trckbrDelay", pnlDlay);
    connect(trckbrDelay, &QSlider::valueChanged, this, &TEditorFrameBase::trckbrDelayChange);
}

void TEditorFrameBase::addOkButton()
{
    column_->addStretch(1);
    btnOK = named(new QPushButton(QStringLiteral("ADD FUNCTION TO MY PROGRAM"), this), "btnOK",
                  ControlKind::Button);
    btnOK->setFont(comicFont());
    btnOK->setStyleSheet(areaButtonStyle());
    addWidget(btnOK, 40);
    connect(btnOK, &QPushButton::clicked, this, &TEditorFrameBase::btnOKClick);
}

// --- language -----------------------------------------------------------------------------

void TEditorFrameBase::showEvent(QShowEvent* event)
{
    TEditorFrame::showEvent(event);
    // The language is applied again on every show, so a language changed while the frame was
    // hidden takes effect.
    SetFrameLanguage(CrossConfig().LanguageValue);
    loadChoices();
}

void TEditorFrameBase::SetFrameLanguage(const QString& LanguageName)
{
    IniFile file;
    file.load(languageFile(LanguageName)); // a missing file reads as one without keys
    applyTexts(file);
}

void TEditorFrameBase::applyTexts(const IniFile& file)
{
    setWhiteBackground(this);
    const QString name = objectName();
    // Every read passes the current text as its default, so a key missing from the file leaves
    // that text as it is.
    setWindowTitle(file.readString(kVcl, name + QStringLiteral(".Caption"), windowTitle()));
    // Only named children with a known control kind are walked. The key is the frame name, a dot
    // and the child name, e.g. "frmTime.btnOK.Caption" and "frmTime.btnOK.Hint".
    for (QObject* o : findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || controlKind(o) == ControlKind::None)
            continue;
        forEachFrameText(name + QLatin1Char('.') + o->objectName(), o, true,
                         [&](const QString& key, const QString& current, const auto& set) {
                             set(file.readString(kVcl, key, current));
                         });
    }
    const QString message = QStringLiteral("Message");
    // The shared and frame-specific [Message] texts are written to MessageTexts with the current
    // text as the fallback; AskTimeClose comes from its own [NewMessage] section.
    for (const QString& key : frameMessageKeys() + ownMessageKeys())
        MessageTexts::set(key, file.readString(message, key, MessageTexts::text(key)));
    MessageTexts::set(MessageTexts::NewMessageAskTimeClose,
                      file.readString(QStringLiteral("NewMessage"), QStringLiteral("AskTimeClose"),
                                      MessageTexts::text(MessageTexts::NewMessageAskTimeClose)));
}

QStringList TEditorFrameBase::languageKeys() const
{
    const QString name = objectName();
    // This is the same walk without lists, so list items and list captions are not among the keys;
    // the frame's own caption comes first.
    QStringList keys{name + QStringLiteral(".Caption")};
    for (QObject* o : findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || controlKind(o) == ControlKind::None)
            continue;
        forEachFrameText(name + QLatin1Char('.') + o->objectName(), o, false,
                         [&](const QString& key, const QString&, const auto&) { keys << key; });
    }
    return keys;
}
