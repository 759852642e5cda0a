#pragma once
// Time and place: the tick count, the local date and time, and the separators the user's
// locale writes them with. Tests set a FakeClock and fixed separators.
#include <QChar>
#include <QDateTime>
#include <cstdint>

class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds from a fixed start, wrapping at 2^32 like the system tick count.
    virtual std::uint32_t tickCount() const = 0;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    std::uint32_t tickCount() const override;
    QDateTime now() const override;
};

class FakeClock final : public Clock
{
public:
    std::uint32_t ticks = 0;
    QDateTime current = QDateTime(QDate(2026, 12, 10), QTime(14, 5, 9));
    std::uint32_t tickCount() const override { return ticks; }
    QDateTime now() const override { return current; }
    void advance(std::uint32_t ms)
    {
        ticks += ms;
        current = current.addMSecs(ms);
    }
};

Clock& appClock();
// nullptr restores the system clock; returns the clock set before (nullptr: the system one).
Clock* setAppClock(Clock* c);

struct LocaleSeparators
{
    QChar time = QLatin1Char(':');
    QChar date = QLatin1Char('/');
    QChar decimal = QLatin1Char('.');
    static LocaleSeparators fromSystem();
};

const LocaleSeparators& localeSeparators();
void setLocaleSeparators(const LocaleSeparators& s);
void resetLocaleSeparators(); // back to the system's
