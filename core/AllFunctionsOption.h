#pragma once
// "[Options] AllFunctions" in CrossConfig.ini: 1 shows the Tools items that are hidden as
// delivered (contour, working hours, clock, temperature correction, FAQ). It is read once at
// start-up and never written: the configuration object does not hold it, and a settings save
// keeps the line because IniFile keeps the lines it does not rewrite.
#include <QString>

class IniFile;

// Off when the file, the section or the key is missing, or the value is not a number.
bool readAllFunctionsOption(const QString& configFile);
// The same from the configuration file read already.
bool readAllFunctionsOption(const IniFile& config);
