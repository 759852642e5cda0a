/*
 * Builds the fixed-size main window from three side-by-side areas plus the Tools and Language
 * menus. Area A holds the start buttons and the simulated cross, area B the function buttons and
 * the host for the editor frame, and area C the program list. ProgramList list_ is the model:
 * chklst1 is rebuilt from it by refreshListView while syncingList_ is set, and user moves in the
 * view are copied back. At most one editor frame, FCurrentfrm, lives in pnl2 at a time. Work
 * outside this window is reached through std::function hooks filled in from outside, and each hook
 * is tested before it is called. The first non-spontaneous show runs the start-up steps: language,
 * Register folder, registration check and animation catalogue.
 */
#include "app/TMainFrm.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/AppPaths.h"
#include "core/BuiltInLanguage.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "editors/EditorRules.h"
#include "ui/ApplyLanguage.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {
// Each area spans the full height of 511 pixels and is placed by its x offset: A at 0 with width
// 218, B at 218 with width 269, and C at 487 with width 218, making 705 in all.
QFrame* areaPanel(QWidget* parent, const char* name, int x, int width)
{
    auto* area = new QFrame(parent);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(x, 0, width, 511);
    setWhiteBackground(area);
    return area;
}

QLabel* headerPanel(QWidget* parent, const char* name, const QString& caption, int width)
{
    auto* header = named(new QLabel(caption, parent), name, ControlKind::Panel);
    header->setGeometry(0, 0, width, 27);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(comicFont());
    header->setStyleSheet(headerPanelStyle());
    return header;
}

QPushButton* areaButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        ControlKind kind)
{
    auto* b = named(new QPushButton(caption, parent), name, kind);
    b->setGeometry(geometry);
    b->setFont(comicFont());
    b->setStyleSheet(areaButtonStyle());
    return b;
}
} // namespace

TMainFrm::TMainFrm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont base(QStringLiteral("Tahoma"));
    base.setPixelSize(11);
    setFont(base);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(client);
    setCentralWidget(client);

    buildAreaA(client);
    buildAreaB(client);
    buildAreaC(client);
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 fires once, 200 ms after FormShow starts it, because its handler stops it; it then
    // checks the registration.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TMainFrm::Timer1Timer);
    AnimTimer = new QTimer(this);
    AnimTimer->setObjectName(QStringLiteral("AnimTimer"));

    // Both are hooks with defaults, so actFAQ and btnlist6Click call them rather than the desktop
    // service or SendProgram directly, and each can be replaced.
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    sendProgram = [this] { SendProgram(); };

    // The fixed size adds the menu bar's height to the client height, which is why this line
    // follows buildMenus.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    centreWindow(this);
    setupDeviceLink();
    setupProgramFiles();
    FormCreate();
}

TMainFrm::~TMainFrm()
{
    FormDestroy();
}

void TMainFrm::buildAreaA(QWidget* client)
{
    Area_A = areaPanel(client, "Area_A", 0, 218);
    btn1 = areaButton(Area_A, "btn1", QStringLiteral("CREATE A NEW PROGRAM"), {2, 2, 214, 48},
                      ControlKind::Button);
    btn2 = areaButton(Area_A, "btn2", QStringLiteral("OPEN AN EXISTING PROGRAM"), {2, 52, 214, 48},
                      ControlKind::Button);
    btn3 = areaButton(Area_A, "btn3", QStringLiteral("actFAQ"), {2, 102, 214, 48},
                      ControlKind::Button);
    // The FAQ button is hidden but still wired to actFAQ, like the hidden FAQ menu item.
    btn3->setVisible(false);
    connect(btn3, &QPushButton::clicked, this, &TMainFrm::actFAQ);
    connect(btn1, &QPushButton::clicked, this, &TMainFrm::btn1Click);

    // The cross sits at (61, 181), 96 x 96; four panels in the area's colour hide the corner
    // blocks of that square so that only the cross shape shows.
    crsld1 = new TCrossLed(Area_A);
    crsld1->setObjectName(QStringLiteral("crsld1"));
    crsld1->move(61, 181);
    ApplyCrossDesignValues(*crsld1); // 96 x 96, empty cross with its mini cross
    connect(crsld1, &TCrossLed::OnReceiveState, this, &TMainFrm::crsld1ReceiveState);
    // Animation entries show their clip here instead; hidden until one does.
    imgGif = new TFLCrossImage(Area_A);
    imgGif->setObjectName(QStringLiteral("imgGif"));
    imgGif->setGeometry(61, 181, 96, 96);
    imgGif->hide();
    // The 96-pixel square is three 32-pixel blocks across. Corners at offsets 0 and 64 (61 + 64 =
    // 125, 181 + 64 = 245) cover the four corner blocks and leave the plus-shaped middle visible.
    const QPoint corners[4] = {{61, 181}, {125, 181}, {61, 245}, {125, 245}};
    for (int i = 0; i < 4; ++i) {
        auto* mask = new QFrame(Area_A);
        mask->setObjectName(QStringLiteral("pnlCorner%1").arg(i + 1));
        mask->setGeometry(corners[i].x(), corners[i].y(), 32, 32);
        mask->setAutoFillBackground(true);
        // Copying the area's palette gives the masks the area's background colour, so they blend
        // into it.
        mask->setPalette(Area_A->palette());
        cornerMasks[i] = mask;
    }

    imgLogo = new QLabel(Area_A);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(20, 392, 177, 48);
    imgLogo->setPixmap(QPixmap(AppPaths::readPath(QStringLiteral("pictures/logo.png"))));
    imgLogo->setScaledContents(true);
}

void TMainFrm::buildAreaB(QWidget* client)
{
    Area_B = areaPanel(client, "Area_B", 218, 269);
    Area_B->setEnabled(false);
    pnl13 = headerPanel(Area_B, "pnl13", QStringLiteral("SELECT A FUNCTION"), 269);

    pnl1 = named(new QFrame(Area_B), "pnl1", ControlKind::None);
    pnl1->setGeometry(0, 27, 269, 62);
    // Index 0 is left empty, so btnfunc[i] is function button number i, the number that ChgBtnColr
    // and functionButtonOf use.
    const char* names[7] = {nullptr,    "btnfunc1", "btnfunc2", "btnfunc3",
                            "btnfunc4", "btnfunc5", "btnfunc6"};
    const char* captions[7] = {nullptr, "ANIMATION", "TIME", "DATA", "TEMP.", "TEXT1", "TEXT2"};
    for (int i = 1; i <= 6; ++i) {
        // The buttons sit in two rows of three. Button 5 is row 1, column 1, at (6 + 87, 5 + 29) =
        // (93, 34), 81 x 25.
        const int row = (i - 1) / 3, col = (i - 1) % 3;
        btnfunc[i] = areaButton(pnl1, names[i], QLatin1String(captions[i]),
                                {6 + col * 87, 5 + row * 29, 81, 25}, ControlKind::Button);
        // Every function button starts disabled. btn1Click enables ANIMATION, and
        // enableFunctionButtons enables TIME to TEXT1 only when all functions are on.
        btnfunc[i]->setEnabled(false);
    }
    connect(btnfunc[1], &QPushButton::clicked, this, &TMainFrm::btnfunc1Click);
    connect(btnfunc[2], &QPushButton::clicked, this, &TMainFrm::btnfunc2Click);
    connect(btnfunc[3], &QPushButton::clicked, this, &TMainFrm::btnfunc3Click);
    connect(btnfunc[4], &QPushButton::clicked, this, &TMainFrm::btnfunc4Click);
    connect(btnfunc[5], &QPushButton::clicked, this, &TMainFrm::btnfunc5Click);

    pnl2 = named(new QFrame(Area_B), "pnl2", ControlKind::None);
    pnl2->setGeometry(2, 90, 265, 421);
    lbl4 = named(new QLabel(pnl2), "lbl4", ControlKind::None);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(27);
    lbl4->setFont(arial);
    lbl4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl4->setWordWrap(true);
    lbl4->setGeometry(0, 50, 265, 80);
    lbl4->setStyleSheet(QStringLiteral("color: #7fbf7f;")); // green, drawn disabled

    // Hidden; loadAnimationCatalogue fills it with the catalogue lines.
    ComboBox1 = named(new QComboBox(Area_B), "ComboBox1", ControlKind::None);
    ComboBox1->setVisible(false);
}

void TMainFrm::buildAreaC(QWidget* client)
{
    Area_C = areaPanel(client, "Area_C", 487, 218);
    Area_C->setEnabled(false);
    pnl3 = headerPanel(Area_C, "pnl3", QStringLiteral("MY PROGRAM"), 218);

    chklst1 = named(new QListWidget(Area_C), "chklst1", ControlKind::None);
    chklst1->setGeometry(4, 31, 176, 363);
    chklst1->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; }"));
    connect(chklst1, &QListWidget::itemClicked, this, &TMainFrm::chklst1Click);
    // The highlighted entry is the selected one however the highlight moved (keys, right
    // click, press and drag), so the list buttons act on what the user sees. A frame bound to
    // the entry it leaves closes: it would write into the newly highlighted one.
    connect(chklst1, &QListWidget::currentRowChanged, this, [this](int row) {
        // syncingList_ is set while refreshListView rebuilds the view, so rows set there are not
        // taken as user moves. The equality test skips a row the model already has selected, which
        // keeps the bound frame open.
        if (syncingList_ || row == list_.selected())
            return;
        list_.select(row);
        closeBoundFrame();
    });
    connect(chklst1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // A check mark changed by mouse or keyboard reaches the entry at once.
        if (syncingList_)
            return;
        const int row = chklst1->row(item);
        // The range test ignores any item the model does not hold; the check state is copied the
        // moment it changes.
        if (row >= 0 && row < list_.count())
            list_.setChecked(row, item->checkState() == Qt::Checked);
    });

    const char* icons[5] = {nullptr, "delete", "up", "down", "clear"};
    // Buttons btnlist1 to btnlist4 stack down the right edge 30 pixels apart: delete at y 31, up
    // at 61, down at 91 and clear at 121.
    for (int i = 1; i <= 4; ++i) {
        auto* b = named(new QToolButton(Area_C),
                        QStringLiteral("btnlist%1").arg(i).toLatin1().constData(),
                        ControlKind::ToolButton);
        b->setGeometry(186, 31 + (i - 1) * 30, 24, 24);
        b->setIcon(QIcon(AppPaths::readPath(
            QStringLiteral("pictures/list_%1.png").arg(QLatin1String(icons[i])))));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        // The list buttons start disabled; enableProgramArea turns them on together with the area.
        b->setEnabled(false);
        btnlist[i] = b;
    }
    connect(btnlist[1], &QToolButton::clicked, this, &TMainFrm::btnlist1Click);
    connect(btnlist[2], &QToolButton::clicked, this, &TMainFrm::btnlist2Click);
    connect(btnlist[3], &QToolButton::clicked, this, &TMainFrm::btnlist3Click);
    connect(btnlist[4], &QToolButton::clicked, this, &TMainFrm::btnlist4Click);

    btnlist5 = areaButton(Area_C, "btnlist5", QStringLiteral("PREVIEW MY PROGRAM"),
                          {4, 405, 210, 48}, ControlKind::Button);
    btnlist6 = areaButton(Area_C, "btnlist6", QStringLiteral("COMPLETE MY PROGRAM"),
                          {4, 458, 210, 48}, ControlKind::Button);
    btnlist5->setEnabled(false);
    btnlist6->setEnabled(false);
    connect(btnlist5, &QPushButton::clicked, this, &TMainFrm::btnlist5Click);
    connect(btnlist6, &QPushButton::clicked, this, &TMainFrm::btnlist6Click);
}

void TMainFrm::buildMenus()
{
    Tools1 = named(menuBar()->addMenu(QStringLiteral("Tools")), "Tools1", ControlKind::MenuItem);
    struct Item
    {
        QAction** slot;
        const char* name;
        const char* caption;
        bool visible;
    };
    // The captions are defaults that a language file can replace by the action's name. Items
    // marked false start hidden and follow setAllFunctions.
    const Item items[] = {
        {&actRegisteration1, "actRegisteration1", "actRegisteration", true},
        {&actBrightness1, "actBrightness1", "actBrightness", true},
        {&actContour1, "actContour1", "actContour", false},
        {&actworkingHour1, "actworkingHour1", "actworkingHour", false},
        {&actSetTime1, "actSetTime1", "actSetTime", false},
        {&actPort1, "actPort1", "actPort", false},
        {&actFAQ1, "actFAQ1", "actFAQ", false},
        {&actUpgrade1, "actUpgrade1", "UPGRADE", true},
        {&actContact1, "actContact1", "actContact", true},
        {&actGifExport1, "actGifExport1", "Save the preview as a GIF…", true},
        {&actExit1, "actExit1", "actExit", true},
    };
    for (const Item& it : items) {
        QAction* a =
            named(Tools1->addAction(QString::fromUtf8(it.caption)), it.name, ControlKind::MenuItem);
        a->setVisible(it.visible);
        *it.slot = a;
    }
    // The menu item opens the modal registration window, unlike Timer1Timer, which uses the
    // modeless one.
    connect(actRegisteration1, &QAction::triggered, this, [this] {
        if (showRegisterWnd)
            showRegisterWnd();
    });
    connect(actFAQ1, &QAction::triggered, this, &TMainFrm::actFAQ);
    connect(actContact1, &QAction::triggered, this, &TMainFrm::actContact);
    connect(actExit1, &QAction::triggered, this, &TMainFrm::actExit);
    // Tools items whose windows are wired in from outside.
    const auto toHook = [this](QAction* action, const std::function<void()>* hook) {
        connect(action, &QAction::triggered, this, [hook] {
            if (*hook)
                (*hook)();
        });
    };
    toHook(actBrightness1, &showBrightnessWnd);
    toHook(actContour1, &showContourWnd);
    toHook(actworkingHour1, &showWorkingHourWnd);
    toHook(actPort1, &showCorrectionTempWnd);
    toHook(actUpgrade1, &showUpgradeWnd);
    // Disabled while the list is empty; refreshListView keeps it in step, and the handler checks
    // the list again before opening the window.
    actGifExport1->setEnabled(false);
    connect(actGifExport1, &QAction::triggered, this, [this] {
        if (!list_.isEmpty() && showGifExportWnd)
            showGifExportWnd();
    });

    Language1 =
        named(menuBar()->addAction(QStringLiteral("Language")), "Language1", ControlKind::MenuItem);
    connect(Language1, &QAction::triggered, this, [this] {
        if (showLanguageWnd)
            showLanguageWnd();
    });
}

void TMainFrm::FormCreate()
{
    FCurrentfrmClassName.clear();
    FCurrentfrm = nullptr;
    // The send-completion flag is a process global, so each new main window resets it.
    CompletingProgram = false;
}

void TMainFrm::FormDestroy()
{
    FCurrentfrmClassName.clear();
    FCurrentfrm = nullptr;
    // The animation tables are globals filled when the catalogue loads, so they are emptied along
    // with the window.
    AnimationNumbers.clear();
    AnimationParams.clear();
}

void TMainFrm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends show events again when the window is restored; the start-up steps run once.
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        FormShow();
    }
}

void TMainFrm::FormShow()
{
    // Cleared on the first show; the upgrade window's restart hook sets it before closing the main
    // window.
    RestartProgram = false;
    lbl4->setText(CrossConfig().SysCaption);
    SetLanguage(CrossConfig().LanguageValue);

    // In an installed copy the user's own folder; it is made here, with its parents.
    const QString registerDir = AppPaths::userPath(QStringLiteral("Register"));
    // Both tests must pass. On failure the error is shown and Timer1 and the catalogue are not
    // started for this run, since FormShow runs only once.
    if (!QDir().mkpath(registerDir) || !QFileInfo(registerDir).isDir()) {
        prompter().message(QStringLiteral("Cannot Create ") + QDir::toNativeSeparators(registerDir),
                           {}, PromptIcon::Error);
        return;
    }
    Timer1->start();
    loadAnimationCatalogue();
}

void TMainFrm::loadAnimationCatalogue()
{
    const AnimationCatalogue::Catalogue c =
        AnimationCatalogue::loadTables(CrossConfig().LanguageValue);
    ComboBox1->clear();
    ComboBox1->addItems(c.lines);
    AnimationCatalogue::reportOnce(c);
}

void TMainFrm::SetLanguage(const QString& LanguageName)
{
    // With the hook set, the language is applied to every window that receives it; without a hook
    // it reaches this window only.
    if (setLanguageHook)
        setLanguageHook(LanguageName);
    else
        ApplyLanguage(LanguageName, this);
}

void TMainFrm::Timer1Timer()
{
    Timer1->stop();
    // A master cross value shorter than 10 characters counts as unregistered. The signal is
    // emitted and, if the hook is set, the registration window opens modeless.
    if (CrossConfig().MasterCrossValue.size() < 10) {
        emit registerWindowRequested();
        if (showRegisterWndModeless)
            showRegisterWndModeless();
    }
}

void TMainFrm::setAllFunctions(bool on)
{
    allFunctions_ = on;
    // Only these five Tools items follow the switch. Registration, brightness, upgrade, contact,
    // GIF export and exit keep their visibility.
    for (QAction* a : {actContour1, actworkingHour1, actSetTime1, actPort1, actFAQ1})
        a->setVisible(on);
    // The function buttons TIME, DATA, TEMP. and TEXT1 follow at the next CREATE A NEW
    // PROGRAM or OPEN AN EXISTING PROGRAM.
}

void TMainFrm::enableFunctionButtons()
{
    if (!allFunctions_)
        return;
    // Buttons 2 to 5 are TIME, DATA, TEMP. and TEXT1; ANIMATION is enabled by btn1Click itself.
    for (int i = 2; i <= 5; ++i)
        btnfunc[i]->setEnabled(true);
}

void TMainFrm::actFAQ()
{
    // An empty document name for the language means there is no FAQ. A file that is missing on
    // disk is skipped without a message.
    const QString doc = faqDocument(CrossConfig().LanguageValue);
    if (doc.isEmpty())
        return;
    const QString file = AppPaths::readPath(doc);
    if (QFileInfo::exists(file) && openUrl)
        openUrl(QUrl::fromLocalFile(file));
}

void TMainFrm::actExit()
{
    close();
}

void TMainFrm::actContact()
{
    if (showAboutWnd)
        showAboutWnd();
}

// --- the program list -------------------------------------------------------------------

void TMainFrm::enableProgramArea()
{
    // Returns at once when the area is already on, so the buttons are enabled on the transition
    // from disabled. ClearProgramList disables the panel, which lets the next call run in full.
    if (Area_C->isEnabled())
        return;
    Area_C->setEnabled(true);
    for (int i = 1; i <= 4; ++i)
        btnlist[i]->setEnabled(true);
    btnlist5->setEnabled(true);
    btnlist6->setEnabled(true);
}

void TMainFrm::refreshListView()
{
    syncingList_ = true;
    chklst1->clear();
    for (int i = 0; i < list_.count(); ++i) {
        auto* item = new QListWidgetItem(list_.caption(i), chklst1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(list_.checked(i) ? Qt::Checked : Qt::Unchecked);
    }
    // The current row is set while syncingList_ is still true, so the currentRowChanged handler
    // neither reselects nor closes the bound frame.
    chklst1->setCurrentRow(list_.selected());
    syncingList_ = false;
    // Rebuilding the view is also when the GIF export item follows the list, so every list change
    // that refreshes keeps it in step.
    actGifExport1->setEnabled(!list_.isEmpty());
}

bool TMainFrm::AddToList(const TDataClass& MyProgram)
{
    // At MaxEntries the entry is refused with false and nothing changes, the bound frame included.
    if (list_.count() >= ProgramList::MaxEntries)
        return false;
    // The new entry becomes the selected one: a frame bound to another must let go of it.
    closeBoundFrame();
    list_.AddToList(MyProgram);
    refreshListView();
    enableProgramArea();
    return true;
}

void TMainFrm::OpenData_AddToList(PCrossProgramData MyDataInit)
{
    if (!MyDataInit)
        return;
    list_.OpenData_AddToList(*MyDataInit);
    refreshListView();
    enableProgramArea();
}

void TMainFrm::FreshList(const TDataClass& MyProgram)
{
    // Only the model is updated; the view keeps its captions until the next refreshListView.
    list_.FreshList(MyProgram);
}

void TMainFrm::ClearProgramList()
{
    // The bound frame closes first, while the entry it edits still exists.
    closeBoundFrame();
    list_.ClearProgramList();
    programFile_.clear();
    refreshListView();
    Area_C->setEnabled(false);
}

void TMainFrm::ChgBtnColr(int flag)
{
    // The button numbered flag is drawn green and marked current, and the others turn black; flag
    // 0 matches no button, so all become black.
    for (int i = 1; i <= 6; ++i) {
        btnfunc[i]->setStyleSheet(
            areaButtonStyle(i == flag ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black)));
        btnfunc[i]->setProperty("current", i == flag);
    }
}

void TMainFrm::ShowEditorFrame(TEditorFrame* frame, const QString& className)
{
    // The old frame is deleted only after AnimTimer has stopped, and the class name is cleared
    // even when no new frame follows.
    if (FCurrentfrm) {
        AnimTimer->stop();
        delete FCurrentfrm;
        FCurrentfrm = nullptr;
    }
    FCurrentfrmClassName.clear();
    if (!frame)
        return;
    frame->setParent(pnl2);
    // The frame is centred in pnl2, which is 265 x 421: a 200 x 300 frame lands at (32, 60).
    frame->move((pnl2->width() - frame->width()) / 2, (pnl2->height() - frame->height()) / 2);
    frame->show();
    FCurrentfrm = frame;
    FCurrentfrmClassName = className;
}

void TMainFrm::InitProgram(const TDataClass& entry)
{
    if (FCurrentfrm)
        FCurrentfrm->init(entry);
}

void TMainFrm::chklst1Click()
{
    const int row = chklst1->currentRow();
    if (row < 0 || row >= list_.count())
        return;
    list_.select(row);
    // A click also copies the item's check mark into the model, in case the click toggled it.
    list_.setChecked(row, chklst1->item(row)->checkState() == Qt::Checked);
    const TCrossProgramData& r = list_.record(row);
    // functionButtonOf gives 0 for a kind that has no editor button.
    const int button = functionButtonOf(r.ProgramStyle);
    if (button == 0) {
        // The second text, none, or a kind from a file made elsewhere: no editor, and the frame
        // bound to the entry selected before must not write into this one.
        closeBoundFrame();
        ChgBtnColr(0);
        return;
    }
    if (!createEditorFrame)
        return;
    ChgBtnColr(button);
    TEditorFrame* frame = createEditorFrame(r.ProgramStyle);
    if (!frame)
        return;
    // The class name comes from Qt's meta-object, so it names the most derived class that declares
    // Q_OBJECT.
    ShowEditorFrame(frame, QString::fromLatin1(frame->metaObject()->className()));
    InitProgram(TDataClass(r));
    // These flags mark the frame as bound to an existing entry, which closeBoundFrame tests. Its
    // OK button starts disabled.
    frame->Editting = true;
    frame->ReEditting = true;
    if (QPushButton* ok = frame->okButton())
        ok->setEnabled(false);
    // For an animation entry, focus returns to the list, so the arrow keys keep moving through the
    // entries.
    if (r.ProgramStyle == TAnimation)
        chklst1->setFocus();
}

// The editor frame bound to an entry that is deleted, cleared away or no longer selected must
// not write into another one.
void TMainFrm::closeBoundFrame()
{
    // Only a frame editing an existing entry closes; a frame building a new entry stays open.
    if (FCurrentfrm && FCurrentfrm->ReEditting)
        ShowEditorFrame(nullptr, {});
}

void TMainFrm::btnlist1Click()
{
    if (list_.isEmpty())
        return;
    // The frame is closed and the view rebuilt only when deleteSelected reports that an entry was
    // removed.
    if (list_.deleteSelected()) {
        closeBoundFrame();
        refreshListView();
    }
}

void TMainFrm::btnlist2Click()
{
    if (!list_.isEmpty() && list_.moveUp())
        refreshListView();
}

void TMainFrm::btnlist3Click()
{
    if (!list_.isEmpty() && list_.moveDown())
        refreshListView();
}

void TMainFrm::btnlist4Click()
{
    if (list_.isEmpty())
        return;
    // The question defaults to No, so clearing every entry needs an explicit Yes.
    if (prompter().question(MessageTexts::text(QStringLiteral("DeleteALL")),
                            MessageTexts::text(QStringLiteral("SystemMSG")), false))
        ClearProgramList();
}

void TMainFrm::btnlist5Click()
{
    if (list_.isEmpty())
        return;
    crsld1->hide(); // not stopped: the editor's entry goes on under the preview
    // Nobody sees the editor's clip under the preview: hidden, it pauses (the editor plays it
    // again when the preview closes).
    imgGif->hide();
    if (showPreviewWnd)
        showPreviewWnd();
}

void TMainFrm::previewClosed()
{
    crsld1->show();
    if (list_.isEmpty())
        return;
    // After the preview closes, the first entry is selected and opened in its editor through the
    // same handler as a user click.
    list_.select(0);
    chklst1->setCurrentRow(0);
    chklst1Click();
}

void TMainFrm::btnlist6Click()
{
    // Nothing happens with an empty list or while a send is running.
    if (list_.isEmpty() || SendRunning())
        return;
    // The flag stays true through the brightness window and both questions. Every path after this
    // line resets it at the end.
    CompletingProgram = true;
    // Until the brightness window exists there is nothing to confirm there.
    const bool confirmed = showBrightnessWndToComplete ? showBrightnessWndToComplete() : true;
    if (confirmed) {
        const QString caption = MessageTexts::text(QStringLiteral("SystemMSG"));
        if (prompter().question(MessageTexts::text(QStringLiteral("Savehint")), caption, false) &&
            saveData)
            saveData(QStringLiteral("Data"));
        if (prompter().question(MessageTexts::text(QStringLiteral("Sendhint")), caption, false)) {
            // Without an open device the send is not attempted and PortOpenError is shown instead.
            if (CurrentHidDevice()) {
                if (sendProgram)
                    sendProgram();
            } else {
                prompter().message(MessageTexts::text(QStringLiteral("PortOpenError")));
            }
        }
    }
    CompletingProgram = false;
}

void TMainFrm::btn1Click()
{
    if (SendRunning())
        return;
    // A cancelled cross selection disables the program area and stops here; a confirmed one still
    // needs CrossesChosen to pass.
    if (!(selectCrosses && selectCrosses())) {
        Area_C->setEnabled(false);
        return;
    }
    if (!CrossesChosen())
        return;
    Area_B->setEnabled(true);
    btnfunc[1]->setEnabled(true);
    enableFunctionButtons();
    if (!list_.isEmpty()) {
        const QString caption = MessageTexts::text(QStringLiteral("SystemMSG"));
        // The save question defaults to Yes and the delete question to No. Declining the delete
        // keeps the old entries in the new program.
        if (prompter().question(MessageTexts::text(QStringLiteral("AskSavetext")), caption, true) &&
            saveData)
            saveData(QStringLiteral("Data"));
        if (prompter().question(MessageTexts::text(QStringLiteral("DeleteALL")), caption, false))
            ClearProgramList();
    }
    // Random animation play becomes undecided again for each new program, and then the animation
    // window opens.
    RandomAnimationState = 0;
    btnfunc1Click();
}

void TMainFrm::btnfunc1Click()
{
    if (SendRunning())
        return;
    if (showAnimationWnd)
        showAnimationWnd();
}

void TMainFrm::startNewEntry(TProgram kind)
{
    // Refused while a send is running or before the frame factory hook is set.
    if (SendRunning() || !createEditorFrame)
        return;
    TEditorFrame* frame = createEditorFrame(kind);
    if (!frame)
        return;
    ShowEditorFrame(frame, QString::fromLatin1(frame->metaObject()->className()));
    // The new entry is built from the kind and the current list, and the frame is initialised with
    // it before its button turns green.
    InitProgram(newFunctionEntry(kind, list_));
    ChgBtnColr(functionButtonOf(kind));
}

void TMainFrm::btnfunc2Click()
{
    startNewEntry(TTime);
}

void TMainFrm::btnfunc3Click()
{
    startNewEntry(TDate);
}

void TMainFrm::btnfunc4Click()
{
    startNewEntry(TTem);
}

void TMainFrm::btnfunc5Click()
{
    startNewEntry(TText1);
}

// The main window's cross simply loops the entry an editor shows.
void TMainFrm::crsld1ReceiveState(QObject*, bool) {}
