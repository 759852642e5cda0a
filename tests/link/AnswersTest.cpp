// ReceiveData's logic: logging, acknowledgement, negative answer, hardware version.
#include "core/Clock.h"
#include "core/SendState.h"
#include "link/DeviceAnswers.h"
#include "link/MonitorLog.h"
#include "link/SimTransmitter.h"
#include "support/ProcessStateGuard.h"
#include <gtest/gtest.h>

namespace {

// Turns a hex literal into bytes, so each payload below reads as the bytes it puts on the wire.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The first 64-byte report of an answer from cross 00000-0000.
QByteArray answerReport(std::uint8_t command, const QByteArray& payload,
                        const QByteArray& serial = "00000-0000")
{
    // Only the first report is kept, and every answer here fits in it. Its first 16 bytes are the
    // start byte, direction 02, the ten serial characters, the command, then 00 01 and the first
    // payload byte, as the logging test spells out.
    return SimTransmitter::toReports(SimTransmitter::answerFrame(serial, command, payload))[0];
}

bool ackFlag()
{
    // Reads the shared acknowledgement flag under AckMutex.
    std::lock_guard<std::mutex> lock(AckMutex);
    return AckReceived;
}

class Answers : public ::testing::Test
{
protected:
    // Every test starts with no acknowledgement, the version marker -1 and default locale
    // separators.
    void SetUp() override
    {
        AckReceived = false;
        HardwareVersion = -1;
        setLocaleSeparators(LocaleSeparators{});
    }
    ProcessStateGuard saved;
    // Calls the receiving logic with the two ids and the product string the tests treat as the
    // transmitter's, logging into this fixture's MonitorLog.
    AnswerOutcome receive(const QByteArray& report,
                          const QString& product = QStringLiteral("VESPERLAMP"))
    {
        return ReceiveDataLogic(1155, 22352, product,
                                reinterpret_cast<const std::uint8_t*>(report.constData()),
                                std::size_t(report.size()), log);
    }
    // Gets one line for each report that passes the id and product check, short ones included.
    MonitorLog log;
};

} // namespace

TEST_F(Answers, ReportIsLoggedAsSpacedUpperCaseHex)
{
    const QByteArray report = answerReport(0xC2, hex("00"));
    receive(report);
    ASSERT_EQ(log.size(), 1u);
    // The first 16 bytes are spelled out. The rest of the 64-byte report is whatever answerFrame
    // filled it with, so it is compared through the same formatting.
    EXPECT_EQ(log.line(0), "7E 02 30 30 30 30 30 2D 30 30 30 30 C2 00 01 00 " +
                               QString::fromLatin1(report.mid(16).toHex(' ').toUpper()));
    EXPECT_FALSE(log.line(0).endsWith(' '));
    // Sent frames use another format: a prefix, and a space after every byte including the last.
    EXPECT_EQ(HexSendText(reinterpret_cast<const std::uint8_t*>("\x7E\xAB"), 2), "Send->>>>7E AB ");
}

TEST_F(Answers, AcknowledgementAndNegativeAnswer)
{
    EXPECT_EQ(receive(answerReport(0xC2, hex("00"))), AnswerOutcome::Acknowledged);
    EXPECT_TRUE(ackFlag());
    // A negative answer after it withdraws the acknowledgement.
    EXPECT_EQ(receive(answerReport(0xC2, hex("01"))), AnswerOutcome::Refused);
    EXPECT_FALSE(ackFlag());
}

TEST_F(Answers, HardwareVersion)
{
    struct Case
    {
        const char* payload;
        QChar separator;
        AnswerOutcome outcome;
        double version; // -1: left as it was
    } cases[] = {
        {"00000105", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 1.5},
        {"00000105", QLatin1Char(','), AnswerOutcome::HardwareVersion, 1.5},
        {"0000010A", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 1.1}, // "000001.10"
        {"00000200", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 2.0},
        {"01020304", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 10203.4},
        {"FF000105", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 0.0},
        {"FFFFFFFF", QLatin1Char('.'), AnswerOutcome::HardwareVersion, 0.0},
        {"001A0105", QLatin1Char('.'), AnswerOutcome::Dropped, -1},
        {"0000A005", QLatin1Char('.'), AnswerOutcome::Dropped, -1},
        {"0E000105", QLatin1Char('.'), AnswerOutcome::Dropped, -1},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, for example "0000010A sep .".
        SCOPED_TRACE(std::string(c.payload) + " sep " + char(c.separator.unicode()));
        // Reset for each row, because the rows share one fixture and an earlier row's version or
        // acknowledgement would carry over.
        AckReceived = false;
        HardwareVersion = -1;
        LocaleSeparators sep;
        sep.decimal = c.separator;
        // Rows with ',' give the same 1.5 as rows with '.', so the locale's decimal separator does
        // not change the parsed value.
        setLocaleSeparators(sep);
        EXPECT_EQ(receive(answerReport(0xD3, hex(c.payload))), c.outcome);
        EXPECT_DOUBLE_EQ(HardwareVersion, c.version);
        // Only a version that is taken sets the acknowledgement; dropped rows leave it false.
        EXPECT_EQ(ackFlag(), c.outcome == AnswerOutcome::HardwareVersion);
    }
    // Dropped answers are still logged: ten rows give ten lines.
    EXPECT_EQ(log.size(), std::size(cases)); // every one logged
}

TEST_F(Answers, DroppedVersionLeavesAnEarlierAcknowledgementAlone)
{
    // Set beforehand to show that a dropped version answer does not clear an acknowledgement it
    // did not make.
    AckReceived = true;
    EXPECT_EQ(receive(answerReport(0xD3, hex("001A0105"))), AnswerOutcome::Dropped);
    EXPECT_TRUE(ackFlag());
}

TEST_F(Answers, ShortReportsAreLoggedOnly)
{
    const QByteArray full = answerReport(0xC2, hex("00"));
    // 18 raw bytes are logged but not read. 19 are the fewest this answer needs to count as
    // acknowledged.
    EXPECT_EQ(receive(full.left(18)), AnswerOutcome::LoggedOnly);
    EXPECT_FALSE(ackFlag());
    EXPECT_EQ(log.size(), 1u);
    // Two hex digits per byte with single spaces between them: 18*3-1 = 53 characters.
    EXPECT_EQ(log.line(0).size(), 18 * 3 - 1);
    EXPECT_EQ(receive(full.left(19)), AnswerOutcome::Acknowledged);
    EXPECT_EQ(receive(QByteArray()), AnswerOutcome::LoggedOnly);
    // An empty report still adds a line, and that line is empty.
    EXPECT_EQ(log.last(), QString());
}

TEST_F(Answers, OtherProductStringIsNotEvenLogged)
{
    // One lower-case letter in the product string is enough to refuse the report before it is
    // logged.
    EXPECT_EQ(receive(answerReport(0xC2, hex("00")), QStringLiteral("VESPERLAMp")),
              AnswerOutcome::NotTransmitter);
    // Same product string, but the second id differs by one, which alone refuses the report, even
    // with no data.
    EXPECT_EQ(ReceiveDataLogic(1155, 22353, QStringLiteral("VESPERLAMP"), nullptr, 0, log),
              AnswerOutcome::NotTransmitter);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_FALSE(ackFlag());
}

TEST_F(Answers, SerialWithAStuffedLetterStillFindsCommandAndPayload)
{
    // 'U' is 0x55 and travels as 7D E3, shifting every later byte of the raw report.
    const QByteArray report = answerReport(0xD3, hex("00000105"), "QU014-0001");
    // Index 3 is the serial's second character, after the start byte, the direction byte and 'Q'.
    EXPECT_EQ(std::uint8_t(report[3]), 0x7D);
    EXPECT_EQ(receive(report), AnswerOutcome::HardwareVersion);
    EXPECT_DOUBLE_EQ(HardwareVersion, 1.5);
}

TEST_F(Answers, EscapesEatingTheReportNeverReadPastIt)
{
    // 19 bytes that unstuff to 10: too short to hold a command or payload.
    QByteArray report = hex("7E");
    // Nine escape pairs after the start byte: 1 + 18 = 19 raw bytes.
    for (int i = 0; i < 9; ++i)
        report += hex("7DE1");
    EXPECT_EQ(receive(report), AnswerOutcome::LoggedOnly);
    // A version answer whose escaped first payload byte leaves 19 raw bytes but 18 unstuffed.
    const QByteArray cut = answerReport(0xD3, hex("7D000105")).left(19);
    // The outcome is Dropped, so no version is taken and the acknowledgement stays unset.
    EXPECT_EQ(receive(cut), AnswerOutcome::Dropped);
    EXPECT_FALSE(ackFlag());
}
