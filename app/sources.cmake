list(APPEND ORVANE_CORE_SOURCES
  app/AppPaths.cpp
  app/Clock.cpp
  app/Globals.cpp
  app/Helpers.cpp
  app/IniFile.cpp
  app/Prompter.cpp
  app/TIniCrossConfigOptions.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  app/MessageBoxPrompter.cpp
  app/GuiSetup.cpp
)
