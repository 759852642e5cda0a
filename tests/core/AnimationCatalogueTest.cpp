#include "core/AnimationCatalogue.h"
#include <gtest/gtest.h>

using namespace AnimationCatalogue;
using Bytes = std::vector<std::uint8_t>;

TEST(AnimationCatalogue, TablesFromListedUnlistedAndRandomLines)
{
    const QStringList lines = {
        "Star,10,x,100,1,0",
        "Hidden,20,,200,0,1", // not listed, yet in the random play
        "\"Heart, big\",30,,300,1,1",
        "Skip,abc,,zz,0,0", // neither listed nor random: its numbers are never read
    };
    const Tables t = buildTables(lines);
    EXPECT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    EXPECT_EQ(t.numbers, (Bytes{10, 30}));
    EXPECT_EQ(t.params, (Bytes{100, 300 % 256}));
    EXPECT_EQ(t.randomIds, (Bytes{20, 30}));
    EXPECT_EQ(listedNames(lines), (QStringList{"Star", "Heart, big"}));
}

TEST(AnimationCatalogue, BadLineStopsTheBuildingAndKeepsWhatWasBuilt)
{
    const struct
    {
        QStringList lines;
        Bytes numbers;
        Bytes randomIds;
    } cases[] = {
        {{"A,1,,5,1,1", "B,2,,6", "C,3,,7,1,1"}, {1}, {1}},     // too few fields
        {{"A,1,,5,1,1", "B,x,,6,1,0", "C,3,,7,1,1"}, {1}, {1}}, // listed with a bad number
        {{"A,1,,5,1,1", "B,2,,6,yes,0"}, {1}, {1}},             // flag not a number
    };
    for (const auto& c : cases) {
        const Tables t = buildTables(c.lines);
        EXPECT_FALSE(t.error.isEmpty());
        EXPECT_TRUE(t.error.contains("2")) << t.error.toStdString(); // names the line
        EXPECT_EQ(t.numbers, c.numbers);
        EXPECT_EQ(t.params.size(), t.numbers.size());
        EXPECT_EQ(t.randomIds, c.randomIds);
    }
}

TEST(AnimationCatalogue, NoListedLineAndRefill)
{
    const Tables none = buildTables({"A,1,,5,0,1", "B,2,,6,0,0"});
    EXPECT_TRUE(none.numbers.empty());
    EXPECT_TRUE(none.params.empty());
    EXPECT_EQ(none.randomIds, Bytes{1});

    // A second fill from a shorter catalogue is sized to it, never written past its end.
    const Tables big = buildTables({"A,1,,5,1,0", "B,2,,6,1,0", "C,3,,7,1,0"});
    const Tables small = buildTables({"Z,9,,9,1,0"});
    EXPECT_EQ(big.numbers.size(), 3u);
    EXPECT_EQ(small.numbers, Bytes{9});
}

TEST(AnimationCatalogue, StrictDecimalBytes)
{
    EXPECT_EQ(byteField("255"), std::uint8_t(255));
    EXPECT_EQ(byteField("256"), std::uint8_t(0));
    EXPECT_EQ(byteField(" 7"), std::uint8_t(7));
    for (const char* bad : {"", "0x10", "$10", "1.5", "12a", "-"})
        EXPECT_FALSE(byteField(bad).has_value()) << bad;
}
