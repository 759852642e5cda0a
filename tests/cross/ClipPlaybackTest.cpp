/*
 * Checks two free helpers against case tables: the percentage GifSpeedPercent returns for each
 * speed, and how gifFileFor rewrites a clip path.
 */
#include "cross/ClipPlayback.h"
#include <gtest/gtest.h>

TEST(ClipPlayback, SpeedPercentOfEveryConvertedSpeed)
{
    const struct
    {
        int speed, percent;
    } cases[] = {{1, 305},
                 {2, 203},
                 {3, 153},
                 {5, 101},
                 {7, 70},
                 // outside the table: halfway between neighbours, the ends beyond them
                 {4, 127},
                 {6, 85},
                 {0, 305},
                 {-3, 305},
                 {8, 70},
                 {255, 70}};
    // Speed 4 lands on (153 + 101) / 2 = 127 and speed 6 on (101 + 70) / 2 = 85, truncated. Speeds
    // below 1 take the value for 1, and speeds above 7 take the value for 7.
    for (const auto& c : cases)
        EXPECT_EQ(GifSpeedPercent(c.speed), c.percent) << c.speed;
}

TEST(ClipPlayback, SwfBecomesGifInTheFileNameOnlyAndOnlyInLowerCase)
{
    const struct
    {
        const char* path;
        const char* file;
    } cases[] = {
        {"/app/videos/Animation/Green/12.swf", "/app/videos/Animation/Green/12.gif"},
        {"/app/videos/Animation/White/3.gif", "/app/videos/Animation/White/3.gif"},
        {"/app/videos/Animation/Green/12.SWF", "/app/videos/Animation/Green/12.SWF"},
        {"/app/videos/Animation/Green/12.Swf", "/app/videos/Animation/Green/12.Swf"},
        {"/home/swfan/app/videos/Animation/Green/5.swf",
         "/home/swfan/app/videos/Animation/Green/5.gif"},
        {"C:\\swf\\videos\\Animation\\Green\\swf5.swf",
         "C:\\swf\\videos\\Animation\\Green\\gif5.gif"},
        {"12.swf", "12.gif"},
        {"", ""},
    };
    // Directory parts containing swf stay as they are. Every lowercase swf in the last name
    // changes, also after backslash separators, and an empty path stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(gifFileFor(c.path), c.file) << c.path;
}
