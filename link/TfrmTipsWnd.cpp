/*
 * A floating progress window that a send sequence drives through the SendProgressView calls.
 * showSending resets the status line to green and disables OK, setProgress moves the bar,
 * showAnswerError turns the line red and reveals the advice panel, and WM_SENDDONE re-enables OK
 * and emits sendDone. Each show the program requests recentres the window, hides the advice, picks
 * the advice panel for the configured language and fills the support-address links. While the
 * DeviceLink reports a running sequence, closing is refused. Before it shows or updates, the
 * window attaches itself to the active modal window so that window does not block it.
 */
#include "link/TfrmTipsWnd.h"
#include "core/ContactInfo.h"
#include "core/MessageTexts.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceLink.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {
const QColor SendingColour(0x00, 0x80, 0x00);
const QColor FailureColour(0xFF, 0x00, 0x00);

// Advice in the four languages the window knows by itself.
const char* const AdviceFr = "Vérifiez que la croix est sous tension (allumée)\n"
                             "Orientez l'antenne en direction de la croix et réessayez\n"
                             "Si le problème persiste, l'émetteur est peut-être défectueux, "
                             "écrivez-nous : ";
const char* const AdviceEn =
    "Check that the cross is energized (on)\n"
    "Move the antenna in the direction of the cross and try again\n"
    "If the problem persists, the transmitter may be defective, we write: ";
const char* const AdviceNl =
    "Controleer of het kruis onder spanning staat (aan)\n"
    "Richt de antenne op het kruis en probeer het opnieuw\n"
    "Als het probleem aanhoudt, is de zender misschien defect, schrijf ons: ";
const char* const AdviceIt = "Verificate che la croce sia alimentata (accesa)\n"
                             "Orientate l'antenna verso la croce e riprovate\n"
                             "Se il problema persiste, il trasmettitore potrebbe essere difettoso, "
                             "scriveteci: ";
} // namespace

QString TfrmTipsWnd::supportMailAddress()
{
    return ContactInfo::supportMail;
}

// It has no parent, stays on top and keeps a fixed size; the title bar offers minimise and close,
// and closeEvent decides whether close has any effect.
TfrmTipsWnd::TfrmTipsWnd(const DeviceLink* link, QWidget* centreOn)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      link_(link), centreOn_(centreOn)
{
    setObjectName(QStringLiteral("frmTipsWnd"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Label1 = new QLabel(QStringLiteral("Sending..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    setControlKind(Label1, ControlKind::Label);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(56, 10, 506, 18);
    // The status line starts green, as for a send in progress.
    setStatusColour(SendingColour);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(56, 34, 506, 17);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 58, 601, 106);
    setWhiteBackground(Panel1);
    // The advice stays hidden until showAnswerError; every program-requested show hides it again.
    Panel1->hide();

    pnl1 = makeLanguagePanel(QStringLiteral("pnl1"), QString::fromUtf8(AdviceFr), lbl4,
                             QStringLiteral("lbl4"));
    pnl2 = makeLanguagePanel(QStringLiteral("pnl2"), QString::fromUtf8(AdviceEn), lbl2,
                             QStringLiteral("lbl2"));
    pnl3 = makeLanguagePanel(QStringLiteral("pnl3"), QString::fromUtf8(AdviceNl), lbl1,
                             QStringLiteral("lbl1"));
    pnl4 = makeLanguagePanel(QStringLiteral("pnl4"), QString::fromUtf8(AdviceIt), lbl3,
                             QStringLiteral("lbl3"));
    // The English panel stays visible as the default. When the configured language matches none of
    // the four, showEvent leaves whichever panel was last visible.
    pnl1->hide();
    pnl3->hide();
    pnl4->hide();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    setControlKind(Button1, ControlKind::Button);
    Button1->setGeometry(271, 171, 75, 25);
    // OK goes through close(), so the refusal in closeEvent during a sequence applies to the
    // button as well.
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

// Every panel covers all of Panel1 at the same position, so they stack and only the visible one is
// seen. The link label is returned through the reference into the caller's member, and the advice
// label is named after the panel's last character, e.g. "pnl3" gives "lblAdvice3".
QFrame* TfrmTipsWnd::makeLanguagePanel(const QString& name, const QString& text, QLabel*& link,
                                       const QString& linkName)
{
    auto* panel = new QFrame(Panel1);
    panel->setObjectName(name);
    panel->setGeometry(0, 0, 601, 106);
    auto* advice = new QLabel(text, panel);
    advice->setObjectName(QStringLiteral("lblAdvice") + name.right(1));
    advice->setGeometry(12, 8, 580, 60);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link = new QLabel(panel);
    link->setObjectName(linkName);
    link->setGeometry(12, 72, 580, 18);
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return panel;
}

void TfrmTipsWnd::setStatusColour(const QColor& colour)
{
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, colour);
    Label1->setPalette(pal);
}

// A sequence may run from a modal window (enrolment, brightness, upgrade …). Unless the progress
// window belongs to that window it is blocked by it: its OK could not be clicked while it stays
// on top of the window that sent. As a transient child of the active modal window it is not.
void TfrmTipsWnd::followActiveModal()
{
    QWidget* owner = QApplication::activeModalWidget();
    // A window cannot be its own transient parent, so when it is itself the active modal widget,
    // or there is none, the window to centre on is used instead.
    if (!owner || owner == this)
        owner = centreOn_;
    // With no owner, or an owner that has no native window yet, nothing is attached.
    if (!owner || !owner->windowHandle())
        return;
    // create() gives this widget its native window so that a transient parent can be set before
    // the first show.
    if (!windowHandle())
        create();
    if (windowHandle()->transientParent() != owner->windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
}

void TfrmTipsWnd::showSending()
{
    followActiveModal();
    // Attaching before show() makes the window appear already owned by the modal window that sent.
    show();
    Label1->setText(MessageTexts::text(QStringLiteral("Sending")));
    setStatusColour(SendingColour);
    // OK stays disabled until WM_SENDDONE enables it again.
    Button1->setEnabled(false);
}

void TfrmTipsWnd::setProgress(int percent)
{
    followActiveModal();
    ProgressBar1->setValue(percent);
}

void TfrmTipsWnd::showAnswerError()
{
    Label1->setText(MessageTexts::text(QStringLiteral("AnswerError")));
    Panel1->show();
    setStatusColour(FailureColour);
}

bool TfrmTipsWnd::sequenceRunning() const
{
    // Without a link, no sequence ever counts as running, so OK and closing are always allowed.
    return link_ && link_->sequenceRunning();
}

void TfrmTipsWnd::WM_SENDDONE()
{
    // The link has ended the sequence (SendBusy is clear); the result stays in view.
    followActiveModal();
    Button1->setEnabled(true);
    emit sendDone();
}

void TfrmTipsWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) // restored from the task bar
        return;
    centreWindow(this, centreOn_);
    // A sequence already running when the window appears disables OK and restarts the bar from
    // zero; otherwise both keep their last state.
    if (sequenceRunning()) {
        Button1->setEnabled(false);
        ProgressBar1->setValue(0);
    }
    Panel1->hide();
    // The language value names a folder, and folder names are matched without regard to case.
    const QString lang = CrossConfig().LanguageValue.toUpper();
    const QList<QPair<QString, QFrame*>> panels = {{QStringLiteral("FRANCAIS"), pnl1},
                                                   {QStringLiteral("ENGLISH"), pnl2},
                                                   {QStringLiteral("NEDERLANDS"), pnl3},
                                                   {QStringLiteral("ITALIANO"), pnl4}};
    // The language is matched in upper case. For example, "english" becomes "ENGLISH" and shows
    // only pnl2, while "DEUTSCH" matches nothing and leaves the panels untouched.
    const bool known =
        std::any_of(panels.begin(), panels.end(), [&](const auto& p) { return p.first == lang; });
    if (known)
        for (const auto& p : panels)
            p.second->setVisible(p.first == lang);
    const QString mail = supportMailAddress();
    // The escaped address is both the mailto target and the visible text. All four link labels get
    // the same text whichever panel is visible.
    const QString html = QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail.toHtmlEscaped());
    for (QLabel* l : {lbl1, lbl2, lbl3, lbl4})
        l->setText(html);
}

void TfrmTipsWnd::closeEvent(QCloseEvent* event)
{
    if (sequenceRunning()) {
        // Ignoring the event keeps the window open until the link reports the sequence over.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
