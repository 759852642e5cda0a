// What a text entry can carry: one line, one byte per character, 900 characters.
#include "core/EntryText.h"
#include <gtest/gtest.h>

TEST(EntryText, LineBreaksBecomeSpacesAndWideCharactersAQuestionMark)
{
    // CR LF is one break but LF CR is two, so "a\n\rb"-style input gives two spaces. Each
    // character above U+00FF becomes one '?', and a surrogate pair counts as one character.
    const struct
    {
        const char* what;
        QString in;
        QString out;
    } cases[] = {
        {"plain", "OPEN 9-19", "OPEN 9-19"},
        {"one-byte accents stay", QString::fromUtf8("Caf\u00e9 \u00e0 \u00ff"),
         QString::fromUtf8("Caf\u00e9 \u00e0 \u00ff")},
        {"CR LF is one break", "a\r\nb", "a b"},
        {"LF, CR, and LF CR twice", "a\nb\rc\n\rd", "a b c  d"},
        {"form feed, vertical tab, NEL", QString::fromUtf16(u"a\fb\vc\u0085d"), "a b c d"},
        {"line and paragraph separators", QString::fromUtf16(u"a\u2028b\u2029c"), "a b c"},
        {"tab stays", "a\tb", "a\tb"},
        {"euro sign", QString::fromUtf8("5 \u20ac"), "5 ?"},
        {"Cyrillic", QString::fromUtf8("\u0416\u0416"), "??"},
        {"surrogate pair is one character", QString::fromUtf8("a\U0001F600b"), "a?b"},
        {"lone surrogate", QString(QChar(0xD800)) + "x", "?x"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        // Below 900 characters, cleaning and carrying must give the same text; only carried also
        // cuts the length.
        EXPECT_EQ(EntryText::cleaned(c.in), c.out) << c.what;
        EXPECT_EQ(EntryText::carried(c.in), c.out) << c.what;
    }
}

TEST(EntryText, CutAt900CharactersAfterCleaning)
{
    // 1000 characters with a line break and a character outside the one-byte set before the
    // cut, and an emoji (two code units) that counts as one character.
    QString pasted =
        QString(10, 'a') + "\r\n" + QString::fromUtf8("\u20ac\U0001F600") + QString(985, 'b');
    // 10 + 2 (CR LF) + 1 (euro) + 2 (emoji) + 985 = 1000 code units.
    ASSERT_EQ(pasted.size(), 1000);
    const QString carried = EntryText::carried(pasted);
    EXPECT_EQ(carried.size(), 900);
    EXPECT_EQ(carried, QString(10, 'a') + " ??" + QString(887, 'b'));
    // Carrying is idempotent: text already carried passes unchanged.
    EXPECT_EQ(EntryText::carried(carried), carried); // already carried: unchanged
    EXPECT_EQ(EntryText::carried(QString(900, 'x')), QString(900, 'x'));
    // Exactly 900 passes, and 901 is cut to 900.
    EXPECT_EQ(EntryText::carried(QString(901, 'x')), QString(900, 'x'));
}

TEST(EntryText, OnlyTextEntriesFollowTheRule)
{
    // Holds a character outside one byte, a line break and more than 900 characters, so any
    // cleaning or cutting would show.
    const QString odd = QString::fromUtf8("C\u0153ur\n") + QString(1000, 'x');
    // Every other kind passes its content through untouched; only TText1 is carried.
    for (TProgram kind : {TAnimation, TTime, TTem, TDate, TText2, TNone})
        EXPECT_EQ(EntryText::contentOf(kind, odd), odd) << int(kind);
    EXPECT_EQ(EntryText::contentOf(TText1, odd), EntryText::carried(odd));
}
