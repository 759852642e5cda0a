/*
 * Covers small standalone rules. Levels 1 to 5 map onto speed and delay tables. Items are taken
 * from comma text with quoting. A wait keeps the Qt event loop running. A language folder is
 * preselected and a FAQ document chosen.
 */
#include "core/BuiltInLanguage.h"
#include "core/CommaText.h"
#include "core/Levels.h"
#include "core/WaitWithMessages.h"
#include <QTimer>
#include <gtest/gtest.h>

TEST(Levels, Maps)
{
    // Level 1 gives the highest speed (7) and the shortest delay (1); the two scales run in
    // opposite directions.
    const int speed[] = {7, 5, 3, 2, 1};
    const int delay[] = {1, 3, 5, 7, 9};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(LevelToSpeed(level), speed[level - 1]);
        EXPECT_EQ(LevelToDelay(level), delay[level - 1]);
    }
    // A level outside 1..5 returns the fallback it was given.
    EXPECT_EQ(LevelToValue(0, LevelDirection::Speed, 42), 42);
    EXPECT_EQ(LevelToValue(6, LevelDirection::Delay, -1), -1);
    // nearestLevel clamps: 0 gives 1, 9 gives 5, and 4 stays 4.
    EXPECT_EQ(nearestLevel(0), 1);
    EXPECT_EQ(nearestLevel(9), 5);
    EXPECT_EQ(nearestLevel(4), 4);
}

TEST(CommaText, CommaItem)
{
    const QString line = QStringLiteral("Heart,12, spaced item ,\"a, \"\"b\"\"\",,last");
    EXPECT_EQ(CommaItem(line, 0), QString("Heart"));
    EXPECT_EQ(CommaItem(line, 2), QString(" spaced item "));
    // Quotes are removed, a doubled quote becomes one, and a comma inside quotes does not split
    // the item.
    EXPECT_EQ(CommaItem(line, 3), QString("a, \"b\""));
    EXPECT_EQ(CommaItem(line, 4), QString(""));
    EXPECT_EQ(CommaItem(line, 5), QString("last"));
    // A position past the last item, a negative one, or an empty line gives no value at all,
    // unlike the empty item at position 4.
    EXPECT_FALSE(CommaItem(line, 6).has_value());
    EXPECT_FALSE(CommaItem(line, -1).has_value());
    EXPECT_FALSE(CommaItem(QString(), 0).has_value());
}

TEST(WaitWithMessages, KeepsEventsFlowingAndEndsOnItsOwnTimer)
{
    // Timers fire in deadline order: one due before the wait's end runs inside the wait, one
    // due long after it has not run when the wait returns.
    bool early = false, late = false;
    QTimer::singleShot(10, [&] { early = true; });
    QTimer lateTimer;
    lateTimer.setSingleShot(true);
    QObject::connect(&lateTimer, &QTimer::timeout, [&] { late = true; });
    lateTimer.start(60000);
    // The 10 timer can only fire if the wait keeps handling events; the late timer shows that the
    // wait ends on its own.
    WaitWithMessages(60);
    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
}

TEST(BuiltInLanguage, PreselectionAndFaq)
{
    const QStringList installed = {"ENGLISH", "Francais", "ITALIANO"};
    EXPECT_EQ(preselectedLanguage(installed, "English"), 0);
    EXPECT_EQ(preselectedLanguage(installed, "italiano"), 2);
    // A language with no folder falls back to the French one, found at index 1 in any case; with
    // no such folder the result is -1.
    EXPECT_EQ(preselectedLanguage(installed, "Deutsch"), 1); // the French folder, whatever its case
    EXPECT_EQ(preselectedLanguage(installed, ""), 1);
    EXPECT_EQ(preselectedLanguage({"ENGLISH"}, "Deutsch"), -1);
    EXPECT_EQ(faqDocument("English"), "FAQ/FAQ_en.pdf");
    EXPECT_EQ(faqDocument("nederlands"), "FAQ/FAQ_hol.pdf");
    // A language without a FAQ gives an empty name.
    EXPECT_EQ(faqDocument("Deutsch"), "");
}
