/*
 * Text styles 3 and 4 are sent as 255 and 254, dates always as 255, and every other style
 * unchanged.
 */
#include "link/WireShowStyle.h"

std::uint8_t WireShowStyle(TProgram kind, int showStyle)
{
    if (kind == TText1) {
        if (showStyle == 3)
            return 255;
        if (showStyle == 4)
            return 254;
        return std::uint8_t(showStyle);
    }
    if (kind == TDate)
        return 255;
    return std::uint8_t(showStyle);
}
