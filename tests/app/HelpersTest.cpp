/*
 * Checks the app helpers on fixed inputs: the level tables and their fallback outside levels 1 to
 * 5, the wire value of a program kind and show style, quoted comma-separated fields, a wait that
 * keeps the event loop running, and language preselection with FAQ paths.
 */
#include "app/BuiltInLanguage.h"
#include "app/Helpers.h"
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Helpers, LevelMaps)
{
    const int speed[] = {7, 5, 3, 2, 1};
    const int delay[] = {1, 3, 5, 7, 9};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(LevelToSpeed(level), speed[level - 1]);
        EXPECT_EQ(LevelToDelay(level), delay[level - 1]);
    }
    // Levels 0 and 6 are outside 1 to 5, so the caller's fallback (42, -1) comes back unchanged
    // whichever direction is asked.
    EXPECT_EQ(LevelToValue(0, LevelDirection::Speed, 42), 42);
    EXPECT_EQ(LevelToValue(6, LevelDirection::Delay, -1), -1);
}

TEST(Helpers, WireShowStyle)
{
    struct Case { TProgram kind; int style; int wire; };
    const Case cases[] = {
        {TText1, 3, 255}, {TText1, 4, 254}, {TText1, 2, 2}, {TText1, 5, 5},
        {TDate, 0, 255},  {TDate, 3, 255},  {TTime, 4, 4},  {TTem, 2, 2}, {TAnimation, -1, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WireShowStyle(c.kind, c.style), c.wire) << int(c.kind) << "/" << c.style;
}

TEST(Helpers, CommaItem)
{
    // Field 3 is quoted, so its comma stays and each doubled quote becomes one; field 2 keeps its
    // spaces and field 4 is empty.
    const QString line = QStringLiteral("Heart,12, spaced item ,\"a, \"\"b\"\"\",,last");
    EXPECT_EQ(CommaItem(line, 0), QString("Heart"));
    EXPECT_EQ(CommaItem(line, 2), QString(" spaced item "));
    EXPECT_EQ(CommaItem(line, 3), QString("a, \"b\""));
    EXPECT_EQ(CommaItem(line, 4), QString(""));
    EXPECT_EQ(CommaItem(line, 5), QString("last"));
    EXPECT_FALSE(CommaItem(line, 6).has_value());
    EXPECT_FALSE(CommaItem(line, -1).has_value());
    EXPECT_FALSE(CommaItem(QString(), 0).has_value());
}

TEST(Helpers, WaitWithMessagesKeepsEventsFlowing)
{
    bool fired = false;
    // The 10 ms shot can only fire if WaitWithMessages runs events during its 60 ms wait.
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    WaitWithMessages(60);
    EXPECT_TRUE(fired);
    EXPECT_GE(t.elapsed(), 59);
}

TEST(Helpers, LanguagePreselection)
{
    const QStringList installed = {"ENGLISH", "Francais", "ITALIANO"};
    EXPECT_EQ(preselectedLanguage(installed, "English"), 0);
    EXPECT_EQ(preselectedLanguage(installed, "italiano"), 2);
    EXPECT_EQ(preselectedLanguage(installed, "Deutsch"), 1); // the French folder, whatever its case
    EXPECT_EQ(preselectedLanguage(installed, ""), 1);
    EXPECT_EQ(preselectedLanguage({"ENGLISH"}, "Deutsch"), -1);
    EXPECT_EQ(faqDocument("English"), "FAQ/FAQ_en.pdf");
    EXPECT_EQ(faqDocument("nederlands"), "FAQ/FAQ_hol.pdf");
    EXPECT_EQ(faqDocument("Deutsch"), "");
}
