list(APPEND ORVANE_GUI_SOURCES
  app/AppWindows.cpp
  app/GifExportCommand.cpp
  app/GuiSetup.cpp
  app/MainEditorHost.cpp
  app/TfrmAboutWnd.cpp
  app/TfrmLanguageWnd.cpp
  app/TfrmStart.cpp
  app/TMainFrm.cpp
  app/TMainFrmFiles.cpp
  app/TMainFrmLink.cpp
)
