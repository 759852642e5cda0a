list(APPEND ORVANE_CORE_SOURCES
  settings/CrossRegister.cpp
  settings/CrossSelection.cpp
  settings/RegisterFile.cpp
  settings/SerialEntry.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  settings/RegisterPictures.cpp
  settings/TFrmCrossSnListWnd.cpp
  settings/TfrmRegisterWnd.cpp
)
