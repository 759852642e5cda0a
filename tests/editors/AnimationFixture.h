#pragma once
// An app folder with a small catalogue of our own (an unlisted line and a quoted name among
// them), its clips, and the shipped language files.
#include "ClipFixture.h"
#include "core/ProgramData.h"
#include "support/TestAppDir.h"

struct AnimationAppDir
{
    AnimationAppDir()
    {
        app.write("language/ENGLISH/Animation.txt", kCatalogue);
        app.write("language/FRANCAIS/Animation.txt",
                  "Coeur,12,,40,1,1\nEmplacement,13,,0,0,0\nVague,14,,42,1,0\n"
                  "\"Rayons, du centre\",15,,43,1,1\nEtincelle,16,,44,1,0\n");
        writeClipStore(app.path(), {12, 14, 15, 16});
    }
    // Positions: 1 Heart (12, Classic), 2 Wave (14), 3 "Rays, from the centre" (15, Classic),
    // 4 Sparkle (16).
    static constexpr const char* kCatalogue = "Heart,12,,40,1,1\r\n"
                                              "Placeholder,13,,0,0,0\r\n"
                                              "Wave,14,,42,1,0\r\n"
                                              "\"Rays, from the centre\",15,,43,1,1\r\n"
                                              "Sparkle,16,,44,1,0\r\n";
    TestAppDir app;
    QString clip(const char* colour, int number) const
    {
        return app.path(
            QStringLiteral("videos/Animation/%1/%2.swf").arg(QLatin1String(colour)).arg(number));
    }
};

inline TDataClass animationEntry(const QString& position, const QString& content = {},
                                 int speed = 3, bool green = true)
{
    TDataClass d;
    d.ProgramStyle = TAnimation;
    d.ProgramName = position;
    d.ProgramContent = content;
    d.ProgramSpeed = std::uint8_t(speed);
    d.ProgramDelay = 3;
    d.MiniCrossVisible = false;
    d.ProramShowStyle = 0;
    d.ProgramReversed = green;
    return d;
}
