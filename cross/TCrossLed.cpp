/*
 * Puts a CrossEngine that draws into canvas_ on a Qt widget, forwards the setters to it and
 * repaints. The engine's step timer is mirrored onto FSteptime through a StepSchedule: each timer
 * change in the engine calls syncTimer, which starts or stops the QTimer only when the schedule
 * itself starts or stops. Each timeout runs every engine step owed by then and repaints once. The
 * engine's receive state is re-emitted as the OnReceiveState signal.
 */
#include "cross/TCrossLed.h"
#include "core/Clock.h"
#include <QPainter>
#include <QTimer>

TCrossLed::TCrossLed(QWidget* parent) : QWidget(parent), engine_(&canvas_)
{
    // Qt then skips clearing the background before paintEvent draws the canvas image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Whenever the canvas changes size, the widget takes the same side length, so it stays square.
    canvas_.resized = [this](int side) { resize(side, side); };
    engine_.InitDefaults(24);
    engine_.ClearDisplay();
    FSteptime = new QTimer(this);
    FSteptime->setTimerType(Qt::PreciseTimer);
    // A placeholder interval; syncTimer restarts the timer with the engine's own interval.
    FSteptime->setInterval(1000);
    connect(FSteptime, &QTimer::timeout, this, &TCrossLed::SteptimeTimer);
    engine_.onTimerChanged = [this] { syncTimer(); };
    engine_.onReceiveState = [this] { emit OnReceiveState(this, true); };
    // Run once after the handlers are in place, so a timer the engine already runs gets a QTimer.
    syncTimer();
}

TCrossLed::~TCrossLed()
{
    // A handler must not run while the widget is half destroyed.
    engine_.onReceiveState = nullptr;
    // Cleared before the stop below, so stopping causes no callback into a widget that is being
    // destroyed.
    engine_.onTimerChanged = nullptr;
    FSteptime->stop();
}

void TCrossLed::syncTimer()
{
    // A 0 ms QTimer would fire on every pass of the event loop; speed 0 must never step.
    if (!schedule_.follow(engine_.timerRunning(), engine_.timerInterval(), appClock().tickCount()))
        return;
    if (schedule_.active())
        FSteptime->start(engine_.timerInterval());
    else
        FSteptime->stop();
}

void TCrossLed::changed()
{
    update();
}

void TCrossLed::SteptimeTimer()
{
    // run may stop early when a step restarts the schedule; stepsRun_ counts the steps that
    // actually ran.
    stepsRun_ +=
        quint64(schedule_.run(appClock().tickCount(), [this] { engine_.SteptimeTimer(); }));
    // One repaint per tick, however many steps ran.
    changed();
}

void TCrossLed::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
}

void TCrossLed::setBackGroundColor(TColor c)
{
    engine_.setBackGroundColor(c);
}
void TCrossLed::setTextColor(TColor c)
{
    engine_.setTextColor(c);
}
void TCrossLed::setDotRadius(std::uint16_t r)
{
    engine_.setDotRadius(r);
}
void TCrossLed::setCircleCentreBetween(std::uint16_t p)
{
    engine_.setCircleCentreBetween(p);
}
void TCrossLed::setProgramStyle(TProgram p)
{
    engine_.setProgramStyle(p);
}
void TCrossLed::setProgramName(const QString& s)
{
    engine_.setProgramName(s);
}
void TCrossLed::setProgramFontSize(TProgramFontSizeAAA s)
{
    engine_.setProgramFontSize(s);
}
void TCrossLed::setProgramReversed(bool r)
{
    engine_.setProgramReversed(r);
}
void TCrossLed::setProramShowStyle(std::int32_t s)
{
    engine_.setProramShowStyle(s);
}
void TCrossLed::setProgramSpeed(std::uint8_t s)
{
    engine_.setProgramSpeed(s);
}
void TCrossLed::setProgramDelay(std::uint8_t d)
{
    engine_.setProgramDelay(d);
}
void TCrossLed::setProgramContent(const QString& s)
{
    engine_.setProgramContent(s);
}

// These setters repaint at once; the plain forwarders above leave the repaint to the next tick or
// another update.
void TCrossLed::setMiniCrossColor(TColor c)
{
    engine_.setMiniCrossColor(c);
    changed();
}

void TCrossLed::setMiniCrossVisible(bool v)
{
    engine_.setMiniCrossVisible(v);
    changed();
}

void TCrossLed::setCornerColor(TColor c)
{
    engine_.setCornerColor(c);
    changed();
}

void TCrossLed::setModeWidth(std::uint16_t m)
{
    engine_.setModeWidth(m);
    changed();
}

void TCrossLed::setStart(bool v)
{
    engine_.setStart(v);
    changed();
}

void TCrossLed::setStop(bool v)
{
    engine_.setStop(v);
    changed();
}

void TCrossLed::ClearDisplay()
{
    engine_.ClearDisplay();
    changed();
}

void TCrossLed::DrawMiniCross()
{
    engine_.DrawMiniCross();
    changed();
}

void ApplyCrossDesignValues(TCrossLed& cross)
{
    ApplyCrossDesignValues(cross.engine());
    // The engine-level overload changes only the engine, so the widget is repainted here.
    cross.update();
}
