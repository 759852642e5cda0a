/*
 * Holds the 36-field layout and converts between list entries and table rows without touching a
 * file. For saving, toRows builds one row per entry in reverse list order, each repeating the
 * settings, and checkSizes then measures each row. For reading, convert takes a RawTable, finds
 * the fields by name, reads the values through toText, toInteger and toBoolean, and rebuilds the
 * entries from the bottom row up. These readers accept a value held as a string, an integer or a
 * Boolean, so a number stored as text and one stored as an integer read alike. The colour
 * conversions and splitContent serve both directions.
 */
#include "core/ProgramTable.h"
#include "core/EntryText.h"
#include "core/TIniCrossConfigOptions.h"
#include <limits>

namespace ProgramTable {

namespace {
using enum FieldType;

// The order here must follow FieldPos, because rows are indexed by those positions; the
// static_assert checks only that the last position is 35. The content pieces allow 210 characters,
// though splitContent fills at most 200, and they are the only fields not marked required.
constexpr std::array<Field, FieldCount> kFields = {{
    {"index", String, 2, true},
    {"MiniCrossColor", String, 50, true},
    {"MiniCrossVisible", Boolean, 0, true},
    {"TextColor", String, 50, true},
    {"ProgramStyle", Integer, 0, true},
    {"ProgramName", String, 50, true},
    {"ProgramCrossFontName", String, 50, true},
    {"ProgramCrossFontsize", Integer, 0, true},
    {"ProgramCrossFontbold", Boolean, 0, true},
    {"ProgramCrossFontitalic", Boolean, 0, true},
    {"ProgramCrossFontunderline", Boolean, 0, true},
    {"ProgramFontSize", Integer, 0, true},
    {"ProgramReversed", Boolean, 0, true},
    {"ProramShowStyle", Integer, 0, true},
    {"ProgramSpeed", Integer, 0, true},
    {"ProgramDelay", Integer, 0, true},
    {"ProgramContent1", String, 210, false},
    {"ProgramContent2", String, 210, false},
    {"ProgramContent3", String, 210, false},
    {"ProgramContent4", String, 210, false},
    {"ProgramContent5", String, 210, false},
    {"ProgramContent6", String, 210, false},
    {"ProgramContent7", String, 210, false},
    {"ProgramChecked", Boolean, 0, true},
    {"Nor_BrightnessValue", Integer, 0, true},
    {"Nor_WorkingHour_SunValue", String, 50, true},
    {"Nor_WorkingHour_MonValue", String, 50, true},
    {"Nor_WorkingHour_TueValue", String, 50, true},
    {"Nor_WorkingHour_WedValue", String, 50, true},
    {"Nor_WorkingHour_ThuValue", String, 50, true},
    {"Nor_WorkingHour_FriValue", String, 50, true},
    {"Nor_WorkingHour_SatValue", String, 50, true},
    {"NonStopCheckedValue", String, 50, true},
    {"PowerCheckedValue", Boolean, 0, true},
    {"PowerOnTimeValue", String, 50, true},
    {"PowerOFFTimeValue", String, 50, true},
}};

// The standard colour names and their values.
struct NamedColor
{
    const char* name;
    TColor value;
};
// Values use the 0x00BBGGRR layout, so clRed is 0x0000FF. No value appears twice, so a colour maps
// to at most one name.
constexpr NamedColor kColorNames[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
bool isAsciiHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Integer types of any width and sign count here; Bool and floating-point values do not, so toText
// refuses them.
bool isIntegerVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Text of a string field; none for a value that is no text. An empty value is an empty text
// (legacy tables keep empty texts so).
std::optional<QString> toText(const QVariant& v)
{
    // A missing or null value reads as empty text, so an empty string field passes. An integer
    // becomes its decimal text, so 12 gives "12". Any other type is refused.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("");
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (isIntegerVariant(v))
        return v.toString();
    return std::nullopt;
}

std::optional<qint64> toInteger(const QVariant& v, qint64 lo, qint64 hi)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    qint64 n = 0;
    // A ULongLong above the qint64 maximum is refused rather than wrapped to a negative number.
    if (v.typeId() == QMetaType::ULongLong) {
        const qulonglong u = v.toULongLong(&ok);
        if (!ok || u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        n = qint64(u);
    } else if (isIntegerVariant(v)) {
        n = v.toLongLong(&ok);
    } else if (v.typeId() == QMetaType::Bool) {
        n = v.toBool() ? 1 : 0;
        ok = true;
    } else if (v.typeId() == QMetaType::QString) {
        // Text is trimmed and read in base 10, so " 12 " gives 12, while "12.5" or "0x0C" fail.
        // Every result must also lie in lo..hi, so a speed of 300 against 0..255 is refused.
        n = v.toString().trimmed().toLongLong(&ok, 10);
    }
    if (!ok || n < lo || n > hi)
        return std::nullopt;
    return n;
}

std::optional<bool> toBoolean(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isIntegerVariant(v)) {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return n != 0;
    }
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // As text, only "1", "0", "true" and "false" (in any case) are Booleans, so "yes" or "2"
        // is refused. An integer 2, by contrast, reads as true.
        if (s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}
} // namespace

const std::array<Field, FieldCount>& fields()
{
    return kFields;
}

int fieldIndex(const QString& name)
{
    // A linear, case-insensitive search, so "programname" finds F_ProgramName.
    for (int i = 0; i < FieldCount; ++i)
        if (name.compare(QLatin1String(kFields[std::size_t(i)].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString colorToText(TColor color)
{
    for (const NamedColor& c : kColorNames)
        if (c.value == color)
            return QLatin1String(c.name);
    // With no standard name, the colour becomes "$" and eight lower-case hex digits: 0x00123456
    // gives "$00123456".
    return QLatin1Char('$') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0'));
}

std::optional<TColor> colorFromText(const QString& text)
{
    for (const NamedColor& c : kColorNames)
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    if (text.startsWith(QLatin1Char('$'))) {
        const QStringView digits = QStringView(text).mid(1);
        // A bare "$" or more than eight digits is refused. Each character is checked first, so
        // signs, spaces or prefixes never reach toUInt.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        for (QChar ch : digits)
            if (!isAsciiHexDigit(ch))
                return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        return ok ? std::optional<TColor>(value) : std::nullopt;
    }
    // Decimal, as a signed 32-bit number (system colours are negative).
    if (text.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass, with an optional leading minus. toInt then refuses a lone "-" and
    // anything outside the int range.
    for (int i = 0; i < text.size(); ++i)
        if (!isAsciiDigit(text.at(i)) && !(i == 0 && text.at(i) == QLatin1Char('-')))
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<TColor>(TColor(value)) : std::nullopt;
}

std::optional<Pieces> splitContent(const QString& content)
{
    Pieces pieces;
    qsizetype at = 0;
    // Each pass takes up to 200 characters, so content of 450 characters gives pieces of 200, 200
    // and 50, with the rest left empty. A piece that would end on a high surrogate whose low half
    // follows is cut to 199, so the pair starts the next piece.
    for (int k = 0; k < PieceCount && at < content.size(); ++k) {
        qsizetype n = std::min<qsizetype>(PieceLength, content.size() - at);
        if (at + n < content.size() && content.at(at + n - 1).isHighSurrogate() &&
            content.at(at + n).isLowSurrogate())
            --n;
        pieces[std::size_t(k)] = content.mid(at, n);
        at += n;
    }
    // Characters left after seven pieces mean the content exceeds 1400 characters, or slightly
    // less when surrogate pairs shortened some pieces.
    if (at < content.size())
        return std::nullopt;
    return pieces;
}

Settings Settings::from(const TIniCrossConfigOptions& o)
{
    Settings s;
    s.Nor_BrightnessValue = o.Nor_BrightnessValue;
    s.Nor_WorkingHourDayValues = {o.Nor_WorkingHourSunValue, o.Nor_WorkingHourMonValue,
                                  o.Nor_WorkingHourTueValue, o.Nor_WorkingHourWedValue,
                                  o.Nor_WorkingHourThuValue, o.Nor_WorkingHourFriValue,
                                  o.Nor_WorkingHourSatValue};
    s.Nor_WorkingHourNonStopCheckedValue = o.Nor_WorkingHourNonStopCheckedValue;
    s.Nor_WorkingHourPowerCheckedValue = o.Nor_WorkingHourPowerCheckedValue;
    s.Nor_WorkingHourPowerOnTimeValue = o.Nor_WorkingHourPowerOnTimeValue;
    s.Nor_WorkingHourPowerOFFTimeValue = o.Nor_WorkingHourPowerOFFTimeValue;
    return s;
}

void Settings::applyTo(TIniCrossConfigOptions& o) const
{
    o.Nor_BrightnessValue = Nor_BrightnessValue;
    for (int d = 0; d < 7; ++d)
        *o.dayValue(d) = Nor_WorkingHourDayValues[std::size_t(d)];
    o.Nor_WorkingHourNonStopCheckedValue = Nor_WorkingHourNonStopCheckedValue;
    o.Nor_WorkingHourPowerCheckedValue = Nor_WorkingHourPowerCheckedValue;
    o.Nor_WorkingHourPowerOnTimeValue = Nor_WorkingHourPowerOnTimeValue;
    o.Nor_WorkingHourPowerOFFTimeValue = Nor_WorkingHourPowerOFFTimeValue;
}

namespace {
// An empty text is stored as an empty text, never as no value: most fields are required.
QString stored(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}
} // namespace

std::vector<Row> toRows(const std::vector<const TCrossProgramData*>& entries,
                        const Settings& settings)
{
    std::vector<Row> rows;
    rows.reserve(entries.size());
    // Walks the list backwards so the first row is the last entry. Each row's index is its entry's
    // 0-based list position as text, so three entries give rows "2", "1", "0".
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const TCrossProgramData& e = *entries[std::size_t(i)];
        Row r;
        r[F_index] = QString::number(i);
        r[F_MiniCrossColor] = colorToText(e.MiniCrossColor);
        r[F_MiniCrossVisible] = e.MiniCrossVisible;
        r[F_TextColor] = colorToText(e.TextColor);
        r[F_ProgramStyle] = int(e.ProgramStyle);
        r[F_ProgramName] = stored(e.ProgramName);
        // The glyphs are the cross's own; these fields keep the layout.
        r[F_ProgramCrossFontName] = QStringLiteral("Arial");
        r[F_ProgramCrossFontsize] = 8;
        r[F_ProgramCrossFontbold] = false;
        r[F_ProgramCrossFontitalic] = false;
        r[F_ProgramCrossFontunderline] = false;
        r[F_ProgramFontSize] = int(e.ProgramFontSize);
        r[F_ProgramReversed] = e.ProgramReversed;
        r[F_ProramShowStyle] = int(e.ProramShowStyle);
        r[F_ProgramSpeed] = int(e.ProgramSpeed);
        r[F_ProgramDelay] = int(e.ProgramDelay);
        // Content that does not fit in the pieces stays whole here: checkSizes refuses it.
        const QString content = EntryText::contentOf(e.ProgramStyle, e.ProgramContent);
        // Content that splits fills all seven piece fields, with unused ones empty. Otherwise all
        // of it goes into the first piece, where checkSizes finds it longer than 200.
        if (const std::optional<Pieces> pieces = splitContent(content)) {
            for (int k = 0; k < PieceCount; ++k)
                r[std::size_t(F_ProgramContent1 + k)] = stored((*pieces)[std::size_t(k)]);
        } else {
            r[F_ProgramContent1] = stored(content);
            for (int k = 1; k < PieceCount; ++k)
                r[std::size_t(F_ProgramContent1 + k)] = stored(QString());
        }
        r[F_ProgramChecked] = e.ProgramChecked;
        // Every row repeats the same settings; convert keeps those of the last row it reads.
        r[F_Nor_BrightnessValue] = int(settings.Nor_BrightnessValue);
        for (int d = 0; d < 7; ++d)
            r[std::size_t(F_Nor_WorkingHour_SunValue + d)] =
                stored(settings.Nor_WorkingHourDayValues[std::size_t(d)]);
        r[F_NonStopCheckedValue] = stored(settings.Nor_WorkingHourNonStopCheckedValue);
        r[F_PowerCheckedValue] = settings.Nor_WorkingHourPowerCheckedValue;
        r[F_PowerOnTimeValue] = stored(settings.Nor_WorkingHourPowerOnTimeValue);
        r[F_PowerOFFTimeValue] = stored(settings.Nor_WorkingHourPowerOFFTimeValue);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::optional<TooLong> checkSizes(const Row& row, int entry)
{
    // Content that did not fit in its pieces is reported as the content, with its limit.
    if (row[F_ProgramContent1].toString().size() > PieceLength)
        return TooLong{QStringLiteral("ProgramContent"), entry, MaxContentLength};
    for (int i = 0; i < FieldCount; ++i) {
        const Field& f = kFields[std::size_t(i)];
        // Only String fields are measured, in UTF-16 units as QString counts them. The first field
        // over its size is reported, so a 51-character name gives ProgramName with 50.
        if (f.type == String && row[std::size_t(i)].toString().size() > f.size)
            return TooLong{QLatin1String(f.name), entry, f.size};
    }
    return std::nullopt;
}

Converted convert(const RawTable& table)
{
    Converted out;
    // Every refusal empties contents, so a failed conversion never carries entries read before the
    // fault.
    auto refuse = [&out](Refusal r, const QString& field = {}, int row = 0, int count = 0) {
        out.refusal = r;
        out.field = field;
        out.row = row;
        out.count = count;
        out.contents = {};
        return out;
    };

    // Where each field sits in this table; the font fields are never read.
    std::array<int, FieldCount> at{};
    // Column positions are found by case-insensitive name, and the first match wins. Extra columns
    // are ignored, and the five font fields may be absent.
    for (int i = 0; i < FieldCount; ++i) {
        at[std::size_t(i)] = -1;
        for (int c = 0; c < table.fieldNames.size(); ++c)
            if (table.fieldNames.at(c).compare(QLatin1String(kFields[std::size_t(i)].name),
                                               Qt::CaseInsensitive) == 0) {
                at[std::size_t(i)] = c;
                break;
            }
        const bool read = i < F_ProgramCrossFontName || i > F_ProgramCrossFontunderline;
        if (read && at[std::size_t(i)] < 0)
            return refuse(Refusal::MissingField, QLatin1String(kFields[std::size_t(i)].name));
    }
    // Every row must hold one value per field name before any value is read, which keeps the
    // lookups in value() within each row.
    for (const auto& r : table.rows)
        if (r.size() != std::size_t(table.fieldNames.size()))
            return refuse(Refusal::NotATable);

    const int rowCount = int(table.rows.size());
    // An empty table is no fault; it gives no entries and no settings.
    if (rowCount == 0)
        return out;

    auto value = [&](int row, int field) -> const QVariant& {
        return table.rows[std::size_t(row)][std::size_t(at[std::size_t(field)])];
    };
    auto name = [](int field) { return QLatin1String(kFields[std::size_t(field)].name); };

    // The first physical row's index m must be an integer from 0 to the int maximum; a refusal
    // here names row 1.
    const std::optional<qint64> m =
        toInteger(value(0, F_index), 0, std::numeric_limits<int>::max());
    if (!m)
        return refuse(Refusal::BadValue, name(F_index), 1);
    // m + 1 rows are needed, so m = 4 with 3 rows refuses with count 5 and row 3. More rows than
    // needed are allowed, but those above the last m + 1 are never read.
    if (*m + 1 > rowCount)
        return refuse(Refusal::TooFewRows, {}, rowCount, int(*m + 1));

    Contents contents;
    contents.entries.reserve(std::size_t(*m + 1));
    // k counts list entries and walks rows from the bottom up. With 5 rows and m = 2, entries 1, 2
    // and 3 come from physical rows 5, 4 and 3, matching the reverse order of toRows.
    for (int k = 0; k <= *m; ++k) {
        const int row = rowCount - 1 - k;
        const int rowNo = row + 1;
        TCrossProgramData e;

        auto text = [&](int field) { return toText(value(row, field)); };
        auto integer = [&](int field, qint64 lo, qint64 hi) {
            return toInteger(value(row, field), lo, hi);
        };
        auto boolean = [&](int field) { return toBoolean(value(row, field)); };
// Declares var from expr; when it holds no value, the conversion is refused with the field's name
// and the 1-based physical row.
#define ORVANE_READ(var, expr, field)                                                              \
    const auto var = (expr);                                                                       \
    if (!var)                                                                                      \
        return refuse(Refusal::BadValue, name(field), rowNo);

        // A colour is read as text and then parsed, and a failure in either step names the same
        // field.
        ORVANE_READ(miniText, text(F_MiniCrossColor), F_MiniCrossColor)
        ORVANE_READ(mini, colorFromText(*miniText), F_MiniCrossColor)
        ORVANE_READ(visible, boolean(F_MiniCrossVisible), F_MiniCrossVisible)
        ORVANE_READ(textColorText, text(F_TextColor), F_TextColor)
        ORVANE_READ(textColor, colorFromText(*textColorText), F_TextColor)
        ORVANE_READ(style, integer(F_ProgramStyle, TAnimation, TNone), F_ProgramStyle)
        ORVANE_READ(programName, text(F_ProgramName), F_ProgramName)
        ORVANE_READ(fontSize, integer(F_ProgramFontSize, mbsmall, mbbig), F_ProgramFontSize)
        ORVANE_READ(reversed, boolean(F_ProgramReversed), F_ProgramReversed)
        ORVANE_READ(showStyle,
                    integer(F_ProramShowStyle, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()),
                    F_ProramShowStyle)
        ORVANE_READ(speed, integer(F_ProgramSpeed, 0, 255), F_ProgramSpeed)
        ORVANE_READ(delay, integer(F_ProgramDelay, 0, 255), F_ProgramDelay)
        ORVANE_READ(checked, boolean(F_ProgramChecked), F_ProgramChecked)

        QString content;
        // The seven pieces are joined in order, and empty or null pieces add nothing. The length
        // is checked after each piece, so a row over 1400 characters is refused at the piece that
        // crosses the limit.
        for (int p = 0; p < PieceCount; ++p) {
            const std::optional<QString> t = toText(value(row, F_ProgramContent1 + p));
            if (!t)
                return refuse(Refusal::BadValue, name(F_ProgramContent1 + p), rowNo);
            content += *t;
            if (content.size() > MaxContentLength)
                return refuse(Refusal::ContentTooLong, {}, rowNo);
        }

        Settings s;
        ORVANE_READ(brightness,
                    integer(F_Nor_BrightnessValue, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()),
                    F_Nor_BrightnessValue)
        s.Nor_BrightnessValue = std::int32_t(*brightness);
        for (int d = 0; d < 7; ++d) {
            ORVANE_READ(day, text(F_Nor_WorkingHour_SunValue + d), F_Nor_WorkingHour_SunValue + d)
            s.Nor_WorkingHourDayValues[std::size_t(d)] = *day;
        }
        ORVANE_READ(nonStop, text(F_NonStopCheckedValue), F_NonStopCheckedValue)
        ORVANE_READ(power, boolean(F_PowerCheckedValue), F_PowerCheckedValue)
        ORVANE_READ(powerOn, text(F_PowerOnTimeValue), F_PowerOnTimeValue)
        ORVANE_READ(powerOff, text(F_PowerOFFTimeValue), F_PowerOFFTimeValue)
#undef ORVANE_READ
        s.Nor_WorkingHourNonStopCheckedValue = *nonStop;
        s.Nor_WorkingHourPowerCheckedValue = *power;
        s.Nor_WorkingHourPowerOnTimeValue = *powerOn;
        s.Nor_WorkingHourPowerOFFTimeValue = *powerOff;

        e.MiniCrossColor = *mini;
        e.MiniCrossVisible = *visible;
        e.TextColor = *textColor;
        e.ProgramStyle = TProgram(*style);
        e.ProgramName = *programName;
        e.ProgramFontSize = TProgramFontSizeAAA(*fontSize);
        e.ProgramReversed = *reversed;
        e.ProramShowStyle = std::int32_t(*showStyle);
        e.ProgramSpeed = std::uint8_t(*speed);
        e.ProgramDelay = std::uint8_t(*delay);
        e.ProgramContent = EntryText::contentOf(e.ProgramStyle, content);
        e.ProgramChecked = *checked;
        contents.entries.push_back(std::move(e));
        // Overwritten on every row, so the settings returned are those of the last row read, the
        // (m + 1)th counted from the bottom.
        contents.settings = s;
    }
    // Contents are handed over only after every announced row has converted.
    out.contents = std::move(contents);
    return out;
}

} // namespace ProgramTable
