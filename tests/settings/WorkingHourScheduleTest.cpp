// The working-hours rules without a window: reading the stored values, the grid's field
// numbers, each menu's rule, and a seeded run of random menu choices that must never leave a
// day out of order or the power-off time before the latest closing time.
#include "settings/WorkingHourSchedule.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DataDecode.h"
#include "support/TestAppDir.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Part = WorkingHourSchedule::Part;

// Joins the day's times with commas through timeText, giving the same form as a stored value, so a
// day read back can be compared with a plain string.
QString dayText(const WorkingHourSchedule::Day& d)
{
    QStringList items;
    for (const DayTime& t : d)
        items << WorkingHourSchedule::timeText(t);
    return items.join(',');
}

// One menu choice: which menu, and for the grid menus which field.
struct Choice
{
    // The order of these menus must match the names in describe, which indexes its table by menu.
    enum Menu { Grid, OffHour, OffMinute, OnHour, OnMinute } menu;
    // The hour or minute picked in the menu; for the power menus this is the only field used.
    int value = 0;
    // Day and time count from 0: day 0 is Monday, as EachMenuKeepsItsRule reads Monday's value
    // back through dayValue(0).
    int day = 0;
    int time = 0;
    Part part = Part::Hour;
};

// Sends one choice to the schedule method for its menu, so the table-driven and random tests reach
// the schedule the way a menu click would.
void apply(WorkingHourSchedule& s, const Choice& c)
{
    switch (c.menu) {
    case Choice::Grid:
        s.chooseGrid(c.day, c.time, c.part, c.value);
        break;
    case Choice::OffHour:
        s.choosePowerOffHour(c.value);
        break;
    case Choice::OffMinute:
        s.choosePowerOffMinute(c.value);
        break;
    case Choice::OnHour:
        s.choosePowerOnHour(c.value);
        break;
    case Choice::OnMinute:
        s.choosePowerOnMinute(c.value);
        break;
    }
}

// The aggregate order is menu, value, day, time, part, so the value moves from last argument to
// second member here.
Choice grid(int day, int time, Part part, int value)
{
    return {Choice::Grid, value, day, time, part};
}

// Builds the text used in failure messages; the time is printed one-based to match the "time 1" to
// "time 4" wording of the test names.
std::string describe(const Choice& c)
{
    static const char* const menus[] = {"grid", "off hour", "off minute", "on hour", "on minute"};
    std::string s = menus[c.menu];
    if (c.menu == Choice::Grid)
        s += " day " + std::to_string(c.day) + " time " + std::to_string(c.time + 1) +
             (c.part == Part::Hour ? " hour" : " minute");
    return s + " = " + std::to_string(c.value);
}

} // namespace

// The 56 fields are numbered in two blocks: 1 to 28 cover times 1 and 2 of each day, four fields
// per day, and 29 to 56 cover times 3 and 4. For example, 33 is (33 - 29) / 4 = day 1, time 3,
// hour.
TEST(WorkingHourSchedule, EditNumbersFollowTheRowsAndBothPeriods)
{
    const struct
    {
        int edit, day, time;
        Part part;
    } cases[] = {
        {1, 0, 0, Part::Hour},    {2, 0, 0, Part::Minute},  {3, 0, 1, Part::Hour},
        {4, 0, 1, Part::Minute},  {5, 1, 0, Part::Hour},    {28, 6, 1, Part::Minute},
        {29, 0, 2, Part::Hour},   {30, 0, 2, Part::Minute}, {31, 0, 3, Part::Hour},
        {32, 0, 3, Part::Minute}, {33, 1, 2, Part::Hour},   {53, 6, 2, Part::Hour},
        {56, 6, 3, Part::Minute},
    };
    for (const auto& c : cases) {
        const WorkingHourSchedule::GridField f = WorkingHourSchedule::gridField(c.edit);
        EXPECT_EQ(f.day, c.day) << c.edit;
        EXPECT_EQ(f.time, c.time) << c.edit;
        EXPECT_EQ(f.part, c.part) << c.edit;
    }
    // The round trip from number to field and back to number must give every number again, so the
    // two mappings stay inverse.
    for (int n = 1; n <= WorkingHourSchedule::GridFields; ++n) {
        const WorkingHourSchedule::GridField f = WorkingHourSchedule::gridField(n);
        EXPECT_EQ(WorkingHourSchedule::editNumber(f.day, f.time, f.part), n);
        EXPECT_EQ(f.part == Part::Hour, n % 2 == 1) << n; // hour fields have odd numbers
    }
    // Both ends just outside the numbered range must come back invalid.
    EXPECT_FALSE(WorkingHourSchedule::gridField(0).valid());
    EXPECT_FALSE(WorkingHourSchedule::gridField(57).valid());
}

// A day is read item by item, falling back per field and then raised so the times never go
// backwards. In "08:00;12:00,13:00,17:00,18:00" the first item keeps hour 08 and loses its broken
// minute "00;12", leaving 08:00,13:00,17:00,18:00. In "13:00,ab:cd,..." the second item falls back
// to 12:00 and is then raised to 13:00.
TEST(WorkingHourSchedule, StoredDayValuesShowTheirTimesOrTheDefaultOfEachBrokenField)
{
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"09:00,12:00,14:00,18:00", "09:00,12:00,14:00,18:00"},
        {"08:30,12:15,13:45,19:05", "08:30,12:15,13:45,19:05"},
        {"07:07,11:11,13:13,17:17", "07:07,11:11,13:13,17:17"}, // any minute, not only fives
        // More than four items: the rest would belong to no field.
        {"08:00,12:00,13:00,17:00,20:00,22:00", "08:00,12:00,13:00,17:00"},
        // Fewer: the missing times show their defaults.
        {"08:30,12:00", "08:30,12:00,14:00,18:00"},
        {"", "09:00,12:00,14:00,18:00"},
        // A broken hour or minute shows the default of that field only.
        {"9:5,12:00,14:00,18:00", "09:00,12:00,14:00,18:00"},
        {"ab:cd,12:00,14:00,18:00", "09:00,12:00,14:00,18:00"},
        {"07:cd,12:00,14:00,18:00", "07:00,12:00,14:00,18:00"},
        {"ab:45,12:00,14:00,18:00", "09:45,12:00,14:00,18:00"},
        {"24:00,12:60,14:00,18:00", "09:00,12:00,14:00,18:00"},
        {"08:00,,14:00,18:00", "08:00,12:00,14:00,18:00"},
        {" 8:00,12:00,14:00,18:00", "09:00,12:00,14:00,18:00"},
        // Commas are the only separators.
        {"08:00;12:00,13:00,17:00,18:00", "08:00,13:00,17:00,18:00"},
        // Times that go backwards are raised into order, as a choice would raise them.
        {"13:00,ab:cd,14:00,18:00", "13:00,13:00,14:00,18:00"},
        {"14:00,12:00,10:00,09:00", "14:00,14:00,14:00,14:00"},
        {"09:00,12:00,14:00,02:00", "09:00,12:00,14:00,14:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayText(WorkingHourSchedule::readDay(c.stored)), QString(c.shown)) << c.stored;
}

// Missing flags count as Non-Stop, extra flags are ignored, and any flag other than exactly "0" is
// on, including "2", "x", " 0" and an empty item.
TEST(WorkingHourSchedule, StoredFlagsAndPowerTimes)
{
    using Flags = std::array<bool, 7>;
    const struct
    {
        const char* stored;
        Flags flags;
    } flagCases[] = {
        {"1,1,1,1,1,1,1", {true, true, true, true, true, true, true}},
        {"0,1,0", {false, true, false, true, true, true, true}},
        {"0,0,0,0,0,0,0,0,0", {false, false, false, false, false, false, false}},
        {"", {true, true, true, true, true, true, true}},
        {"2,x,0, 0,,0,0", {true, true, false, true, true, false, false}}, // only "0" is off
    };
    for (const auto& c : flagCases)
        EXPECT_EQ(WorkingHourSchedule::readNonStop(c.stored), c.flags) << c.stored;

    // A stored power time needs two-digit hour and minute; anything after the minute is dropped
    // ("06:15:00" reads 06:15), while "7:5" or letters give the whole fallback.
    const struct
    {
        const char* stored;
        DayTime fallback, shown;
    } timeCases[] = {
        {"21:30", {21, 0}, {21, 30}}, {"", {21, 0}, {21, 0}},        {"7:5", {21, 0}, {21, 0}},
        {"ab:cd", {8, 0}, {8, 0}},    {"06:15:00", {8, 0}, {6, 15}}, {"23:59", {8, 0}, {23, 59}},
    };
    for (const auto& c : timeCases)
        EXPECT_EQ(WorkingHourSchedule::readTime(c.stored, c.fallback), c.shown) << c.stored;
}

TEST(WorkingHourSchedule, DefaultsLoadAsGivenAndStoreBackUnchanged)
{
    // A default-constructed options object holds the default stored values, which load must take
    // as they are.
    const TIniCrossConfigOptions defaults;
    const WorkingHourSchedule s = WorkingHourSchedule::load(defaults);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(s.dayValue(d), "09:00,12:00,14:00,18:00");
    EXPECT_EQ(s.nonStopValue(), "1,1,1,1,1,1,1");
    EXPECT_TRUE(s.powerChecked);
    EXPECT_EQ(s.powerOff, (DayTime{21, 0}));
    EXPECT_EQ(s.powerOn, (DayTime{8, 0}));
    // With all seven days closing at 18:00, the latest closing time is 18:00, below the 21:00
    // power-off time.
    EXPECT_EQ(s.latestClosing(), (DayTime{18, 0}));

    TIniCrossConfigOptions stored;
    // These fields start with other values so that the check below proves store writes them rather
    // than leaving them alone.
    stored.Nor_WorkingHourMonValue = "x";
    stored.Nor_WorkingHourPowerCheckedValue = false;
    s.store(stored);
    stored.Nor_WorkingHourPowerCheckedValue = true;
    EXPECT_EQ(stored.Nor_WorkingHourMonValue, defaults.Nor_WorkingHourMonValue);
    // Each pair points at a stored field and its default, so every field is checked with the same
    // comparison.
    for (const auto& [value, expected] :
         {std::pair{&stored.Nor_WorkingHourSunValue, &defaults.Nor_WorkingHourSunValue},
          {&stored.Nor_WorkingHourNonStopCheckedValue,
           &defaults.Nor_WorkingHourNonStopCheckedValue},
          {&stored.Nor_WorkingHourPowerOFFTimeValue, &defaults.Nor_WorkingHourPowerOFFTimeValue},
          {&stored.Nor_WorkingHourPowerOnTimeValue, &defaults.Nor_WorkingHourPowerOnTimeValue}})
        EXPECT_EQ(*value, *expected);
}

// What the payload builder does with the stored forms the window reads: "ab:cd" would go out
// as the bytes AB CD and "9:5" stops the sequence. Once shown and stored by the window, every
// day is four well-formed times again.
TEST(WorkingHourSchedule, MalformedValuesAreNeverStoredBack)
{
    TIniCrossConfigOptions c;
    c.Nor_WorkingHourNonStopCheckedValue = "0,0,0";
    c.Nor_WorkingHourMonValue = "ab:cd,12:00,14:00,18:00";
    c.Nor_WorkingHourTueValue = "09:00,12:00";
    c.Nor_WorkingHourWedValue = "08:00,12:00,13:00,17:00,20:00";
    c.Nor_WorkingHourPowerOFFTimeValue = "";
    c.Nor_WorkingHourPowerOnTimeValue = "x";

    // The payload builder takes the stored strings as they are, so the broken values still produce
    // a payload here.
    const PayloadResult before = NorWorkingHourPayload(c);
    ASSERT_TRUE(before.ok);
    EXPECT_EQ(before.payload[0], 0xAB); // garbage the builder does not see
    // Days of any length, and none at all for the days without a flag.
    EXPECT_EQ(before.payload.size(), 8u + 4u + 10u);
    // A single-digit hour or minute makes the builder fail, and so does the empty power-off time.
    c.Nor_WorkingHourTueValue = "9:5,12:00";
    EXPECT_FALSE(NorWorkingHourPayload(c).ok);
    EXPECT_FALSE(NorPowerOffTimePayload(c).ok);

    // Loading and storing back rewrites every field in the form the window shows: four times per
    // day, seven flags and two well-formed power times.
    WorkingHourSchedule::load(c).store(c);
    EXPECT_EQ(c.Nor_WorkingHourMonValue, "09:00,12:00,14:00,18:00");
    EXPECT_EQ(c.Nor_WorkingHourTueValue, "09:00,12:00,14:00,18:00");
    EXPECT_EQ(c.Nor_WorkingHourWedValue, "08:00,12:00,13:00,17:00");
    // The four missing flags are written out as 1, so Thursday to Sunday now go out as Non-Stop
    // days.
    EXPECT_EQ(c.Nor_WorkingHourNonStopCheckedValue, "0,0,0,1,1,1,1");
    // The empty power-off time and the broken power-on time are replaced by their fallbacks, 21:00
    // and 08:00.
    EXPECT_EQ(c.Nor_WorkingHourPowerOFFTimeValue, "21:00");
    EXPECT_EQ(c.Nor_WorkingHourPowerOnTimeValue, "08:00");
    const PayloadResult after = NorWorkingHourPayload(c);
    ASSERT_TRUE(after.ok) << after.error.toStdString();
    // Monday to Wednesday carry their four times; Thursday to Sunday carry the eight bytes of a
    // Non-Stop day.
    EXPECT_EQ(after.payload, (ByteArray{0x09, 0x00, 0x12, 0x00, 0x14, 0x00, 0x18, 0x00, //
                                        0x09, 0x00, 0x12, 0x00, 0x14, 0x00, 0x18, 0x00, //
                                        0x08, 0x00, 0x12, 0x00, 0x13, 0x00, 0x17, 0x00, //
                                        0x00, 0x00, 0x23, 0x59, 0x23, 0x59, 0x00, 0x00, //
                                        0x00, 0x00, 0x23, 0x59, 0x23, 0x59, 0x00, 0x00, //
                                        0x00, 0x00, 0x23, 0x59, 0x23, 0x59, 0x00, 0x00, //
                                        0x00, 0x00, 0x23, 0x59, 0x23, 0x59, 0x00, 0x00}));
}

TEST(WorkingHourSchedule, APowerOffBeforeTheLatestClosingTimeIsRaisedOnLoad)
{
    TIniCrossConfigOptions c;
    c.Nor_WorkingHourThuValue = "09:00,12:00,14:00,22:15";
    c.Nor_WorkingHourPowerOFFTimeValue = "21:00";
    c.Nor_WorkingHourPowerOnTimeValue = "23:00"; // not moved: only its own menu limits it
    const WorkingHourSchedule s = WorkingHourSchedule::load(c);
    // Thursday's closing at 22:15 is later than the stored 21:00, so load raises the power-off
    // time to 22:15.
    EXPECT_EQ(s.powerOff, (DayTime{22, 15}));
    EXPECT_EQ(s.powerOn, (DayTime{23, 0}));
}

// The rules of each menu, from the week of the defaults with Monday's value and the power
// times replaced; every other day closes at 18:00.
TEST(WorkingHourSchedule, EachMenuKeepsItsRule)
{
    // Each case starts from the stored Monday and power times, applies its choices in order, and
    // then expects Monday, power-off and power-on to read as given. These cases pin down the
    // rules. A grid choice copies the chosen time to every later time of that day, and then sets
    // the power-off time to the latest closing time, even below its earlier 21:00. A power-on hour
    // above the power-off hour is cut to it, keeping its own minute (08:00 with 23 under 21:30
    // gives 21:00). Values outside the menus are ignored.
    const struct
    {
        const char* name;
        const char* monday;
        const char* off;
        const char* on;
        std::vector<Choice> choices;
        const char* mondayAfter;
        const char* offAfter;
        const char* onAfter;
    } cases[] = {
        {"time 1 takes the whole day with it",
         "09:30,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 0, Part::Hour, 10)},
         "10:30,10:30,10:30,10:30",
         "18:00",
         "08:00"},
        {"a later time takes the times after it along",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 2, Part::Hour, 13)},
         "09:00,12:00,13:00,13:00",
         "18:00",
         "08:00"},
        {"closing time 4 later moves the power-off time with it",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 3, Part::Hour, 22), grid(0, 3, Part::Minute, 35)},
         "09:00,12:00,14:00,22:35",
         "22:35",
         "08:00"},
        {"an earlier hour is raised to the previous time",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 2, Part::Hour, 11)},
         "09:00,12:00,12:00,12:00",
         "18:00",
         "08:00"},
        {"an earlier minute is raised too",
         "09:00,12:30,12:45,18:00",
         "21:00",
         "08:00",
         {grid(0, 2, Part::Minute, 15)},
         "09:00,12:30,12:30,12:30",
         "18:00",
         "08:00"},
        {"an earlier time 4 is raised to time 3",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 3, Part::Hour, 0)},
         "09:00,12:00,14:00,14:00",
         "18:00",
         "08:00"},
        {"power-off hour 17 keeps 18",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {{Choice::OffHour, 17}},
         "09:00,12:00,14:00,18:00",
         "18:00",
         "08:00"},
        {"power-off minutes stay after a closing in the same hour",
         "09:00,12:00,14:00,18:30",
         "21:00",
         "08:00",
         {{Choice::OffHour, 18}, {Choice::OffMinute, 10}},
         "09:00,12:00,14:00,18:30",
         "18:30",
         "08:00"},
        {"power-off later than every closing takes any minute",
         "09:00,12:00,14:00,18:30",
         "21:00",
         "08:00",
         {{Choice::OffHour, 19}, {Choice::OffMinute, 10}},
         "09:00,12:00,14:00,18:30",
         "19:10",
         "08:00"},
        {"power-on 23 with power-off 21:30 gives 21:00",
         "09:00,12:00,14:00,18:00",
         "21:30",
         "08:00",
         {{Choice::OnHour, 23}},
         "09:00,12:00,14:00,18:00",
         "21:30",
         "21:00"},
        {"power-on minutes within the power-off hour stop at its minutes",
         "09:00,12:00,14:00,18:00",
         "21:30",
         "08:00",
         {{Choice::OnHour, 21}, {Choice::OnMinute, 45}},
         "09:00,12:00,14:00,18:00",
         "21:30",
         "21:30"},
        {"power-on minutes before the power-off hour are free",
         "09:00,12:00,14:00,18:00",
         "21:30",
         "08:00",
         {{Choice::OnHour, 7}, {Choice::OnMinute, 45}},
         "09:00,12:00,14:00,18:00",
         "21:30",
         "07:45"},
        {"a later power-off change leaves the power-on time",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {{Choice::OnHour, 20}, {Choice::OffHour, 18}},
         "09:00,12:00,14:00,18:00",
         "18:00",
         "20:00"},
        {"values no menu offers change nothing",
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00",
         {grid(0, 0, Part::Hour, 24),
          grid(0, 1, Part::Minute, 60),
          grid(7, 0, Part::Hour, 1),
          grid(0, 4, Part::Hour, 1),
          {Choice::OffHour, -1},
          {Choice::OnMinute, 99}},
         "09:00,12:00,14:00,18:00",
         "21:00",
         "08:00"},
    };
    // A fresh options object per case keeps the default week for every other day.
    for (const auto& c : cases) {
        TIniCrossConfigOptions config;
        config.Nor_WorkingHourMonValue = c.monday;
        config.Nor_WorkingHourPowerOFFTimeValue = c.off;
        config.Nor_WorkingHourPowerOnTimeValue = c.on;
        WorkingHourSchedule s = WorkingHourSchedule::load(config);
        for (const Choice& choice : c.choices)
            apply(s, choice);
        EXPECT_EQ(s.dayValue(0), QString(c.mondayAfter)) << c.name;
        EXPECT_EQ(WorkingHourSchedule::timeText(s.powerOff), QString(c.offAfter)) << c.name;
        EXPECT_EQ(WorkingHourSchedule::timeText(s.powerOn), QString(c.onAfter)) << c.name;
        // The other six days keep their defaults, so a choice on day 0 touches Monday only.
        for (int d = 1; d < 7; ++d)
            EXPECT_EQ(s.dayValue(d), "09:00,12:00,14:00,18:00") << c.name;
    }
}

namespace {

// A stored item as a hand-edited file might hold it: mostly times, some broken or missing.
QString randomItem(std::mt19937& rng)
{
    // Kind 0 out of 0 to 9 gives a broken item about one time in ten; the rest are valid times
    // with any minute, not only multiples of five.
    std::uniform_int_distribution<int> kind(0, 9), hour(0, 23), minute(0, 59), junk(0, 3);
    switch (kind(rng)) {
    case 0: {
        // The empty item also makes two commas in a row, or an empty stored value, possible.
        static const char* const broken[] = {"9:5", "ab:cd", "", "24:00"};
        return QLatin1String(broken[junk(rng)]);
    }
    default:
        return WorkingHourSchedule::timeText({hour(rng), minute(rng)});
    }
}

WorkingHourSchedule randomStart(std::mt19937& rng)
{
    TIniCrossConfigOptions c;
    // Between 0 and 6 items per day covers days that are empty, short, exactly four long or too
    // long.
    std::uniform_int_distribution<int> items(0, 6), coin(0, 1);
    for (QString* day :
         {&c.Nor_WorkingHourMonValue, &c.Nor_WorkingHourTueValue, &c.Nor_WorkingHourWedValue,
          &c.Nor_WorkingHourThuValue, &c.Nor_WorkingHourFriValue, &c.Nor_WorkingHourSatValue,
          &c.Nor_WorkingHourSunValue}) {
        QStringList list;
        for (int i = items(rng); i > 0; --i)
            list << randomItem(rng);
        *day = list.join(',');
    }
    QStringList flags;
    for (int i = 0; i < 7; ++i)
        flags << QString::number(coin(rng));
    c.Nor_WorkingHourNonStopCheckedValue = flags.join(',');
    // The coin's 0 or 1 becomes the stored power box flag.
    c.Nor_WorkingHourPowerCheckedValue = coin(rng);
    c.Nor_WorkingHourPowerOFFTimeValue = randomItem(rng);
    c.Nor_WorkingHourPowerOnTimeValue = randomItem(rng);
    // Load must turn whatever was built above into a week that keeps the rules, which the test
    // asserts before any choice.
    return WorkingHourSchedule::load(c);
}

// A click on an item of one of the six menus, with the values the menus offer.
Choice randomChoice(std::mt19937& rng)
{
    // Menu values 0 and 1 both lead to the grid, so a grid choice is drawn twice as often as each
    // of the four power menus. Hours run 0 to 23 and minutes are multiples of 5 up to 55, the
    // values the window's menus offer.
    std::uniform_int_distribution<int> menu(0, 5), hour(0, 23), fiveMinutes(0, 11),
        field(1, WorkingHourSchedule::GridFields);
    const int m = menu(rng);
    if (m <= 1) {
        const WorkingHourSchedule::GridField f = WorkingHourSchedule::gridField(field(rng));
        // The field is drawn by edit number, so its part decides whether an hour or a minute value
        // is drawn.
        return grid(f.day, f.time, f.part, f.part == Part::Hour ? hour(rng) : fiveMinutes(rng) * 5);
    }
    const Choice::Menu power[] = {Choice::OffHour, Choice::OffMinute, Choice::OnHour,
                                  Choice::OnMinute};
    // Menu values 2 to 5 index the four power menus in order.
    const Choice::Menu which = power[m - 2];
    const bool hours = which == Choice::OffHour || which == Choice::OnHour;
    return {which, hours ? hour(rng) : fiveMinutes(rng) * 5};
}

// "" when the schedule keeps its rules, else what is wrong.
std::string brokenRule(const WorkingHourSchedule& s)
{
    // The first day out of order is reported before the power-off rule is checked, so a message
    // names one broken rule only.
    for (int d = 0; d < 7; ++d)
        if (!s.dayInOrder(d))
            return "day " + std::to_string(d) + " out of order: " + s.dayValue(d).toStdString();
    if (!s.powerOffAfterClosing())
        return "power-off " + WorkingHourSchedule::timeText(s.powerOff).toStdString() +
               " before the latest closing " +
               WorkingHourSchedule::timeText(s.latestClosing()).toStdString();
    return {};
}

// The environment variable is parsed as an unsigned number; if it is unset or not a number, toUInt
// leaves ok false and the fixed base seed is used.
std::uint32_t baseSeed()
{
    bool ok = false;
    const std::uint32_t fromEnv = qEnvironmentVariable("ORVANE_PROPERTY_SEED").toUInt(&ok);
    return ok ? fromEnv : 20260219u;
}

} // namespace

// From any stored week, whatever menu items a person clicks in whatever order, every day stays
// in order and the power-off time stays at or after the latest closing time; a power-on hour
// just chosen is not after the power-off time; and what is stored reads back the same.
TEST(WorkingHourSchedule, NoSequenceOfMenuChoicesBreaksTheRules)
{
    const std::uint32_t base = baseSeed();
    std::cout << "[ seed     ] " << base << " (ORVANE_PROPERTY_SEED repeats or varies it)\n";
    // The seed is also recorded as a test property, so it appears in gtest's report output.
    RecordProperty("seed", std::to_string(base));
    constexpr int Sequences = 400;
    constexpr int ChoicesPerSequence = 150;
    for (int run = 0; run < Sequences; ++run) {
        // Run k uses base + k, so setting ORVANE_PROPERTY_SEED to the seed of a failure message
        // replays that sequence as run 0.
        const std::uint32_t seed = base + std::uint32_t(run);
        std::mt19937 rng(seed);
        WorkingHourSchedule s = randomStart(rng);
        std::string broken = brokenRule(s);
        // The rules must already hold right after load, before any choice is made.
        ASSERT_EQ(broken, "") << "seed " << seed << " as loaded";
        for (int step = 0; step < ChoicesPerSequence; ++step) {
            const Choice c = randomChoice(rng);
            apply(s, c);
            broken = brokenRule(s);
            // Power-on after power-off is checked only right after a power-on hour choice, because
            // a later power-off choice may leave the power-on time later.
            if (broken.empty() && c.menu == Choice::OnHour && s.powerOn > s.powerOff)
                broken = "power-on hour after the power-off time";
            ASSERT_EQ(broken, "") << "seed " << seed << ", choice " << step << ": " << describe(c);
        }
        // Storing into a fresh options object and loading it again must give the same week, power
        // times and flags, so the stored form is already the form load produces.
        TIniCrossConfigOptions stored;
        s.store(stored);
        const WorkingHourSchedule reread = WorkingHourSchedule::load(stored);
        ASSERT_EQ(reread.week, s.week) << "seed " << seed;
        ASSERT_EQ(reread.powerOff, s.powerOff) << "seed " << seed;
        ASSERT_EQ(reread.powerOn, s.powerOn) << "seed " << seed;
        ASSERT_EQ(reread.nonStop, s.nonStop) << "seed " << seed;
        // Whatever the choices, the stored values must build all three payloads.
        ASSERT_TRUE(NorWorkingHourPayload(stored).ok) << "seed " << seed;
        ASSERT_TRUE(NorPowerOffTimePayload(stored).ok) << "seed " << seed;
        ASSERT_TRUE(NorPowerOnTimePayload(stored).ok) << "seed " << seed;
    }
}
