/*
 * Builds 44 entries that cycle five styles by index, with speed cycling 1 to 5. animationFirst
 * shifts the cycle so that entry 0 is an animation rather than a time.
 */
#pragma once
// The program the benches play: 44 entries, every kind and many styles and speeds, delay level
// 1 (the shortest) so that a minute sees many of them; an animation first or a time first.
#include "core/ProgramData.h"
#include <QString>
#include <algorithm>
#include <vector>

inline std::vector<TDataClass> benchProgram(int animations, bool animationFirst = false)
{
    const QString texts[] = {QStringLiteral("OPEN 24/7"), QStringLiteral("WELCOME"),
                             QStringLiteral("FLU VACCINES HERE"), QStringLiteral("ON DUTY")};
    std::vector<TDataClass> out;
    for (int i = 0; i < 44; ++i) {
        TDataClass d;
        d.ProgramSpeed = std::uint8_t(i % 5 + 1);
        d.ProgramDelay = 1;
        // Without animationFirst, i = 0 gives (0 + 1) % 5 = 1, a time, and i = 4 gives an
        // animation.
        switch ((i + (animationFirst ? 0 : 1)) % 5) {
        case 0:
            d.ProgramStyle = TAnimation;
            // Names wrap over 1 to animations, and max keeps zero or negative counts at "1". With
            // animations = 3, i = 5 gives "3".
            d.ProgramName = QString::number(i % std::max(animations, 1) + 1);
            d.ProgramReversed = i % 2 == 0;
            break;
        case 1:
            d.ProgramStyle = TTime;
            d.ProgramFontSize = mbmid;
            // Show styles 1 to 17.
            d.ProramShowStyle = i % 17 + 1;
            break;
        case 2:
            d.ProgramStyle = TText1;
            d.ProgramName = QStringLiteral("Text.%1").arg(i);
            d.ProgramContent = texts[i % 4];
            d.ProramShowStyle = i % 4 + 1;
            break;
        case 3:
            d.ProgramStyle = TDate;
            // Odd entries get the big font with style 3, even entries the mid font with style 1.
            d.ProgramFontSize = i % 2 ? mbbig : mbmid;
            d.ProramShowStyle = i % 2 ? 3 : 1;
            break;
        default:
            d.ProgramStyle = TTem;
            d.ProgramFontSize = mbmid;
            // Also stays within 1 to 17.
            d.ProramShowStyle = (i * 7) % 17 + 1;
            break;
        }
        // Only text entries keep their content; every other entry carries "x".
        d.ProgramContent = d.ProgramStyle == TText1 ? d.ProgramContent : QStringLiteral("x");
        out.push_back(d);
    }
    return out;
}
