#include "core/AnimationCatalogue.h"
#include "support/TestAppDir.h"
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

TEST(AnimationCatalogue, PositionsSkipUnlistedLinesAndNameTheirAnimation)
{
    // Lines 1 and 3 listed, line 2 not: line 3 is position 2, and an entry naming "2" plays
    // line 3's clips and sends line 3's number.
    const Catalogue c = parse({"Heart,12,,40,1,1", "Placeholder,13,,41,0,0", "Wave,14,,42,1,0"});
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.names(), (QStringList{"Heart", "Wave"}));
    EXPECT_EQ(c.numbers(), (Bytes{12, 14}));
    EXPECT_EQ(c.params(), (Bytes{40, 42}));
    ASSERT_TRUE(c.at("2"));
    EXPECT_EQ(c.at("2")->number, 14);
    EXPECT_EQ(c.at("2")->line, 3);
    EXPECT_TRUE(c.at("1")->random);
    EXPECT_FALSE(c.at("2")->random);
}

TEST(AnimationCatalogue, PositionsAnEntryMayName)
{
    const struct
    {
        const char* name;
        std::optional<int> position;
    } cases[] = {{"1", 1},
                 {"3", 3},
                 {" 2", 2},
                 {"4", std::nullopt},
                 {"0", std::nullopt},
                 {"-1", std::nullopt},
                 {"", std::nullopt},
                 {"None", std::nullopt},
                 {"2a", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(positionOf(c.name, 3), c.position) << c.name;
}

TEST(AnimationCatalogue, QuotedNamesKeepTheirCommasAndQuotes)
{
    const Catalogue c = parse({"\"Rays, from the centre\",3,,1,1,1",
                               "\"The \"\"door\"\" arrow\",4,,2,1,0", " Sparkle  ,5,,3,1,0"});
    EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    EXPECT_EQ(c.names(),
              (QStringList{"Rays, from the centre", "The \"door\" arrow", " Sparkle  "}));
    // Unquoted, the comma splits the name: the number is then " spaced " and the line breaks.
    const Catalogue broken = parse({"Heart,1,,1,1,1", "Rays, from the centre,3,,1,1,1"});
    EXPECT_EQ(broken.count(), 1);
    EXPECT_EQ(broken.errorLine, 2);
}

TEST(AnimationCatalogue, ABadLineIsReportedOnceWithItsNumber)
{
    TestAppDir app(false);
    app.write("language/ENGLISH/Animation.txt", "A,1,,5,1,1\r\nB,2,,6,1,0\r\nC,x,,7,1,0\r\n"
                                                "D,4,,8,1,0\r\n\r\n");
    const Catalogue c = load("English");
    EXPECT_EQ(c.count(), 2); // what came before the bad line
    EXPECT_EQ(c.errorLine, 3);
    EXPECT_TRUE(c.error.contains("3")) << c.error.toStdString();
    for (int i = 0; i < 3; ++i)
        reportOnce(load("English")); // the main window, the frame and the window read it
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].text, c.error);
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Error);

    // A missing catalogue: an empty one, and one message naming the file.
    const Catalogue none = load("Nowhere");
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.errorLine, 0);
    reportOnce(none);
    reportOnce(load("Nowhere"));
    ASSERT_EQ(app.prompts.shown.size(), 2u);
    EXPECT_TRUE(app.prompts.shown[1].text.contains("Animation.txt"));
}

TEST(AnimationCatalogue, ClipPathsByColour)
{
    TestAppDir app(false);
    QDir(app.path()).mkpath("videos/Animation/Green");
    QDir(app.path()).mkpath("videos/Animation/White");
    EXPECT_EQ(clipPath(12, true), app.path("videos/Animation/Green/12.swf"));
    EXPECT_EQ(clipPath(7, false), app.path("videos/Animation/White/7.swf"));
}
