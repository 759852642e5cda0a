/*
 * Supplies the program-wide clock and locale separators through two file-level globals. appClock
 * returns an installed clock or a function-local SystemClock. localeSeparators reads the system
 * locale once and caches it until it is replaced or reset.
 */
#include "core/Clock.h"
#include <QElapsedTimer>
#include <QLocale>
#include <optional>
#include <utility>

namespace {
Clock* g_clock = nullptr;
std::optional<LocaleSeparators> g_separators;

// Takes the first character that is not a letter, space or quote, so "HH:mm" gives ':' and
// "dd.MM.yy" gives '.'.
QChar firstSeparator(const QString& format, QChar fallback)
{
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return fallback;
}
} // namespace

std::uint32_t SystemClock::tickCount() const
{
    // The timer starts on the first call, so ticks count from then. Cutting the 64-bit elapsed
    // value to 32 bits gives the wrap.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::uint32_t(started.elapsed());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock& appClock()
{
    static SystemClock system;
    if (g_clock)
        return *g_clock;
    return system;
}

Clock* setAppClock(Clock* c)
{
    return std::exchange(g_clock, c);
}

LocaleSeparators LocaleSeparators::fromSystem()
{
    const QLocale l = QLocale::system();
    LocaleSeparators s;
    s.time = firstSeparator(l.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    s.date = firstSeparator(l.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QString dp = l.decimalPoint();
    s.decimal = dp.isEmpty() ? QLatin1Char('.') : dp.at(0);
    return s;
}

const LocaleSeparators& localeSeparators()
{
    if (!g_separators)
        g_separators = LocaleSeparators::fromSystem();
    return *g_separators;
}

void setLocaleSeparators(const LocaleSeparators& s)
{
    g_separators = s;
}
void resetLocaleSeparators()
{
    g_separators.reset();
}
