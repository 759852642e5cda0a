#pragma once
// The communication monitor: every report received and every send attempt, newest last.
// Nothing in the program opens it but the main window's support shortcut.
#include <QPointer>
#include <QWidget>

class MonitorLog;
class QPlainTextEdit;
class QShowEvent;

class TfrmDataMonitorWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 542;
    static constexpr int ClientHeight = 282;

    explicit TfrmDataMonitorWnd(MonitorLog& log, QWidget* centreOn = nullptr);

    QPlainTextEdit* RichEdit1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onLineAppended(const QString& line);
    void refill();

    MonitorLog& log_;
    QPointer<QWidget> centreOn_; // not the parent: a window of its own
    bool live_ = false;          // the control follows the log only while shown
};
