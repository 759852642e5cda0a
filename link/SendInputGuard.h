#pragma once
// While a send sequence runs, the acknowledgement wait keeps delivering input. Clicks and keys
// aimed at the guarded window (its menu bar aside) are swallowed then, so that no second
// sequence starts and the program list does not change under the one running.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class SendInputGuard : public QObject
{
public:
    // busy: whether a sequence runs now. The guard filters the application's events.
    SendInputGuard(QWidget* window, std::function<bool()> busy, QObject* parent = nullptr);
    ~SendInputGuard() override;

    // Input reaching this widget (and its children) passes even while busy.
    void exempt(QWidget* widget) { exempt_ = widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> exempt_;
    std::function<bool()> busy_;
};
