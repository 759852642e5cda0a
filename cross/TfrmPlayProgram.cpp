#include "cross/TfrmPlayProgram.h"
#include "core/AnimationTables.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace {
using PreviewLayout::CornerSide;
using PreviewLayout::CrossSide;
using PreviewLayout::ImageHeight;

QFrame* cornerPanel(QWidget* parent, const char* name, int x, int y)
{
    auto* p = named(new QFrame(parent), name, ControlKind::None);
    p->setGeometry(x, y, CornerSide, CornerSide);
    setWhiteBackground(p);
    return p;
}
} // namespace

TfrmPlayProgram::TfrmPlayProgram(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Preview"));
    setFixedSize(ClientWidth, ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    QFont base(QStringLiteral("Tahoma"));
    base.setPixelSize(11);
    setFont(base);

    Image1 = named(new QLabel(this), "Image1", ControlKind::None);
    Image1->setGeometry(0, 0, ClientWidth, ImageHeight);
    Image1->setAlignment(Qt::AlignCenter); // the 708 x 561 scene, cut at top and bottom
    Image1->setPixmap(QPixmap(scenePicture()));
    Image1->installEventFilter(this);

    Bevel1 = named(new QFrame(this), "Bevel1", ControlKind::None);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setGeometry(0, ImageHeight, ClientWidth, 17);
    Bevel1->hide();

    lblHint =
        named(new QLabel(QStringLiteral("Click the picture to go back to your program"), this),
              "lblHint", ControlKind::Label);
    lblHint->setGeometry(0, ImageHeight + 50, ClientWidth, 40);
    lblHint->setAlignment(Qt::AlignCenter);
    QFont hint(QStringLiteral("DejaVu Sans"));
    hint.setPixelSize(15);
    lblHint->setFont(hint);
    lblHint->setStyleSheet(QStringLiteral("color: #6b6b6b;"));

    // The cross's square: a click there closes nothing (the panels have no handler). Where
    // neither the cross nor a clip shows, the square is dark, as an unlit sign.
    Panel1 = named(new QFrame(this), "Panel1", ControlKind::None);
    Panel1->setGeometry((ClientWidth - CrossSide) / 2, (ClientHeight - CrossSide) / 2, CrossSide,
                        CrossSide);
    Panel1->setAttribute(Qt::WA_NoMousePropagation);
    Panel1->setAutoFillBackground(true);
    QPalette dark = Panel1->palette();
    dark.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(dark);

    crsld1 = new TCrossLed(Panel1);
    crsld1->setObjectName(QStringLiteral("crsld1"));
    crsld1->move(0, 0);
    ApplyCrossDesignValues(*crsld1);
    connect(crsld1, &TCrossLed::OnReceiveState, this, &TfrmPlayProgram::crsld1ReceiveState);

    imgGif = new TFLCrossImage(Panel1);
    imgGif->setObjectName(QStringLiteral("imgGif"));
    imgGif->setGeometry(0, 0, CrossSide, CrossSide);

    Panel2 = cornerPanel(Panel1, "Panel2", 0, 0);
    Panel3 = cornerPanel(Panel1, "Panel3", 64, 0);
    Panel4 = cornerPanel(Panel1, "Panel4", 64, 64);
    Panel5 = cornerPanel(Panel1, "Panel5", 0, 64);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TfrmPlayProgram::Timer1Timer);
    // Precise: a clip's time is measured on the clock, and a tick must not come early.
    AnimTimer = new QTimer(this);
    AnimTimer->setObjectName(QStringLiteral("AnimTimer"));
    AnimTimer->setInterval(1000);
    AnimTimer->setTimerType(Qt::PreciseTimer);
    connect(AnimTimer, &QTimer::timeout, this, &TfrmPlayProgram::AnimTimerTimer);

    sequencer_.play = [this](const ProgramSequencer::Entry& e) { playEntry(e); };
    sequencer_.stopped = [this] { stopShowing(); };
    FormCreate();
}

TfrmPlayProgram::~TfrmPlayProgram()
{
    sequencer_.play = nullptr;
    sequencer_.stopped = nullptr;
}

QString TfrmPlayProgram::scenePicture()
{
    return PreviewLayout::scenePicture();
}

void TfrmPlayProgram::FormCreate()
{
    // White, and opaque: the layered style with alpha 255 changes nothing to draw.
    setWhiteBackground(this);
}

void TfrmPlayProgram::setProgramList(const ProgramList* list)
{
    sequencer_.setProgram(list ? ProgramSequencer::fromList(*list, AnimationNumbers)
                               : ProgramSequencer::Program{});
}

void TfrmPlayProgram::showCentredOn(QWidget* w)
{
    centreWindow(this, w);
    show();
    raise();
    activateWindow();
}

void TfrmPlayProgram::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window manager may send its own show event after ours; the preview starts once.
    if (!event->spontaneous() || (!sequencer_.playing() && !Timer1->isActive()))
        FormShow();
}

void TfrmPlayProgram::FormShow()
{
    imgGif->hide();
    Timer1->start();
}

void TfrmPlayProgram::Timer1Timer()
{
    Panel1->move((width() - crsld1->width()) / 2, (height() - crsld1->height()) / 2);
    Timer1->stop();
    sequencer_.start(); // ProgramIndex := 0, StartPlay(0)
}

void TfrmPlayProgram::StartPlay(int index)
{
    sequencer_.StartPlay(index);
}

void TfrmPlayProgram::playEntry(const ProgramSequencer::Entry& e)
{
    switch (e.shows) {
    case ProgramSequencer::Shows::Clip:
        crsld1->setStop(true);
        crsld1->hide();
        // No clip for a position the tables do not hold: the clip area stays empty, as for
        // a missing file.
        if (e.clipPath.isEmpty())
            imgGif->clear();
        else
            imgGif->PlayGif(e.clipPath, e.clipSpeed);
        break;
    case ProgramSequencer::Shows::Cross: {
        // The clip of an animation before would cover the cross.
        imgGif->clear();
        imgGif->hide();
        crsld1->show();
        ProgramSequencer::playOnCross(crsld1->engine(), e.cross);
        crsld1->update();
        break;
    }
    case ProgramSequencer::Shows::Nothing:
        break; // the cross or the clip goes on with what it showed
    }
    // Started with the entry: its ticks fall whole seconds after the entry's start.
    if (sequencer_.timerWanted())
        AnimTimer->start();
    else
        AnimTimer->stop();
}

void TfrmPlayProgram::stopShowing()
{
    AnimTimer->stop();
    crsld1->setStop(true);
    imgGif->clear();
}

void TfrmPlayProgram::AnimTimerTimer()
{
    sequencer_.AnimTimerTimer();
}

void TfrmPlayProgram::crsld1ReceiveState(QObject*, bool State)
{
    sequencer_.ReceiveState(State);
}

void TfrmPlayProgram::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    FormMouseUp();
}

bool TfrmPlayProgram::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1MouseUp();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A window without a frame has no close button: Escape does what a click does.
void TfrmPlayProgram::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeByUser();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmPlayProgram::FormMouseUp()
{
    closeByUser();
}

void TfrmPlayProgram::Image1MouseUp()
{
    closeByUser();
}

void TfrmPlayProgram::closeByUser()
{
    if (!isVisible())
        return;
    close();
    if (closedByClick)
        closedByClick();
}

void TfrmPlayProgram::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    FormClose();
}

// Hidden, the preview plays nothing: its cross and clip stop with the timers, so it spends
// nothing and never reads the list again until it is shown.
void TfrmPlayProgram::FormClose()
{
    Timer1->stop();
    AnimTimer->stop();
    sequencer_.stop();
    stopShowing();
}
