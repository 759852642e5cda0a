/*
 * Reads the AllFunctions switch from a path or from a loaded IniFile; any nonzero integer turns it
 * on.
 */
#include "core/AllFunctionsOption.h"
#include "core/IniFile.h"

bool readAllFunctionsOption(const QString& configFile)
{
    IniFile ini;
    ini.load(configFile);
    return readAllFunctionsOption(ini);
}

bool readAllFunctionsOption(const IniFile& config)
{
    return config.readInteger(QStringLiteral("Options"), QStringLiteral("AllFunctions"), 0) != 0;
}
