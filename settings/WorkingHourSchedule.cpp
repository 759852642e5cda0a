/*
 * Converts the week's opening times, Non-Stop flags and power schedule between the configuration's
 * text values and numeric DayTime fields, and applies the ordering rules when the user picks a
 * value. load starts from a default schedule and overwrites it field by field. As each day is
 * read, setDay raises powerOff, so after load the power-off time is never before any day's fourth
 * time. store writes the same fields back as "hh:mm" texts and "1"/"0" lists. The choose methods
 * call each other in a chain: chooseGrid calls choosePowerOffHour(0), which calls
 * choosePowerOffMinute(0), so every grid choice sets the power-off time again.
 */
#include "settings/WorkingHourSchedule.h"
#include "core/TIniCrossConfigOptions.h"
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// The day values, Monday first, as the grid's rows are.
constexpr QString TIniCrossConfigOptions::*MondayFirst[WorkingHourSchedule::Days] = {
    &TIniCrossConfigOptions::Nor_WorkingHourMonValue,
    &TIniCrossConfigOptions::Nor_WorkingHourTueValue,
    &TIniCrossConfigOptions::Nor_WorkingHourWedValue,
    &TIniCrossConfigOptions::Nor_WorkingHourThuValue,
    &TIniCrossConfigOptions::Nor_WorkingHourFriValue,
    &TIniCrossConfigOptions::Nor_WorkingHourSatValue,
    &TIniCrossConfigOptions::Nor_WorkingHourSunValue,
};

// Two decimal digits at position pos (counting from 1), up to max.
std::optional<int> twoDigitsAt(const QString& text, int pos, int max)
{
    // pos counts from 1, so characters pos-1 and pos are read and the text must be at least pos+1
    // long. In "09:30", pos 4 reads '3' and '0' and gives 30.
    if (text.size() < pos + 1)
        return std::nullopt;
    const QChar hi = text.at(pos - 1);
    const QChar lo = text.at(pos);
    if (hi < u'0' || hi > u'9' || lo < u'0' || lo > u'9')
        return std::nullopt;
    const int v = (hi.unicode() - u'0') * 10 + (lo.unicode() - u'0');
    // A value over max gives no result, so the caller's fallback is used. For example, "25" read
    // as an hour with max 23 is refused.
    return v <= max ? std::optional<int>(v) : std::nullopt;
}

bool validDay(int day)
{
    return day >= 0 && day < WorkingHourSchedule::Days;
}

} // namespace

WorkingHourSchedule::WorkingHourSchedule()
{
    // Every day starts with the default times and as Non-Stop.
    week.fill(DefaultDay);
    nonStop.fill(true);
}

WorkingHourSchedule WorkingHourSchedule::load(const TIniCrossConfigOptions& config)
{
    WorkingHourSchedule s;
    s.nonStop = readNonStop(config.Nor_WorkingHourNonStopCheckedValue);
    s.powerChecked = config.Nor_WorkingHourPowerCheckedValue;
    // powerOff is read before the days so that setDay can raise it to each day's closing time.
    // Reading it after the loop would undo those raises.
    s.powerOff = readTime(config.Nor_WorkingHourPowerOFFTimeValue, DefaultPowerOff);
    s.powerOn = readTime(config.Nor_WorkingHourPowerOnTimeValue, DefaultPowerOn);
    for (int d = 0; d < Days; ++d)
        s.setDay(d, config.*MondayFirst[d]);
    return s;
}

void WorkingHourSchedule::store(TIniCrossConfigOptions& config) const
{
    config.Nor_WorkingHourNonStopCheckedValue = nonStopValue();
    for (int d = 0; d < Days; ++d)
        config.*MondayFirst[d] = dayValue(d);
    config.Nor_WorkingHourPowerOFFTimeValue = timeText(powerOff);
    config.Nor_WorkingHourPowerOnTimeValue = timeText(powerOn);
    config.Nor_WorkingHourPowerCheckedValue = powerChecked;
}

WorkingHourSchedule::Day WorkingHourSchedule::readDay(const QString& value)
{
    const QStringList items = value.split(u',');
    Day day = DefaultDay;
    for (int i = 0; i < TimesPerDay; ++i) {
        const std::size_t t = std::size_t(i);
        // Items missing past the end of the list take the default for that position. An empty
        // value splits into one empty item, which falls back to 09:00 for time 1.
        day[t] = i < items.size() ? readTime(items.at(i), DefaultDay[t]) : DefaultDay[t];
        // Each time is raised to the one before it, and that one may itself have been raised. For
        // example, "09:00,08:00" gives time 2 as 09:00, while times 3 and 4 keep 14:00 and 18:00.
        if (i > 0)
            day[t] = std::max(day[t], day[t - 1]);
    }
    return day;
}

void WorkingHourSchedule::setDay(int day, const QString& value)
{
    if (!validDay(day))
        return;
    week[std::size_t(day)] = readDay(value);
    // Raising powerOff here is what keeps the loaded power-off time at or after every closing time
    // read so far.
    powerOff = std::max(powerOff, week[std::size_t(day)][3]);
}

std::array<bool, WorkingHourSchedule::Days> WorkingHourSchedule::readNonStop(const QString& value)
{
    const QStringList items = value.split(u',');
    std::array<bool, Days> flags;
    for (int d = 0; d < Days; ++d)
        flags[std::size_t(d)] = !(d < items.size() && items.at(d) == QLatin1String("0"));
    return flags;
}

DayTime WorkingHourSchedule::readTime(const QString& item, DayTime fallback)
{
    // Hour and minute fall back separately. For example, "7:30" is too short for the minute and
    // its hour is not two digits, so both keep the fallback.
    return {twoDigitsAt(item, 1, 23).value_or(fallback.hour),
            twoDigitsAt(item, 4, 59).value_or(fallback.minute)};
}

QString WorkingHourSchedule::twoDigits(int v)
{
    // Pads to two digits with '0', so 5 becomes "05".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString WorkingHourSchedule::timeText(DayTime t)
{
    return twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute);
}

QString WorkingHourSchedule::dayValue(int day) const
{
    QStringList items;
    for (const DayTime& t : week[std::size_t(day)])
        items << timeText(t);
    return items.join(u',');
}

QString WorkingHourSchedule::nonStopValue() const
{
    QStringList flags;
    for (bool on : nonStop)
        flags << QLatin1String(on ? "1" : "0");
    return flags.join(u',');
}

WorkingHourSchedule::GridField WorkingHourSchedule::gridField(int editNumber)
{
    if (editNumber < 1 || editNumber > GridFields)
        return {};
    // Fields 1 to 28 hold times 1 and 2 of each day, and fields 29 to 56 hold times 3 and 4.
    const bool secondPeriod = editNumber > Days * 4;
    const int offset = editNumber - (secondPeriod ? Days * 4 + 1 : 1); // 0 … 27
    GridField f;
    // Example: Edit30 is in the second period, offset 1, so day 0, time (1%4)/2+2 = 2, and an odd
    // offset makes it the minute. Edit7 gives offset 6, so day 1, time 1, and the hour.
    f.day = offset / 4;
    f.time = (offset % 4) / 2 + (secondPeriod ? 2 : 0);
    f.part = offset % 2 == 0 ? Part::Hour : Part::Minute;
    return f;
}

int WorkingHourSchedule::editNumber(int day, int time, Part part)
{
    // This is the inverse of gridField, with no range check. For example, (day 1, time 1, Hour)
    // gives 5 + 2 + 0 = 7.
    const int first = time < 2 ? 4 * day + 1 : 4 * day + Days * 4 + 1;
    return first + (time % 2) * 2 + (part == Part::Minute ? 1 : 0);
}

DayTime WorkingHourSchedule::latestClosing() const
{
    // Starts from Monday's closing time and takes the maximum over all seven days, Non-Stop days
    // included.
    DayTime latest = week[0][3];
    for (const Day& d : week)
        latest = std::max(latest, d[3]);
    return latest;
}

void WorkingHourSchedule::chooseGrid(int day, int time, Part part, int value)
{
    // A day, time or value out of range returns before anything changes, so powerOff is not
    // recomputed either.
    if (!validDay(day) || time < 0 || time >= TimesPerDay || value < 0 ||
        value > (part == Part::Hour ? 23 : 59))
        return;
    Day& d = week[std::size_t(day)];
    const std::size_t e = std::size_t(time);
    // Only the chosen part is replaced; the other part keeps the field's current value.
    DayTime chosen = d[e];
    (part == Part::Hour ? chosen.hour : chosen.minute) = value;
    // An earlier time than the previous one becomes the previous one: the day stays in order,
    // and the times after it follow as they do after any choice.
    if (e > 0 && chosen < d[e - 1])
        chosen = d[e - 1];
    // The chosen time overwrites every later time of the day. For example, hour 10 on time 1 of
    // 09:00,12:00,14:00,18:00 makes all four times 10:00.
    for (std::size_t t = e; t < std::size_t(TimesPerDay); ++t)
        d[t] = chosen;
    // With hour 0, the power-off time is reset to the latest closing time, so an earlier later
    // choice of power-off time is dropped.
    choosePowerOffHour(0);
}

void WorkingHourSchedule::choosePowerOffHour(int hour)
{
    if (hour < 0 || hour > 23)
        return;
    int latestHour = 0;
    for (const Day& d : week)
        latestHour = std::max(latestHour, d[3].hour);
    // The hour is kept at or after the latest closing hour of the week.
    powerOff.hour = std::max(hour, latestHour);
    choosePowerOffMinute(0);
}

void WorkingHourSchedule::choosePowerOffMinute(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    int m = minute;
    for (const Day& d : week)
        if (d[3].hour == powerOff.hour)
            m = std::max(m, d[3].minute);
    powerOff.minute = m;
}

void WorkingHourSchedule::choosePowerOnHour(int hour)
{
    if (hour < 0 || hour > 23)
        return;
    // The power-on hour is capped at the power-off hour.
    powerOn.hour = std::min(hour, powerOff.hour);
    choosePowerOnMinute(0);
}

void WorkingHourSchedule::choosePowerOnMinute(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    // The minute is capped only when both hours are equal. With powerOff at 21:15, a power-on time
    // of 21 and minute 40 gives 21:15, while hour 8 keeps 40.
    powerOn.minute = powerOn.hour < powerOff.hour ? minute : std::min(minute, powerOff.minute);
}

bool WorkingHourSchedule::dayInOrder(int day) const
{
    const Day& d = week[std::size_t(day)];
    // is_sorted uses DayTime's ordering, so equal neighbouring times count as in order.
    return std::is_sorted(d.begin(), d.end());
}
