// Where files are read, written and listed: one folder in a portable copy; in an installed
// copy the user's own folder first and the installed one behind it.
#include "core/AppPaths.h"
#include "core/AllFunctionsOption.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationInstall.h"
#include "core/LanguageFiles.h"
#include "core/TIniCrossConfigOptions.h"
#include "support/TestAppDir.h"
#include "support/TestFiles.h"
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// An installed configuration with a line the program does not know and a comment.
const QByteArray kInstalledConfig = "; set up by the pharmacy's installer\r\n"
                                    "[Options]\r\nAllFunctions=1\r\n"
                                    "[Language]\r\nValue=FRANCAIS\r\n"
                                    "[Nor_Brightness]\r\nValue=5\r\n";

// Restores an environment variable on leaving the scope.
class EnvGuard
{
public:
    explicit EnvGuard(const char* name)
        : name_(name), was_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name))
    {
    }
    ~EnvGuard()
    {
        if (was_)
            qputenv(name_, value_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool was_;
    QByteArray value_;
};

} // namespace

TEST(AppPaths, InstalledCopyReadsTheInstalledFileUntilTheFirstSaveCopiesIt)
{
    TestAppDir app;
    app.install();
    app.write("CrossConfig.ini", kInstalledConfig);

    // Before any save: everything is read from the installed copy, and reading makes nothing.
    EXPECT_EQ(TIniCrossConfigOptions::defaultFileName(), app.path("CrossConfig.ini"));
    EXPECT_EQ(languageFile("English"), app.path("language/ENGLISH/ENGLISH.ini"));
    app.config.LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    EXPECT_EQ(app.config.LanguageValue, "FRANCAIS");
    EXPECT_TRUE(readAllFunctionsOption(TIniCrossConfigOptions::defaultFileName()));
    EXPECT_FALSE(QFileInfo::exists(app.user()));

    // The first save starts from the installed file: the unknown line and the comment survive,
    // the installed file stays as it was.
    app.config.Nor_BrightnessValue = 2;
    ASSERT_TRUE(app.config.SaveToFile(TIniCrossConfigOptions::saveFileName()).ok);
    const QByteArray own = readAll(app.user("CrossConfig.ini"));
    EXPECT_TRUE(own.startsWith("; set up by the pharmacy's installer\r\n"
                               "[Options]\r\nAllFunctions=1\r\n"
                               "[Language]\r\nValue=FRANCAIS\r\n"
                               "[Nor_Brightness]\r\nValue=2\r\n"))
        << own.toStdString();
    EXPECT_EQ(readAll(app.path("CrossConfig.ini")), kInstalledConfig);

    // From then on the user's copy is the one read, and a later change of the installed file
    // no longer reaches this user.
    EXPECT_EQ(TIniCrossConfigOptions::defaultFileName(), app.user("CrossConfig.ini"));
    app.write("CrossConfig.ini", "[Options]\r\nAllFunctions=0\r\n");
    EXPECT_TRUE(readAllFunctionsOption(TIniCrossConfigOptions::defaultFileName()));
    TIniCrossConfigOptions again;
    again.LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    EXPECT_EQ(again.Nor_BrightnessValue, 2);
    app.config.Nor_BrightnessValue = 4;
    ASSERT_TRUE(app.config.SaveToFile(TIniCrossConfigOptions::saveFileName()).ok);
    EXPECT_TRUE(readAll(app.user("CrossConfig.ini")).contains("AllFunctions=1\r\n"));
}

TEST(AppPaths, WritesGoToTheUserFolderSpelledAsTheInstalledFiles)
{
    TestAppDir app;
    app.install();
    // Folders are made where a file is written; names take the installed copy's spelling.
    const QString own = AppPaths::writePath({"Language", "english", "Animation.txt"});
    EXPECT_EQ(own, app.user("language/ENGLISH/Animation.txt"));
    EXPECT_EQ(readAll(own), readAll(app.path("language/ENGLISH/Animation.txt")));
    EXPECT_EQ(AppPaths::readPath("language/English/animation.txt"), own);
    // A file the installed copy does not have starts from nothing; a folder is only named.
    EXPECT_EQ(AppPaths::writePath("Register/RegisterMast.txt"),
              app.user("Register/RegisterMast.txt"));
    EXPECT_TRUE(QFileInfo(app.user("Register")).isDir());
    EXPECT_FALSE(QFileInfo::exists(app.user("Register/RegisterMast.txt")));
    EXPECT_EQ(AppPaths::userPath("UpGrade"), app.user("UpGrade"));
    EXPECT_FALSE(QFileInfo::exists(app.user("UpGrade")));
    EXPECT_EQ(AppPaths::userDir(), app.user());
    EXPECT_TRUE(AppPaths::isInstalled());
}

TEST(AppPaths, ListingsMergeBothFoldersWithoutRegardToCase)
{
    TestAppDir app(false);
    app.install();
    for (const char* l : {"ENGLISH", "FRANCAIS", "ITALIANO", "NEDERLANDS"})
        app.write(QStringLiteral("language/%1/%1.ini").arg(QLatin1String(l)), "[VCL]\r\n");
    app.write("videos/Animation/Green/1.gif", "GIF89a");
    app.write("videos/Animation/Green/2.gif", "GIF89a");
    // The user's copies: a language of their own, one spelled in lower case, a new clip and a
    // replaced one.
    for (const char* f : {"language/DEUTSCH/DEUTSCH.ini", "language/english/english.ini",
                          "videos/Animation/Green/26.gif", "videos/Animation/Green/2.GIF"}) {
        QDir().mkpath(QFileInfo(app.user(QLatin1String(f))).path());
        QFile out(app.user(QLatin1String(f)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }

    EXPECT_EQ(availableLanguages(),
              (QStringList{"DEUTSCH", "english", "FRANCAIS", "ITALIANO", "NEDERLANDS"}));
    EXPECT_EQ(AppPaths::list({"videos", "animation", "green"}, QDir::Files, {"*.gif"}),
              (QStringList{"1.gif", "2.GIF", "26.gif"}));
    // A portable copy lists its one folder.
    QFile::remove(app.path(QLatin1String(AppPaths::InstalledMarker)));
    EXPECT_EQ(availableLanguages(), (QStringList{"ENGLISH", "FRANCAIS", "ITALIANO", "NEDERLANDS"}));
    EXPECT_EQ(AppPaths::list({"videos", "Animation", "Green"}, QDir::Files),
              (QStringList{"1.gif", "2.gif"}));
}

TEST(AppPaths, PortableCopyKeepsEverythingInItsOneFolder)
{
    TestAppDir app;
    app.write("CrossConfig.ini", kInstalledConfig);
    // Even with a per-user folder set and XDG_DATA_HOME pointing elsewhere.
    QTemporaryDir elsewhere;
    EnvGuard xdg("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", elsewhere.path().toLocal8Bit());
    AppPaths::setUserDir(elsewhere.filePath("orvane"));

    EXPECT_FALSE(AppPaths::isInstalled());
    EXPECT_EQ(AppPaths::userDir(), app.path());
    EXPECT_EQ(TIniCrossConfigOptions::defaultFileName(), app.path("CrossConfig.ini"));
    EXPECT_EQ(TIniCrossConfigOptions::saveFileName(), app.path("CrossConfig.ini"));
    EXPECT_EQ(AppPaths::writePath("language/english/Animation.txt"),
              app.path("language/ENGLISH/Animation.txt"));
    EXPECT_EQ(AppPaths::userPath("Register"), app.path("Register"));
    app.config.Nor_BrightnessValue = 2;
    ASSERT_TRUE(app.config.SaveToFile(TIniCrossConfigOptions::saveFileName()).ok);
    EXPECT_TRUE(readAll(app.path("CrossConfig.ini")).contains("AllFunctions=1\r\n"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(AppPaths, UserFolderFollowsXdgDataHome)
{
    TestAppDir app(false);
    app.install();
    AppPaths::setUserDir(QString()); // the folder a real start uses
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    EXPECT_EQ(AppPaths::userDir(), dir.filePath("data/orvane"));
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(AppPaths::userDir(), dir.filePath(".local/share/orvane"));
}

TEST(AppPaths, InstalledUpgradeWritesItsClipsAndCatalogueLinesToTheUserFolder)
{
    TestAppDir app;
    app.install();
    const QByteArray shipped = readAll(app.path("language/ENGLISH/Animation.txt"));
    app.write("videos/Animation/Green/3.gif", "GIF89a shipped clip");
    app.write("videos/Animation/Green/4.gif", "GIF89a shipped clip");
    app.write("pkg/AnimData/3/flash/3_Green.swf", "GIF89a new clip");
    app.write("pkg/AnimData/3/flash/FlashInfo.ini",
              "[Config]\r\nLine=2\r\n[Country]\r\nENGLISH=Sparkle,3,0,0,1,1\r\n");
    const AnimationInstall::Scan s = AnimationInstall::scan(app.path("pkg"));
    ASSERT_EQ(s.animations.size(), 1u);
    AnimationInstall::installOnComputer(s.animations[0]);

    // The clip: in the user's store, and found there before the shipped one.
    EXPECT_EQ(readAll(app.user("videos/Animation/Green/3.gif")), "GIF89a new clip");
    EXPECT_EQ(readAll(app.path("videos/Animation/Green/3.gif")), "GIF89a shipped clip");
    EXPECT_EQ(AnimationCatalogue::clipPath(3, true), app.user("videos/Animation/Green/3.swf"));
    EXPECT_EQ(AnimationCatalogue::clipPath(4, true), app.path("videos/Animation/Green/4.swf"));
    EXPECT_FALSE(QFileInfo::exists(app.user("videos/Animation/White")));
    // The catalogue: the user's copy has the new line 2, the installed one is untouched, and
    // the languages whose line did not change got no copy.
    const QStringList own =
        *AnimationCatalogue::readLines(AnimationCatalogue::catalogueFile("English"));
    EXPECT_EQ(AnimationCatalogue::catalogueFile("English"),
              app.user("language/ENGLISH/Animation.txt"));
    ASSERT_GE(own.size(), 2);
    EXPECT_EQ(own[1], "Sparkle,3,0,0,1,1");
    EXPECT_EQ(readAll(app.path("language/ENGLISH/Animation.txt")), shipped);
    EXPECT_FALSE(QFileInfo::exists(app.user("language/FRANCAIS")));
    EXPECT_EQ(AnimationCatalogue::catalogueFile("Francais"),
              app.path("language/FRANCAIS/Animation.txt"));
}
