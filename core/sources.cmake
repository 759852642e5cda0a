list(APPEND ORVANE_CORE_SOURCES
  core/AllFunctionsOption.cpp
  core/AnimationCatalogue.cpp
  core/AnimationTables.cpp
  core/AppPaths.cpp
  core/Clock.cpp
  core/CommaText.cpp
  core/IniFile.cpp
  core/LanguageFiles.cpp
  core/Levels.cpp
  core/MessageTexts.cpp
  core/ProgramList.cpp
  core/Prompter.cpp
  core/SendState.cpp
  core/StartOptions.cpp
  core/TIniCrossConfigOptions.cpp
  core/WaitWithMessages.cpp
)
