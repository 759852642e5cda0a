#pragma once
// Centres a window on another one, or on the screen when there is none.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void centreWindow(QWidget* window, const QWidget* on = nullptr)
{
    QRect area;
    if (on)
        area = on->frameGeometry();
    else if (const QScreen* s =
                 window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (!area.isValid())
        return;
    QRect r = window->frameGeometry();
    r.moveCenter(area.center());
    window->move(r.topLeft());
}
