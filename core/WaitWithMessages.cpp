/*
 * Waits in a timer-quit local event loop; zero or negative waits return at once.
 */
#include "core/WaitWithMessages.h"
#include <QEventLoop>
#include <QTimer>

void WaitWithMessages(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
