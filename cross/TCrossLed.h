#pragma once
// The simulated LED cross widget: a CrossEngine painting into a QImage, run by a precise step
// timer. Owners show an entry with Stop := True, the entry's properties, then Start := True.
#include "cross/CrossEngine.h"
#include "cross/CrossImageCanvas.h"
#include "cross/StepSchedule.h"
#include <QFont>
#include <QWidget>

class QTimer;

class TCrossLed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackGroundColor READ BackGroundColor WRITE setBackGroundColor)
    Q_PROPERTY(quint32 MiniCrossColor READ MiniCrossColor WRITE setMiniCrossColor)
    Q_PROPERTY(bool MiniCrossVisible READ MiniCrossVisible WRITE setMiniCrossVisible)
    Q_PROPERTY(quint32 TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(quint32 CornerColor READ CornerColor WRITE setCornerColor)
    Q_PROPERTY(quint16 ModeWidth READ ModeWidth WRITE setModeWidth)
    Q_PROPERTY(quint16 DotRadius READ DotRadius WRITE setDotRadius)
    Q_PROPERTY(quint16 CircleCentreBetween READ CircleCentreBetween WRITE setCircleCentreBetween)
    Q_PROPERTY(TProgram ProgramStyle READ ProgramStyle WRITE setProgramStyle)
    Q_PROPERTY(QString ProgramName READ ProgramName WRITE setProgramName)
    Q_PROPERTY(QFont ProgramCrossFont READ ProgramCrossFont WRITE setProgramCrossFont)
    Q_PROPERTY(TProgramFontSizeAAA ProgramFontSize READ ProgramFontSize WRITE setProgramFontSize)
    Q_PROPERTY(bool ProgramReversed READ ProgramReversed WRITE setProgramReversed)
    Q_PROPERTY(qint32 ProramShowStyle READ ProramShowStyle WRITE setProramShowStyle)
    Q_PROPERTY(quint8 ProgramSpeed READ ProgramSpeed WRITE setProgramSpeed)
    Q_PROPERTY(quint8 ProgramDelay READ ProgramDelay WRITE setProgramDelay)
    Q_PROPERTY(QString ProgramContent READ ProgramContent WRITE setProgramContent)
    Q_PROPERTY(bool Start READ Start WRITE setStart)
    Q_PROPERTY(bool Stop READ Stop WRITE setStop)

public:
    explicit TCrossLed(QWidget* parent = nullptr);
    ~TCrossLed() override;

    TColor BackGroundColor() const { return engine_.BackGroundColor(); }
    void setBackGroundColor(TColor c);
    TColor MiniCrossColor() const { return engine_.MiniCrossColor(); }
    void setMiniCrossColor(TColor c);
    bool MiniCrossVisible() const { return engine_.MiniCrossVisible(); }
    void setMiniCrossVisible(bool v);
    TColor TextColor() const { return engine_.TextColor(); }
    void setTextColor(TColor c);
    TColor CornerColor() const { return engine_.CornerColor(); }
    void setCornerColor(TColor c);
    std::uint16_t ModeWidth() const { return engine_.ModeWidth(); }
    void setModeWidth(std::uint16_t m);
    std::uint16_t DotRadius() const { return engine_.DotRadius(); }
    void setDotRadius(std::uint16_t r);
    std::uint16_t CircleCentreBetween() const { return engine_.CircleCentreBetween(); }
    void setCircleCentreBetween(std::uint16_t p);
    TProgram ProgramStyle() const { return engine_.ProgramStyle(); }
    void setProgramStyle(TProgram p);
    QString ProgramName() const { return engine_.ProgramName(); }
    void setProgramName(const QString& s);
    QFont ProgramCrossFont() const { return FProgramCrossFont; }
    void setProgramCrossFont(const QFont& f) { FProgramCrossFont = f; }
    TProgramFontSizeAAA ProgramFontSize() const { return engine_.ProgramFontSize(); }
    void setProgramFontSize(TProgramFontSizeAAA s);
    bool ProgramReversed() const { return engine_.ProgramReversed(); }
    void setProgramReversed(bool r);
    std::int32_t ProramShowStyle() const { return engine_.ProramShowStyle(); }
    void setProramShowStyle(std::int32_t s);
    std::uint8_t ProgramSpeed() const { return engine_.ProgramSpeed(); }
    void setProgramSpeed(std::uint8_t s);
    std::uint8_t ProgramDelay() const { return engine_.ProgramDelay(); }
    void setProgramDelay(std::uint8_t d);
    QString ProgramContent() const { return engine_.ProgramContent(); }
    void setProgramContent(const QString& s);
    bool Start() const { return engine_.Start(); }
    void setStart(bool v);
    bool Stop() const { return engine_.Stop(); }
    void setStop(bool v);

    void ClearDisplay();
    void DrawMiniCross();

    CrossEngine& engine() { return engine_; }
    const QImage& canvasImage() const { return canvas_.image(); }
    // The step timer FSteptime (never started with an interval of 0). A tick runs every step
    // owed since the timer started, so a late tick does not slow the effect (StepSchedule).
    QTimer* stepTimer() const { return FSteptime; }
    // Steps run since the cross was created.
    quint64 stepsRun() const { return stepsRun_; }

signals:
    // The current entry has been shown once. A handler may set Stop and Start at once.
    void OnReceiveState(QObject* Sender, bool State);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SteptimeTimer();
    void syncTimer();
    void changed();

    CrossImageCanvas canvas_;
    CrossEngine engine_;
    QTimer* FSteptime = nullptr;
    StepSchedule schedule_;
    quint64 stepsRun_ = 0;
    QFont FProgramCrossFont;
};

// The cross's design values (ApplyCrossDesignValues of the engine), painted.
void ApplyCrossDesignValues(TCrossLed& cross);
