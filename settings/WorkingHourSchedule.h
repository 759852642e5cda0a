#pragma once
// The week's opening times and the cross's power schedule as the working-hours window edits
// them, with the rules that keep them sound: the four times of a day never go backwards, and
// the power-off time never comes before the latest closing time of the week. Times are numbers
// here; the window only shows them as two-digit texts.
#include <QString>
#include <array>
#include <compare>

class TIniCrossConfigOptions;

// A time of day. hour × 100 + minute orders times as the clock does.
struct DayTime
{
    int hour = 0;
    int minute = 0;

    constexpr int value() const { return hour * 100 + minute; }
    friend constexpr bool operator==(DayTime, DayTime) = default;
    friend constexpr std::strong_ordering operator<=>(DayTime a, DayTime b)
    {
        return a.value() <=> b.value();
    }
};

class WorkingHourSchedule
{
public:
    static constexpr int Days = 7;        // Monday first
    static constexpr int TimesPerDay = 4; // opening 1, closing 1, opening 2, closing 2
    static constexpr int GridFields = Days * TimesPerDay * 2;
    using Day = std::array<DayTime, TimesPerDay>;

    static constexpr Day DefaultDay = {{{9, 0}, {12, 0}, {14, 0}, {18, 0}}};
    static constexpr DayTime DefaultPowerOff = {21, 0};
    static constexpr DayTime DefaultPowerOn = {8, 0};

    std::array<Day, Days> week;
    std::array<bool, Days> nonStop;
    bool powerChecked = true;
    DayTime powerOff = DefaultPowerOff;
    DayTime powerOn = DefaultPowerOn;

    WorkingHourSchedule();

    // --- the stored values -------------------------------------------------------------------
    // What the configuration holds, as the window shows it: items past the fourth time or the
    // seventh flag are ignored; a missing or broken hour or minute shows its default; a day
    // whose times go backwards is raised into order; a power-off time before the latest closing
    // time is raised to it. Nothing read here can reach a payload unchecked.
    static WorkingHourSchedule load(const TIniCrossConfigOptions& config);
    // Writes every value back in its stored form ("hh:mm" times, "1"/"0" flags).
    void store(TIniCrossConfigOptions& config) const;

    // One stored day value, split at commas only; item i gives time i + 1.
    static Day readDay(const QString& value);
    // Puts one stored day value into the row of that day; a power-off time the day now closes
    // after is raised to its closing time.
    void setDay(int day, const QString& value);
    // Seven Non-Stop flags: a day is Non-Stop unless its item is "0".
    static std::array<bool, Days> readNonStop(const QString& value);
    // Characters 1–2 as the hour (00 … 23), 4–5 as the minute (00 … 59); a field that is not
    // two such digits takes the fallback's.
    static DayTime readTime(const QString& item, DayTime fallback);

    static QString twoDigits(int v);
    static QString timeText(DayTime t); // "hh:mm"
    QString dayValue(int day) const;
    QString nonStopValue() const;

    // --- the grid's fields -------------------------------------------------------------------
    enum class Part { Hour, Minute };
    struct GridField
    {
        int day = -1;  // 0 = Monday
        int time = -1; // 0 … 3
        Part part = Part::Hour;
        bool valid() const { return day >= 0; }
    };
    // Fields Edit1 … Edit56: row r holds times 1 and 2 in Edit(4r+1) … Edit(4r+4) and times 3
    // and 4 in Edit(4r+29) … Edit(4r+32), hour (odd number) before minute.
    static GridField gridField(int editNumber);
    static int editNumber(int day, int time, Part part);

    // --- the rules of the menus --------------------------------------------------------------
    // The latest time 4 of the seven days, Non-Stop days included.
    DayTime latestClosing() const;

    // An hour or minute chosen for one grid field. Time 1 takes all four times of the day with
    // it; a later time not before the previous one takes the times after it along; a time
    // before the previous one is raised to it, and so are the times after it. Then the
    // power-off time becomes the latest closing time. A value out of range changes nothing.
    void chooseGrid(int day, int time, Part part, int value);
    // Power-off hour: not before the latest closing hour; its minute then follows as for 0.
    void choosePowerOffHour(int hour);
    // Power-off minute: not before the minutes of any day closing in the power-off hour.
    void choosePowerOffMinute(int minute);
    // Power-on hour: not after the power-off hour; its minute becomes 0.
    void choosePowerOnHour(int hour);
    // Power-on minute: within the power-off hour not after the power-off minute.
    void choosePowerOnMinute(int minute);

    bool dayInOrder(int day) const;
    bool powerOffAfterClosing() const { return powerOff >= latestClosing(); }
};
