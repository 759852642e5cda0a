#include "core/AllFunctionsOption.h"
#include "core/IniFile.h"

bool readAllFunctionsOption(const QString& configFile)
{
    IniFile ini;
    ini.load(configFile);
    return ini.readInteger(QStringLiteral("Options"), QStringLiteral("AllFunctions"), 0) != 0;
}
