#pragma once
// The preview window: the whole program played on a cross hanging in front of a pharmacy at
// dusk, entry after entry, in a loop, until the user clicks the picture. Time, date,
// temperature and text entries play on the window's own cross, animations as clips; what
// plays when is decided by a ProgramSequencer.
#include "cross/PreviewLayout.h"
#include "cross/ProgramSequencer.h"
#include <QWidget>
#include <functional>

class ProgramList;
class QFrame;
class QLabel;
class QTimer;
class TCrossLed;
class TFLCrossImage;

class TfrmPlayProgram : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPlayProgram(QWidget* mainWindow = nullptr);
    ~TfrmPlayProgram() override;

    static constexpr int ClientWidth = PreviewLayout::ClientWidth;
    static constexpr int ClientHeight = PreviewLayout::ClientHeight;
    static QString windowName() { return QStringLiteral("frmPlayProgram"); }
    // The scene behind the cross, in the app folder.
    static QString scenePicture();

    QLabel* Image1 = nullptr; // the scene, centred, cut to 720 x 397
    QFrame* Bevel1 = nullptr; // hidden
    QFrame* Panel1 = nullptr; // the cross, the clip player and the corner panels
    TCrossLed* crsld1 = nullptr;
    TFLCrossImage* imgGif = nullptr;
    QFrame* Panel2 = nullptr; // the four white corner panels: the cross's shape shows
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* lblHint = nullptr; // how to close a window without a frame
    QTimer* Timer1 = nullptr;
    QTimer* AnimTimer = nullptr;

    // The list it plays (the main window's), read at every entry's start.
    void setProgramList(const ProgramList* list);
    ProgramSequencer& sequencer() { return sequencer_; }
    int ProgramIndex() const { return sequencer_.ProgramIndex(); }
    void StartPlay(int index);

    // Shows the window modelessly, centred over another one.
    void showCentredOn(QWidget* w);

    // A click on the picture or the bare window closed the preview: the main window selects
    // its first entry and acts as a click on it.
    std::function<void()> closedByClick;

public slots:
    void crsld1ReceiveState(QObject* Sender, bool State);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void Timer1Timer();
    void AnimTimerTimer();
    void FormMouseUp();
    void Image1MouseUp();
    void FormClose();
    void closeByUser();
    void playEntry(const ProgramSequencer::Entry& entry);
    void stopShowing();

    ProgramSequencer sequencer_;
};
