/*
 * Mouse presses, releases, double clicks and key events bound for a widget in the guarded window
 * are swallowed while busy_ returns true, unless they reach the exempt widget or one of its
 * descendants.
 */
#include "link/SendInputGuard.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

SendInputGuard::SendInputGuard(QWidget* window, std::function<bool()> busy, QObject* parent)
    : QObject(parent), window_(window), busy_(std::move(busy))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SendInputGuard::~SendInputGuard()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool SendInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    // A destroyed window, an empty busy function or a widget in another window lets the event
    // through.
    if (!w || !window_ || w->window() != window_ || !busy_ || !busy_())
        return false;
    if (exempt_ && (w == exempt_ || exempt_->isAncestorOf(w)))
        return false;
    return true;
}
