#pragma once
// Font names the windows ask for, mapped onto the free look-alikes the scripts install.
void installFontSubstitutions();
