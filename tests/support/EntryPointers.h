#pragma once
// Program files are saved from the list's records by address.
#include "core/ProgramData.h"
#include <vector>

inline std::vector<const TCrossProgramData*> pointers(const std::vector<TCrossProgramData>& v)
{
    std::vector<const TCrossProgramData*> out;
    for (const TCrossProgramData& e : v)
        out.push_back(&e);
    return out;
}
