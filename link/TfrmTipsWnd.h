#pragma once
// The progress window of every send: status line, progress bar, OK, and the advice shown
// when a cross does not answer.
#include "link/SendProgressView.h"
#include <QPointer>
#include <QWidget>

class DeviceLink;
class QCloseEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;

class TfrmTipsWnd : public QWidget, public SendProgressView
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 617;
    static constexpr int ClientHeight = 203;

    // link: whose sequences the window follows (OK and closing are refused while one runs);
    // centreOn: the main window, which the window is centred on when it shows.
    explicit TfrmTipsWnd(const DeviceLink* link, QWidget* centreOn = nullptr);

    // SendProgressView
    bool isShowing() const override { return isVisible(); }
    void showSending() override;
    void setProgress(int percent) override;
    void showAnswerError() override;
    void WM_SENDDONE() override;

    static QString supportMailAddress();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* pnl1 = nullptr; // French
    QFrame* pnl2 = nullptr; // English
    QFrame* pnl3 = nullptr; // Dutch
    QFrame* pnl4 = nullptr; // Italian
    QLabel* lbl1 = nullptr; // link labels: lbl4 French, lbl2 English, lbl1 Dutch, lbl3 Italian
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* lbl4 = nullptr;

signals:
    void sendDone();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setStatusColour(const QColor& colour);
    bool sequenceRunning() const;
    void followActiveModal();
    QFrame* makeLanguagePanel(const QString& name, const QString& text, QLabel*& link,
                              const QString& linkName);

    const DeviceLink* link_;
    QPointer<QWidget> centreOn_; // not the parent: a window of its own
};
