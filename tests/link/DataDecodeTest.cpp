/*
 * Pins the byte layout of each command payload the program builds from settings, clock, animation
 * tables and program entries, and how DataDecode picks a builder by command. Each builder returns
 * a PayloadResult. On success it carries the bytes. On unreadable input it carries no bytes and an
 * error naming the key or entry and the offending value. Time and date fields are written so that
 * their hex digits read as the decimal values. processPayloadSources gathers the shared config,
 * app clock and random-animation state into the sources DataDecode reads, and WireShowStyle gives
 * the show code sent for an entry kind and style.
 */
#include "link/DataDecode.h"
#include "HexBytes.h"
#include "core/AnimationTables.h"
#include "core/Clock.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/WireShowStyle.h"
#include "support/ProcessStateGuard.h"
#include <gtest/gtest.h>

namespace {

using Cmd = TProgramSendCmd;

// Fifteen zero bytes sit between an entry's head and its content length in every entry payload.
const std::string Reserved15 = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

std::string hexOf(const PayloadResult& r)
{
    // A failed build shows its error here, before any mismatch in the text.
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return hexText(r.payload);
}

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

// Five animations. Position "5" is index 4, which gives number 57 (0x39) and parameter 0x2A; the
// other parameters are 0.
const std::vector<std::uint8_t> numbers = {10, 11, 12, 13, 57};
const std::vector<std::uint8_t> params = {0, 0, 0, 0, 0x2A};
const AnimationTables tables{numbers, params};

TEST(Payload, Clock)
{
    // Seconds, minutes, hours, weekday, day, month and two-digit year: 14:05:09 on Thursday 10
    // December 2026 gives 09 05 14 04 10 12 26.
    EXPECT_EQ(hexOf(SyncTimePayload(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 9)))),
              "09 05 14 04 10 12 26");
    // Sunday is 07, and 23:59:58 reads as 58 59 23.
    EXPECT_EQ(hexOf(SyncTimePayload(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 58)))),
              "58 59 23 07 13 12 26");
    EXPECT_EQ(hexOf(SyncTimePayload(QDateTime(QDate(2000, 1, 3), QTime(0, 0, 0)))),
              "00 00 00 01 03 01 00");
}

TEST(Payload, OneByteSettings)
{
    TIniCrossConfigOptions c;
    // Defaults: both brightness levels 3, and a temperature correction of -10, F6 in two's
    // complement.
    EXPECT_EQ(hexOf(NorBrightPayload(c)), "03");
    EXPECT_EQ(hexOf(SpeBrightPayload(c)), "03");
    EXPECT_EQ(hexOf(TempCorrectPayload(c)), "F6");
    // Only the low byte is sent: 0x105 gives 05.
    c.Nor_BrightnessValue = 0x105;
    c.Spe_BrightnessValue = 1;
    EXPECT_EQ(hexOf(NorBrightPayload(c)), "05");
    EXPECT_EQ(hexOf(SpeBrightPayload(c)), "01");
    for (const auto& [value, byte] : {std::pair{-3, "FD"}, {10, "0A"}, {0, "00"}, {-128, "80"}}) {
        // Negative values go as two's complement: -3 is FD and -128 is 80.
        c.TempeCorrectValue = value;
        EXPECT_EQ(hexOf(TempCorrectPayload(c)), byte) << value;
    }
}

TEST(Payload, WeeklyWorkingHours)
{
    TIniCrossConfigOptions c;
    const std::string nonStop = "00 00 23 59 23 59 00 00";
    // By default every day is non-stop, and each non-stop day is the eight fixed bytes of nonStop.
    EXPECT_EQ(hexOf(NorWorkingHourPayload(c)), repeat(nonStop, 7));

    c.Nor_WorkingHourNonStopCheckedValue = "0,1,1,1,1,1,1";
    // Monday's flag 0 sends its four default times as hour-minute pairs in place of the non-stop
    // bytes.
    EXPECT_EQ(hexOf(NorWorkingHourPayload(c)), "09 00 12 00 14 00 18 00 " + repeat(nonStop, 6));

    // Each day reads its own value; two times make two pairs; an eighth flag adds nothing.
    c.Nor_WorkingHourNonStopCheckedValue = "1,1,1,1,1,0,0,0";
    c.Nor_WorkingHourSatValue = "10:30,16:45";
    c.Nor_WorkingHourSunValue = "08:00,12:00,13:00,20:15";
    EXPECT_EQ(hexOf(NorWorkingHourPayload(c)),
              repeat(nonStop, 5) + " 10 30 16 45 08 00 12 00 13 00 20 15");

    // Fewer flags, fewer days; any flag text but "0" is a non-stop day.
    c.Nor_WorkingHourNonStopCheckedValue = "0,yes";
    c.Nor_WorkingHourMonValue = "";
    // "0,yes" covers two days. Monday is not non-stop, but its empty value adds nothing; Tuesday
    // is non-stop. So the whole payload is one nonStop block.
    EXPECT_EQ(hexOf(NorWorkingHourPayload(c)), nonStop);
}

TEST(Payload, SpecialPeriods)
{
    TIniCrossConfigOptions c;
    const std::string period = "21 02 13 14 00 21 02 13 18 00";
    // By default seven zero flag bytes come first, then three periods. Each period is two
    // date-times of day, month, two-digit year, hour and minute.
    EXPECT_EQ(hexOf(SpeWorkingHourPayload(c)), "00 00 00 00 00 00 00 " + repeat(period, 3));

    c.Spe_WorkingHourNonStopCheckedValue = "0,1";
    c.Spe_WorkingHourTimeValue2 = "24-12-2025 09:15";
    // Two flags give two flag bytes, 01 for "0" and 00 for "1". TimeValue2's 24-12-2025 09:15 is
    // sent as 24 12 25 09 15.
    EXPECT_EQ(hexOf(SpeWorkingHourPayload(c)), "01 00 " + period + " 24 12 25 09 15");
}

TEST(Payload, PowerTimes)
{
    TIniCrossConfigOptions c;
    // Defaults are 08:00 on and 21:00 off.
    EXPECT_EQ(hexOf(NorPowerOnTimePayload(c)), "08 00");
    EXPECT_EQ(hexOf(NorPowerOffTimePayload(c)), "21 00");
    c.Nor_WorkingHourPowerCheckedValue = false;
    c.Nor_WorkingHourPowerOnTimeValue = "garbage"; // not read while the schedule is off
    // With the schedule off, both times go as 24 00.
    EXPECT_EQ(hexOf(NorPowerOnTimePayload(c)), "24 00");
    EXPECT_EQ(hexOf(NorPowerOffTimePayload(c)), "24 00");
}

TEST(Payload, TimeTextWithoutHexDigitsNamesKeyAndValue)
{
    struct Case
    {
        const char* name;
        void (*edit)(TIniCrossConfigOptions&);
        PayloadResult (*build)(const TIniCrossConfigOptions&);
        const char* key;
        const char* value;
    };
    // Each case breaks one time text. The payload must be empty, and the error must name both the
    // key and the value, an empty value shown as "".
    const Case cases[] = {
        {"day value",
         [](TIniCrossConfigOptions& c) {
             c.Nor_WorkingHourNonStopCheckedValue = "1,0,1,1,1,1,1";
             c.Nor_WorkingHourTueValue = "09:00,1x:00";
         },
         NorWorkingHourPayload, "TueValue", "09:00,1x:00"},
        {"short time",
         [](TIniCrossConfigOptions& c) {
             c.Nor_WorkingHourNonStopCheckedValue = "0";
             // A one-digit hour is refused like the other cases.
             c.Nor_WorkingHourMonValue = "9:00";
         },
         NorWorkingHourPayload, "MonValue", "9:00"},
        {"power on", [](TIniCrossConfigOptions& c) { c.Nor_WorkingHourPowerOnTimeValue = "8h00"; },
         NorPowerOnTimePayload, "PowerOnTimeValue", "8h00"},
        {"power off", [](TIniCrossConfigOptions& c) { c.Nor_WorkingHourPowerOFFTimeValue = ""; },
         NorPowerOffTimePayload, "PowerOFFTimeValue", "\"\""},
        {"special period",
         [](TIniCrossConfigOptions& c) { c.Spe_WorkingHourTimeValue3 = "21-02-13 14:00"; },
         SpeWorkingHourPayload, "TimeValue3", "21-02-13 14:00"},
    };
    for (const Case& k : cases) {
        TIniCrossConfigOptions c;
        k.edit(c);
        const PayloadResult r = k.build(c);
        EXPECT_FALSE(r.ok) << k.name;
        EXPECT_TRUE(r.payload.empty()) << k.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(k.key)))
            << k.name << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(k.value)))
            << k.name << ": " << r.error.toStdString();
    }
    // A non-stop day's value is never read.
    TIniCrossConfigOptions c;
    c.Nor_WorkingHourMonValue = "nonsense";
    // Monday is non-stop by default, so its value is skipped.
    EXPECT_TRUE(NorWorkingHourPayload(c).ok);
}

TCrossProgramData animationEntry()
{
    TCrossProgramData e;
    e.ProgramStyle = TAnimation;
    e.ProgramName = "5";
    e.ProgramReversed = false; // white clip
    e.ProramShowStyle = 1;     // static
    e.ProgramSpeed = 3;
    e.ProgramDelay = 2;
    e.ProgramFontSize = mbmid;
    e.MiniCrossVisible = false;
    e.TextColor = clLime;
    e.ProgramChecked = true;
    return e;
}

TEST(Payload, AnimationEntry)
{
    const PayloadResult r = ProgramPayload(animationEntry(), 2, tables);
    // Position 2 in byte 0 and 00 for a checked entry. Bytes 6 to 9 come from speed, delay, font
    // size and mini cross, followed by function F1, a colour byte and parameter 2A. The content is
    // length 00 02 and number 00 39.
    EXPECT_EQ(hexOf(r), "02 00 01 01 01 00 03 03 02 00 F1 01 2A " + Reserved15 + " 00 02 00 39");
    // 13 head bytes, 15 reserved and 4 content bytes make 32.
    EXPECT_EQ(r.payload.size(), 32u);
}

TEST(Payload, TextEntry)
{
    TCrossProgramData e;
    e.ProgramStyle = TText1;
    e.ProgramContent = "XYZ";
    e.ProramShowStyle = 3;
    e.ProgramSpeed = 5;
    e.ProgramDelay = 5;
    e.ProgramFontSize = mbbig;
    e.MiniCrossVisible = true;
    e.MiniCrossColor = clWhite;
    e.TextColor = clWhite;
    e.ProgramChecked = false;
    const PayloadResult r = ProgramPayload(e, 44, tables);
    // Position 44 is 2C and the unchecked entry has 01 in byte 1. The content is length 00 03,
    // then the ASCII of XYZ.
    EXPECT_EQ(hexOf(r), "2C 01 FF FF 00 00 01 09 03 02 F5 02 00 " + Reserved15 + " 00 03 58 59 5A");
    EXPECT_EQ(r.payload.size(), 33u);

    // One byte per character: e acute as E9; the euro sign (U+20AC), which one byte cannot
    // hold, as "?" rather than as its low byte AC (another character on the cross).
    e.ProgramContent = QString::fromUtf8("caf\u00e9 \u20ac");
    const ByteArray accented = ProgramPayload(e, 1, tables).payload;
    // 30 fixed bytes plus six characters.
    ASSERT_EQ(accented.size(), 36u);
    EXPECT_EQ(hexText(ByteArray(accented.begin() + 28, accented.end())), "00 06 63 61 66 E9 20 3F");
}

TEST(Payload, EntryHeadOfEveryKind)
{
    // Bytes 2-5 (show codes, style, reversed), 10 (function) and the content length and
    // content; every other head byte as for a checked green entry at position 1.
    struct Case
    {
        TProgram kind;
        int style;
        bool reversed;
        const char* text;
        const char* head;
        const char* function;
        const char* content;
    };
    // A reversed (green) animation sends parameter 00 and number 0B, animation 11 at position "2".
    // TText2 and TNone get function 00 and no content, even when TText2 has text.
    const Case cases[] = {
        {TAnimation, 2, true, "", "02 02 02 00", "F1 01 00", "00 02 00 0B"}, // green: no param
        {TDate, 3, true, "", "FF FF 00 01", "F2 01 00", "00 00"},
        {TDate, 2, false, "", "FF FF 02 00", "F2 01 00", "00 00"},
        {TTime, 5, true, "", "05 05 00 01", "F3 01 00", "00 00"},
        {TTem, 1, false, "", "01 01 00 00", "F4 01 00", "00 00"},
        {TText1, 4, false, "ab", "FE FE 00 00", "F5 01 00", "00 02 61 62"},
        {TText1, 7, true, "", "07 07 00 01", "F5 01 00", "00 00"},
        {TText2, 2, true, "ab", "02 02 00 01", "00 01 00", "00 00"},
        {TNone, -1, false, "", "FF FF 00 00", "00 01 00", "00 00"},
    };
    for (const Case& k : cases) {
        TCrossProgramData e;
        e.ProgramStyle = k.kind;
        e.ProgramName = "2";
        e.ProramShowStyle = k.style;
        e.ProgramReversed = k.reversed;
        e.ProgramContent = k.text;
        e.ProgramSpeed = 1;
        e.ProgramDelay = 1;
        e.MiniCrossColor = clLime;
        e.TextColor = clLime;
        // Position 1, checked, speed 1 and delay 1 give byte 1 as 00 and the fixed 07 01 01 01
        // between the head and the function bytes.
        EXPECT_EQ(hexOf(ProgramPayload(e, 1, tables)), std::string("01 00 ") + k.head +
                                                           " 07 01 01 01 " + k.function + " " +
                                                           Reserved15 + " " + k.content)
            << int(k.kind) << " style " << k.style;
    }
}

TEST(Payload, OutOfRangeLevelsSendTheNearestLevel)
{
    TCrossProgramData e = animationEntry();
    e.ProgramSpeed = 0;
    e.ProgramDelay = 9;
    const ByteArray p = ProgramPayload(e, 1, tables).payload;
    ASSERT_EQ(p.size(), 32u);
    // Speed 0 sends 07, the byte speed 1 gets in EntryHeadOfEveryKind. Delay 9 sends 09, the byte
    // delay 5 gets in TextEntry.
    EXPECT_EQ(p[6], 7);
    EXPECT_EQ(p[7], 9);
}

TEST(Payload, AnimationOutsideTheTablesNamesTheEntry)
{
    // A position past the five-animation table, zero, a negative, empty, non-numeric or too-large
    // name is refused. The error holds the entry number and the quoted name.
    for (const char* name : {"6", "0", "-1", "", "abc", "300"}) {
        TCrossProgramData e = animationEntry();
        e.ProgramName = name;
        const PayloadResult r = ProgramPayload(e, 7, tables);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_TRUE(r.payload.empty()) << name;
        EXPECT_TRUE(r.error.contains(QStringLiteral("entry 7"))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("\"%1\"").arg(name))) << r.error.toStdString();
    }
    // A green clip needs no parameter byte, so a short parameter table does not stop it.
    const std::vector<std::uint8_t> noParams;
    TCrossProgramData green = animationEntry();
    green.ProgramReversed = true;
    // A green clip builds with an empty parameter table, while the white clip of animationEntry
    // does not.
    EXPECT_TRUE(ProgramPayload(green, 1, {numbers, noParams}).ok);
    EXPECT_FALSE(ProgramPayload(animationEntry(), 1, {numbers, noParams}).ok);
    // Other kinds never read the tables.
    TCrossProgramData text;
    text.ProgramStyle = TText1;
    text.ProgramName = "99";
    // "99" would be outside the tables, but a text entry never looks its name up.
    EXPECT_TRUE(ProgramPayload(text, 1, {noParams, noParams}).ok);
}

TEST(Payload, TextLongerThanAnEntryCarriesIsSentAsItsFirst900Characters)
{
    // Longer than the 16-bit length field could announce, and with a line break: the entry
    // text rule cuts it to what the text box holds.
    TCrossProgramData e;
    e.ProgramStyle = TText1;
    e.ProgramContent = QStringLiteral("a\r\n") + QString(65505, QLatin1Char('b'));
    const PayloadResult r = ProgramPayload(e, 3, tables);
    ASSERT_TRUE(r.ok);
    // 30 fixed bytes plus 900 characters.
    ASSERT_EQ(r.payload.size(), 930u);
    // 900 is 0x0384, high byte first.
    EXPECT_EQ(r.payload[28], 0x03); // 900
    EXPECT_EQ(r.payload[29], 0x84);
    // The line break became a single space: "a", 20, then the first b.
    EXPECT_EQ(hexText(ByteArray(r.payload.begin() + 30, r.payload.begin() + 34)), "61 20 62 62");
    EXPECT_EQ(r.payload.back(), 0x62);
}

TEST(Payload, SmallCommands)
{
    EXPECT_EQ(hexOf(MasterSNPayload("00000-0000")), "30 30 30 30 30 2D 30 30 30 30");
    // The list is a count byte followed by the ids, with duplicates kept.
    EXPECT_EQ(hexOf(RandomAnimationListPayload({})), "00");
    EXPECT_EQ(hexOf(RandomAnimationListPayload({3, 57, 3})), "03 03 39 03");
    // 256 ids cannot be counted in one byte and are refused; 255 gives count FF.
    EXPECT_FALSE(RandomAnimationListPayload(std::vector<std::uint8_t>(256, 1)).ok);
    EXPECT_EQ(hexOf(RandomAnimationListPayload(std::vector<std::uint8_t>(255, 1))).substr(0, 5),
              "FF 01");
    EXPECT_EQ(hexOf(RandomAnimationEnablePayload(0)), "00");
    EXPECT_EQ(hexOf(RandomAnimationEnablePayload(1)), "01");
    // State 2, the No answer, sends 00 like state 0.
    EXPECT_EQ(hexOf(RandomAnimationEnablePayload(2)), "00");
    // The contour mode is sent plus one.
    EXPECT_EQ(hexOf(ContourPayload(0)), "01");
    EXPECT_EQ(hexOf(ContourPayload(1)), "02");
    EXPECT_EQ(hexOf(ContourPayload(2)), "03");
}

TEST(Payload, DispatcherPicksTheBuilderAndItsArgument)
{
    TIniCrossConfigOptions c;
    c.TempeCorrectValue = -3;
    c.ContourValue = 2;
    const std::vector<std::uint8_t> ids = {4, 9};
    // Sources built from the config, the five-animation tables, random ids {4, 9}, state 1 and a
    // fixed time.
    const PayloadSources src{c,   numbers, params,
                             ids, 1,       QDateTime(QDate(2026, 12, 10), QTime(14, 5, 9))};
    const TCrossProgramData entry = animationEntry();
    // arg carries what some commands need beyond the sources: the entry for Program, the serial
    // for MasterSN and raw bytes for TransportFirmware, which come back unchanged.
    DataDecodeArg arg;
    arg.entry = &entry;
    arg.serial = "AB123-4567";
    arg.bytes = {0x7E, 0x00, 0xFF};

    const struct
    {
        Cmd cmd;
        std::uint8_t id;
        std::string payload;
    } cases[] = {
        {Cmd::TCmd_SyncTime, 0, "09 05 14 04 10 12 26"},
        {Cmd::TCmd_Nor_Bright, 0, "03"},
        {Cmd::TCmd_Spe_Bright, 0, "03"},
        {Cmd::TCmd_Nor_WorkingHour, 0, repeat("00 00 23 59 23 59 00 00", 7)},
        {Cmd::TCmd_Nor_PowerOnTime, 0, "08 00"},
        {Cmd::TCmd_Nor_PowerOffTime, 0, "21 00"},
        {Cmd::TCmd_Program, 2,
         "02 00 01 01 01 00 03 03 02 00 F1 01 2A " + Reserved15 + " 00 02 00 39"},
        {Cmd::TCmd_MasterSN, 0, "41 42 31 32 33 2D 34 35 36 37"},
        {Cmd::TCmd_TempCorrect, 0, "FD"},
        {Cmd::TCmd_ShowSNAndSoftVersion, 5, ""},
        {Cmd::TCmd_ShowHardVersion, 0, "00"},
        {Cmd::TCmd_TransportFirmware, 0, "7E 00 FF"},
        {Cmd::TCmd_UpgradeFirmware, 0, "00"},
        {Cmd::TCmd_none, 5, ""},
        {Cmd::TCmd_Over, 5, ""},
        {Cmd::TCom_Contour, std::uint8_t(c.ContourValue), "03"},
        {Cmd::TCmd_TransportAnmiFrame, 5, ""},
        {Cmd::TCmd_RandomAnimationList, 0, "02 04 09"},
        {Cmd::TCmd_RandomAnimationEnable, 0, "01"},
    };
    // Program reads the id as the entry position, 2 here. Rows with an empty payload send nothing
    // whatever their id.
    for (const auto& k : cases)
        EXPECT_EQ(hexOf(DataDecode(arg, k.cmd, k.id, src)), k.payload) << int(k.cmd);

    // With no entry in arg, Program fails. Framed, the one-byte brightness payload starts with 7E,
    // direction 01, the ten serial characters and C2, and ends with 7E.
    EXPECT_FALSE(DataDecode({}, Cmd::TCmd_Program, 1, src).ok);
    // Built and framed: the brightness frame to the unused master serial.
    EXPECT_EQ(
        hexText(Decode(DataDecode({}, Cmd::TCmd_Nor_Bright, 0, src).payload, Cmd::TCmd_Nor_Bright,
                       TProgramSendDirection::TPC2Device, "00000-0000")),
        "7E 01 30 30 30 30 30 2D 30 30 30 30 C2 00 01 03 5D 56 7E");
}

TEST(Payload, ProcessSourcesReadTheSharedState)
{
    ProcessStateGuard saved;
    TIniCrossConfigOptions c;
    c.Nor_BrightnessValue = 5;
    setCrossConfigInstance(&c);
    FakeClock clock;
    clock.current = QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1));
    setAppClock(&clock);
    RandomAnimationIDs = {7};
    RandomAnimationState = 1;

    // Gathers the current shared state, so each value set above shows up in the payloads.
    const PayloadSources src = processPayloadSources();
    EXPECT_EQ(hexOf(DataDecode({}, Cmd::TCmd_Nor_Bright, 0, src)), "05");
    // 08:00:01 on Sunday 13 December 2026.
    EXPECT_EQ(hexOf(DataDecode({}, Cmd::TCmd_SyncTime, 0, src)), "01 00 08 07 13 12 26");
    // One id, so count 01, then 07.
    EXPECT_EQ(hexOf(DataDecode({}, Cmd::TCmd_RandomAnimationList, 0, src)), "01 07");
    EXPECT_EQ(hexOf(DataDecode({}, Cmd::TCmd_RandomAnimationEnable, 0, src)), "01");
}

} // namespace

TEST(WireShowStyle, ByKindAndStyle)
{
    struct Case
    {
        TProgram kind;
        int style;
        int wire;
    };
    const Case cases[] = {
        {TText1, 3, 255}, {TText1, 4, 254}, {TText1, 2, 2}, {TText1, 5, 5},        {TDate, 0, 255},
        {TDate, 3, 255},  {TTime, 4, 4},    {TTem, 2, 2},   {TAnimation, -1, 255},
    };
    // Text styles 3 and 4 become 255 and 254, while other text, time and temperature styles pass
    // through unchanged. Dates and the style -1 animation give 255.
    for (const Case& c : cases)
        EXPECT_EQ(WireShowStyle(c.kind, c.style), c.wire) << int(c.kind) << "/" << c.style;
}
