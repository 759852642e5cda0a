list(APPEND ORVANE_CORE_SOURCES
  app/AppPaths.cpp
  app/Clock.cpp
  app/Globals.cpp
  app/Helpers.cpp
  app/IniFile.cpp
  app/ProgramList.cpp
  app/Prompter.cpp
  app/TIniCrossConfigOptions.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  app/AppWindows.cpp
  app/EditorFrame.h
  app/Language.cpp
  app/TfrmAboutWnd.cpp
  app/TfrmLanguageWnd.cpp
  app/TfrmStart.cpp
  app/GuiSetup.cpp
  app/MessageBoxPrompter.cpp
  app/TMainFrm.cpp
  app/TMainFrmLink.cpp
)
