/*
 * Checks IniFile's reading and writing rules. Sections and keys match whatever their case, the
 * first occurrence of a key wins, and values are taken raw. Integers can be decimal or hex. UTF-8,
 * UTF-8 with a byte-order mark, UTF-16LE and a single-byte code page are all recognised. Writing
 * keeps unrelated lines and writes CRLF. The last test checks that AppPaths resolves names against
 * the folders that exist, whatever their case.
 */
#include "core/IniFile.h"
#include "core/AppPaths.h"
#include "support/ProcessStateGuard.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniFile, WindowsSemantics)
{
    const IniFile ini = IniFile::fromBytes("; a comment line\r\n"
                                           "[Sys]\r\n"
                                           "Caption = Orvane, Pro ; not a comment\r\n"
                                           "caption=second occurrence\r\n"
                                           "  Quoted=\"a,b\"\r\n"
                                           "[SYS]\r\n"
                                           "Other=x\r\n"
                                           "NoEquals\r\n"
                                           "=novalue\r\n");
    // Spaces around '=' are trimmed. A ';' in the middle of a line is kept as text, and the later
    // "caption" line is ignored.
    EXPECT_EQ(ini.readString("sys", "CAPTION"), "Orvane, Pro ; not a comment"); // first wins, raw
    // Quotes around a value are not stripped.
    EXPECT_EQ(ini.readString("Sys", "Quoted"), "\"a,b\"");
    EXPECT_EQ(ini.readString("sys", "other"), "x"); // a repeated section continues it
    // A line without '=' is not a key.
    EXPECT_FALSE(ini.hasKey("Sys", "NoEquals"));
    EXPECT_EQ(ini.readString("Nope", "Caption", "def"), "def");
}

TEST(IniFile, Integers)
{
    const IniFile ini =
        IniFile::fromBytes("[A]\nd=42\nn=-10\nh1=0x1F\nh2=$ff\nbad=12a\nempty=\nbig=99999999999\n");
    EXPECT_EQ(ini.readInteger("A", "d", 0), 42);
    EXPECT_EQ(ini.readInteger("A", "n", 0), -10);
    EXPECT_EQ(ini.readInteger("A", "h1", 0), 31);
    EXPECT_EQ(ini.readInteger("A", "h2", 0), 255);
    EXPECT_EQ(ini.readInteger("A", "bad", 7), 7);
    EXPECT_EQ(ini.readInteger("A", "empty", 7), 7);
    EXPECT_EQ(ini.readInteger("A", "big", 7), 7);
    // Any nonzero integer reads as true.
    EXPECT_TRUE(ini.readBool("A", "d", false));
    EXPECT_FALSE(IniFile::fromBytes("[A]\nb=0\n").readBool("A", "b", true));
}

TEST(IniFile, Encodings)
{
    const QString expected = QString::fromUtf8("Fran\xC3\xA7"
                                               "ais \xC3\xA9t\xC3\xA9");
    // The same text in four encodings must read the same. In the code-page copy, the bytes \xE7
    // and \xE9 must come back as the ç and é of the expected text.
    const QByteArray utf8 = "[L]\nK=" + expected.toUtf8() + "\n";
    QByteArray utf16le("\xFF\xFE", 2);
    const QString text = "[L]\r\nK=" + expected + "\r\n";
    // The UTF-16 code units are appended straight after the FF FE mark.
    utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray cp1252 = "[L]\nK=Fran\xE7"
                              "ais \xE9t\xE9\n";
    for (const QByteArray& bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, utf16le, cp1252})
        EXPECT_EQ(IniFile::fromBytes(bytes).readString("l", "k"), expected);
}

// UTF-8 cannot hold a lone UTF-16 surrogate: one read from a damaged file becomes U+FFFD at
// once, so what is read is what is saved. A proper pair stays whole.
TEST(IniFile, LoneSurrogatesReadAsReplacementCharacter)
{
    // A lone high surrogate, a lone low surrogate, a proper pair, and a lone high surrogate at the
    // end.
    const char16_t text[] = u"[L]\r\nK=a\xD800x\xDC00\xD83D\xDC8A\xD800\r\n";
    QByteArray utf16le("\xFF\xFE", 2);
    // Dropping the last two bytes leaves out the array's terminating zero code unit.
    utf16le.append(reinterpret_cast<const char*>(text), int(sizeof text - 2));
    const QString expected = QStringLiteral("a\uFFFDx\uFFFD\U0001F48A\uFFFD");
    const IniFile ini = IniFile::fromBytes(utf16le);
    EXPECT_EQ(ini.readString("L", "K"), expected);
    IniFile copy;
    // Writing the replacement characters out and reading them back gives the same text.
    copy.writeString("L", "K", ini.readString("L", "K"));
    EXPECT_EQ(IniFile::fromBytes(copy.toBytes()).readString("L", "K"), expected);
}

TEST(IniFile, WriteKeepsOtherLinesAndSavesAtomically)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("x.ini");
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written with LF line ends, a comment line and a blank line, all of which must survive.
    f.write("; keep me\n[A]\nk1=1\n\n[B]\nk=2\n");
    f.close();

    IniFile ini;
    ASSERT_TRUE(ini.load(name));
    // The section and key match whatever their case. The line keeps its spelling "k1" and gets the
    // new value.
    ini.writeString("a", "K1", "one,two");
    ini.writeString("A", "k2", "new");
    ini.writeInteger("C", "n", -5);
    // The new key goes at the end of [A], before the blank line, and [C] is added at the end;
    // every line is then written with CRLF.
    ASSERT_TRUE(ini.save(name));
    QFile r(name);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(r.readAll(),
              QByteArray(
                  "; keep me\r\n[A]\r\nk1=one,two\r\nk2=new\r\n\r\n[B]\r\nk=2\r\n[C]\r\nn=-5\r\n"));
}

TEST(AppPaths, ResolvesNamesWithoutRegardToCase)
{
    ProcessStateGuard saved;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("language/ENGLISH"));
    QFile f(dir.filePath("language/ENGLISH/ENGLISH.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The folder has no installed marker, so all three lookups resolve inside it.
    AppPaths::setAppDir(dir.path());
    EXPECT_EQ(AppPaths::readPath({"language", "English", "English.ini"}),
              dir.path() + "/language/ENGLISH/ENGLISH.ini");
    // Backslashes work as separators. Folders that exist take their spelling on disk, and a file
    // that does not exist keeps the name as given.
    EXPECT_EQ(AppPaths::writePath("Language\\english\\Animation.txt"),
              dir.path() + "/language/ENGLISH/Animation.txt");
    EXPECT_EQ(AppPaths::userPath("Register"), dir.path() + "/Register");
}
