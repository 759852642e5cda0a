/*
 * Turns the configuration, one program entry, the animation tables, the random-play choice and a
 * timestamp into the payload bytes of each device command. DataDecode switches on the command and
 * hands each builder only the part of PayloadSources it needs. Each builder returns a
 * PayloadResult: either the bytes, or a message naming the bad setting or entry. Time settings are
 * text whose digit pairs are read as hexadecimal, so the decimal digits the user typed become
 * packed-decimal bytes directly. The two transport builders near the end return raw bytes and are
 * not reached through the dispatcher.
 */
#include "link/DataDecode.h"
#include "core/AnimationTables.h"
#include "core/Clock.h"
#include "core/CommaText.h"
#include "core/EntryText.h"
#include "core/Levels.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/WireShowStyle.h"
#include <algorithm>
#include <optional>

namespace {

// Two decimal digits in one byte, tens in the high nibble: 59 gives 0x59. Only the last two digits
// survive, so 2024 gives 0x24.
std::uint8_t packedDecimal(int v)
{
    return std::uint8_t(((v / 10) % 10) << 4 | (v % 10));
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Characters pos and pos + 1 (counting from 1) read as two hexadecimal digits: "09" gives 0x09,
// the packed-decimal byte of the number written there.
std::optional<std::uint8_t> hexPair(const QString& text, int pos)
{
    // Both characters must exist: pos 4 needs at least five characters, and a position below 1 is
    // refused.
    if (pos < 1 || text.size() < pos + 1)
        return std::nullopt;
    // at(pos - 1) is the first character because pos counts from 1; a character that is not a hex
    // digit makes the whole pair missing.
    const int hi = hexDigit(text.at(pos - 1));
    const int lo = hexDigit(text.at(pos));
    if (hi < 0 || lo < 0)
        return std::nullopt;
    return std::uint8_t(hi << 4 | lo);
}

// Appends the hex pairs at the given positions of item; false when one is not there.
template <std::size_t N>
bool appendHexPairs(ByteArray& out, const QString& item, const int (&positions)[N])
{
    // Pairs are collected apart and appended only when every one has read, so a failing item
    // leaves out untouched.
    std::uint8_t bytes[N];
    for (std::size_t i = 0; i < N; ++i) {
        const auto b = hexPair(item, positions[i]);
        if (!b)
            return false;
        bytes[i] = *b;
    }
    out.insert(out.end(), bytes, bytes + N);
    return true;
}

QString badTimeText(const QString& section, const QString& key, const QString& value,
                    const QString& form)
{
    return QStringLiteral("The setting [%1] %2 holds \"%3\", which is not a time of the form %4.")
        .arg(section, key, value, form);
}

// Positions of the digit pairs. "08:30" gives 08 30. "25-12-2023 18:45" gives 25 12 23 18 45, with
// position 9 taking the last two digits of the year. The separator characters are never read.
constexpr int HourMinute[] = {1, 4};
constexpr int DayMonthYearHourMinute[] = {1, 4, 9, 12, 15};

PayloadResult powerTime(const TIniCrossConfigOptions& config, const QString& value,
                        const QString& key)
{
    ByteArray out;
    // With the power setting off, the value text is not read at all and the fixed two bytes are
    // sent, even when that text is malformed.
    if (!config.Nor_WorkingHourPowerCheckedValue)
        return PayloadResult::success({0x24, 0x00});
    if (!appendHexPairs(out, value, HourMinute))
        return PayloadResult::failure(
            badTimeText(QStringLiteral("Nor_WorkingHour"), key, value, QStringLiteral("hh:mm")));
    return PayloadResult::success(std::move(out));
}

bool isWhite(TColor c)
{
    // Only the low 24 bits are compared, so a colour whose top byte is set still counts as white
    // when its RGB part matches.
    return (c & 0xFFFFFF) == clWhite;
}

std::uint8_t glyphCode(TProgramFontSizeAAA size)
{
    switch (size) {
    case mbsmall:
        return 1;
    case mbmid:
        return 2;
    case mbbig:
        return 3;
    }
    // Reached only for a value outside the three enumerators, which is sent as the small size.
    return 1;
}

std::uint8_t functionCode(TProgram kind)
{
    switch (kind) {
    case TAnimation:
        return 0xF1;
    case TDate:
        return 0xF2;
    case TTime:
        return 0xF3;
    case TTem:
        return 0xF4;
    case TText1:
        return 0xF5;
    // Every other kind sends 0x00 as its function code.
    default:
        return 0x00;
    }
}

QString entryText(const TCrossProgramData& entry, std::uint8_t ProgramID)
{
    return QStringLiteral("Program entry %1 (animation \"%2\")")
        .arg(ProgramID)
        .arg(entry.ProgramName);
}

} // namespace

// Seven packed-decimal bytes, seconds first: 18:45:07 begins 07 45 18, followed by weekday, day,
// month and two-digit year. The ((y % 100) + 100) % 100 step keeps even a negative year within
// 0..99.
PayloadResult SyncTimePayload(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    // Qt counts Monday 1 .. Sunday 7, as the cross does.
    return PayloadResult::success({packedDecimal(t.second()), packedDecimal(t.minute()),
                                   packedDecimal(t.hour()), packedDecimal(d.dayOfWeek()),
                                   packedDecimal(d.day()), packedDecimal(d.month()),
                                   packedDecimal(((d.year() % 100) + 100) % 100)});
}

PayloadResult NorBrightPayload(const TIniCrossConfigOptions& config)
{
    // Only the low byte of the setting is sent, so 300 goes out as 0x2C.
    return PayloadResult::success({std::uint8_t(config.Nor_BrightnessValue & 0xFF)});
}

PayloadResult SpeBrightPayload(const TIniCrossConfigOptions& config)
{
    return PayloadResult::success({std::uint8_t(config.Spe_BrightnessValue & 0xFF)});
}

PayloadResult NorWorkingHourPayload(const TIniCrossConfigOptions& config)
{
    struct Day
    {
        const char* key;
        const QString& value;
    };
    // The entries refer to the strings inside config, so the table holds no copies and is valid
    // only during this call.
    const Day week[7] = {
        {"MonValue", config.Nor_WorkingHourMonValue}, {"TueValue", config.Nor_WorkingHourTueValue},
        {"WedValue", config.Nor_WorkingHourWedValue}, {"ThuValue", config.Nor_WorkingHourThuValue},
        {"FriValue", config.Nor_WorkingHourFriValue}, {"SatValue", config.Nor_WorkingHourSatValue},
        {"SunValue", config.Nor_WorkingHourSunValue}};
    // One flag per day from Monday. A day beyond the end of the flag list adds no bytes at all,
    // and flags past the seventh are ignored.
    const QStringList flags = SplitCommaText(config.Nor_WorkingHourNonStopCheckedValue);
    ByteArray out;
    for (qsizetype i = 0; i < flags.size() && i < 7; ++i) {
        // Any flag other than "0" marks the day non-stop and sends a fixed eight-byte block
        // without reading that day's times.
        if (flags.at(i) != QLatin1String("0")) {
            out.insert(out.end(), {0x00, 0x00, 0x23, 0x59, 0x23, 0x59, 0x00, 0x00});
            continue;
        }
        const Day& day = week[i];
        // Each comma item of the day's text adds two bytes: "08:00,18:00" adds 08 00 18 00. The
        // first bad item aborts the whole payload.
        for (const QString& item : SplitCommaText(day.value)) {
            if (!appendHexPairs(out, item, HourMinute))
                return PayloadResult::failure(badTimeText(QStringLiteral("Nor_WorkingHour"),
                                                          QLatin1String(day.key), day.value,
                                                          QStringLiteral("hh:mm")));
        }
    }
    return PayloadResult::success(std::move(out));
}

PayloadResult SpeWorkingHourPayload(const TIniCrossConfigOptions& config)
{
    const QStringList flags = SplitCommaText(config.Spe_WorkingHourNonStopCheckedValue);
    ByteArray out;
    // One status byte per flag, inverted: "0" becomes 1 and anything else 0, so "0,1,0" starts the
    // payload with 01 00 01. This loop is not capped at three.
    for (const QString& flag : flags)
        out.push_back(flag == QLatin1String("0") ? 1 : 0);
    const QString* periods[3] = {&config.Spe_WorkingHourTimeValue1,
                                 &config.Spe_WorkingHourTimeValue2,
                                 &config.Spe_WorkingHourTimeValue3};
    // The periods follow all the status bytes, five bytes per item, for as many of the three
    // periods as there are flags, whatever each flag says.
    for (qsizetype i = 0; i < flags.size() && i < 3; ++i) {
        for (const QString& item : SplitCommaText(*periods[i])) {
            if (!appendHexPairs(out, item, DayMonthYearHourMinute))
                return PayloadResult::failure(badTimeText(
                    QStringLiteral("Spe_WorkingHour"), QStringLiteral("TimeValue%1").arg(i + 1),
                    *periods[i], QStringLiteral("dd-mm-yyyy hh:mm")));
        }
    }
    return PayloadResult::success(std::move(out));
}

PayloadResult NorPowerOnTimePayload(const TIniCrossConfigOptions& config)
{
    return powerTime(config, config.Nor_WorkingHourPowerOnTimeValue,
                     QStringLiteral("PowerOnTimeValue"));
}

PayloadResult NorPowerOffTimePayload(const TIniCrossConfigOptions& config)
{
    return powerTime(config, config.Nor_WorkingHourPowerOFFTimeValue,
                     QStringLiteral("PowerOFFTimeValue"));
}

PayloadResult ProgramPayload(const TCrossProgramData& entry, std::uint8_t ProgramID,
                             const AnimationTables& tables)
{
    const TProgram kind = entry.ProgramStyle;
    const bool animation = kind == TAnimation;
    // Only an animation that is not reversed sends a byte from the params table; every other entry
    // sends 0 in that place.
    const bool whiteClip = animation && !entry.ProgramReversed;

    // An animation entry names its catalogue position; a program file made with another
    // catalogue may name one the tables do not hold.
    std::size_t index = 0;
    if (animation) {
        bool ok = false;
        // ProgramName holds the 1-based catalogue position as text, so "3" selects index 2 of each
        // table. A white clip also needs that position in params, which may be shorter than
        // numbers.
        const int n = entry.ProgramName.toInt(&ok);
        if (!ok || n < 1 || std::size_t(n) > tables.numbers.size() ||
            (whiteClip && std::size_t(n) > tables.params.size()))
            return PayloadResult::failure(
                entryText(entry, ProgramID) +
                QStringLiteral(" names an animation that the animation catalogue does not hold."));
        index = std::size_t(n - 1);
    }

    const QString text = EntryText::contentOf(kind, entry.ProgramContent);
    // Content is two bytes for an animation, one byte per character for a text, and none for the
    // other kinds.
    std::size_t contentLength = 0;
    if (animation)
        contentLength = 2;
    else if (kind == TText1)
        contentLength = std::size_t(text.size());
    // The length fields are 16 bits; a longer text would be sent with a wrong length.
    if (30 + contentLength > 0xFFFF)
        return PayloadResult::failure(
            QStringLiteral("Program entry %1 holds a text too long to send.").arg(ProgramID));

    // The style byte is the raw show style for animations, that style with 3 turned into 0 for
    // dates, and 0 for every other kind.
    std::uint8_t showStyleByte = 0;
    if (animation)
        showStyleByte = std::uint8_t(entry.ProramShowStyle);
    else if (kind == TDate)
        showStyleByte = entry.ProramShowStyle == 3 ? 0 : std::uint8_t(entry.ProramShowStyle);

    const std::uint8_t show = WireShowStyle(kind, entry.ProramShowStyle);

    // Thirteen field bytes, fifteen zero bytes and a two-byte length make up the fixed 30 bytes
    // reserved here.
    ByteArray out;
    out.reserve(30 + contentLength);
    out.push_back(ProgramID);
    // Inverted: a ticked entry sends 0 and an unticked one sends 1.
    out.push_back(entry.ProgramChecked ? 0 : 1);
    out.push_back(show);
    out.push_back(show);
    out.push_back(showStyleByte);
    // For an animation, reversal has already chosen the white-clip byte, so this byte is 0 there.
    out.push_back(!animation && entry.ProgramReversed ? 1 : 0);
    // Levels outside 1-5 come only from a damaged program file: send the nearest level.
    out.push_back(std::uint8_t(LevelToSpeed(std::clamp<int>(entry.ProgramSpeed, 1, 5))));
    out.push_back(std::uint8_t(LevelToDelay(std::clamp<int>(entry.ProgramDelay, 1, 5))));
    out.push_back(glyphCode(entry.ProgramFontSize));
    // 0 when the mini cross is hidden, 2 when it is white, 1 for any other colour.
    out.push_back(!entry.MiniCrossVisible ? 0 : isWhite(entry.MiniCrossColor) ? 2 : 1);
    out.push_back(functionCode(kind));
    out.push_back(isWhite(entry.TextColor) ? 2 : 1);
    out.push_back(whiteClip ? tables.params[index] : 0);
    out.insert(out.end(), 15, 0x00);
    // The length is big-endian: a 300-character text gives 01 2C.
    out.push_back(std::uint8_t(contentLength >> 8));
    out.push_back(std::uint8_t(contentLength & 0xFF));
    if (animation) {
        out.push_back(0x00);
        out.push_back(tables.numbers[index]);
    } else if (kind == TText1) {
        // Each character is cut to its low eight bits, so a character above U+00FF loses its high
        // byte.
        for (const QChar c : text)
            out.push_back(std::uint8_t(c.unicode()));
    }
    return PayloadResult::success(std::move(out));
}

PayloadResult MasterSNPayload(const std::string& serial)
{
    // The serial's characters as bytes, with no length prefix and no terminator.
    return PayloadResult::success(ByteArray(serial.begin(), serial.end()));
}

PayloadResult TempCorrectPayload(const TIniCrossConfigOptions& config)
{
    return PayloadResult::success({std::uint8_t(config.TempeCorrectValue & 0xFF)});
}

PayloadResult ContourPayload(std::uint8_t ProgramID)
{
    // One more than ProgramID, wrapping in eight bits: 255 gives 0.
    return PayloadResult::success({std::uint8_t(ProgramID + 1)});
}

PayloadResult RandomAnimationListPayload(const std::vector<std::uint8_t>& ids)
{
    // The count is one byte; a longer list would be read wrongly by the cross.
    if (ids.size() > 0xFF)
        return PayloadResult::failure(
            QStringLiteral("The animation catalogue lists %1 random animations; at most 255 "
                           "can be sent.")
                .arg(ids.size()));
    ByteArray out;
    out.reserve(ids.size() + 1);
    // Count first, then the ids: {7, 9} gives 02 07 09, and an empty list gives the single byte
    // 00.
    out.push_back(std::uint8_t(ids.size()));
    out.insert(out.end(), ids.begin(), ids.end());
    return PayloadResult::success(std::move(out));
}

PayloadResult RandomAnimationEnablePayload(std::uint8_t randomAnimationState)
{
    // Only state 1 enables; any other value sends 0.
    return PayloadResult::success({std::uint8_t(randomAnimationState == 1 ? 1 : 0)});
}

PayloadSources processPayloadSources()
{
    // The time is read once, here, so every payload built from one PayloadSources carries the same
    // clock reading.
    return {CrossConfig(),      AnimationNumbers,     AnimationParams,
            RandomAnimationIDs, RandomAnimationState, appClock().now()};
}

namespace {
void appendBig16(ByteArray& out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}
// Big-endian: 0x01020304 gives 01 02 03 04.
void appendBig32(ByteArray& out, std::uint32_t v)
{
    appendBig16(out, std::uint16_t(v >> 16));
    appendBig16(out, std::uint16_t(v));
}
} // namespace

// Five header bytes, then the chunk. A null data pointer gives the header alone, whatever length
// says.
ByteArray TransportFirmwarePayload(std::uint8_t MastFlog, std::uint32_t offset,
                                   const std::uint8_t* data, std::size_t length)
{
    ByteArray out;
    out.reserve(5 + length);
    out.push_back(MastFlog);
    appendBig32(out, offset);
    if (data)
        out.insert(out.end(), data, data + length);
    return out;
}

// Eighteen header bytes: 2 for AnmiID, 4 constant, 2 and 2, then 4 and 4.
ByteArray TransportAnmiFramePayload(std::uint16_t AnmiID, std::uint16_t StaticFrame,
                                    std::uint16_t MirrorID, std::uint32_t totalSize,
                                    std::uint32_t offset, const std::uint8_t* data,
                                    std::size_t length)
{
    ByteArray out;
    out.reserve(18 + length);
    appendBig16(out, AnmiID);
    out.insert(out.end(), {0x13, 0x12, 0x06, 0x8D});
    appendBig16(out, StaticFrame);
    appendBig16(out, MirrorID);
    appendBig32(out, totalSize);
    appendBig32(out, offset);
    if (data)
        out.insert(out.end(), data, data + length);
    return out;
}

PayloadResult DataDecode(const DataDecodeArg& PData, TProgramSendCmd Cmd, std::uint8_t ProgramID,
                         const PayloadSources& sources)
{
    const TIniCrossConfigOptions& config = sources.config;
    switch (Cmd) {
    case TProgramSendCmd::TCmd_SyncTime:
        return SyncTimePayload(sources.now);
    case TProgramSendCmd::TCmd_Nor_Bright:
        return NorBrightPayload(config);
    case TProgramSendCmd::TCmd_Spe_Bright:
        return SpeBrightPayload(config);
    case TProgramSendCmd::TCmd_Nor_WorkingHour:
        return NorWorkingHourPayload(config);
    case TProgramSendCmd::TCmd_Spe_WorkingHour:
        return SpeWorkingHourPayload(config);
    case TProgramSendCmd::TCmd_Nor_PowerOnTime:
        return NorPowerOnTimePayload(config);
    case TProgramSendCmd::TCmd_Nor_PowerOffTime:
        return NorPowerOffTimePayload(config);
    case TProgramSendCmd::TCmd_Program:
        // This is the only command that fails for lack of its argument; the entry pointer is read
        // only here.
        if (!PData.entry)
            return PayloadResult::failure(QStringLiteral("No program entry to send."));
        return ProgramPayload(*PData.entry, ProgramID,
                              {sources.animationNumbers, sources.animationParams});
    case TProgramSendCmd::TCmd_MasterSN:
        return MasterSNPayload(PData.serial);
    case TProgramSendCmd::TCmd_TempCorrect:
        return TempCorrectPayload(config);
    case TProgramSendCmd::TCmd_ShowSNAndSoftVersion:
    case TProgramSendCmd::TCmd_Over:
    case TProgramSendCmd::TCmd_none:
    case TProgramSendCmd::TCmd_TransportAnmiFrame:
        // These commands carry no payload, so an empty one is returned.
        return PayloadResult::success({});
    case TProgramSendCmd::TCmd_ShowHardVersion:
    case TProgramSendCmd::TCmd_UpgradeFirmware:
        // ProgramID is the one payload byte.
        return PayloadResult::success({ProgramID});
    case TProgramSendCmd::TCmd_TransportFirmware:
        return PayloadResult::success(PData.bytes);
    case TProgramSendCmd::TCom_Contour:
        return ContourPayload(ProgramID);
    case TProgramSendCmd::TCmd_RandomAnimationList:
        return RandomAnimationListPayload(sources.randomAnimationIDs);
    case TProgramSendCmd::TCmd_RandomAnimationEnable:
        return RandomAnimationEnablePayload(sources.randomAnimationState);
    }
    // Reached only by a value outside the listed enumerators, and it gives an empty payload.
    return PayloadResult::success({});
}
