list(APPEND ORVANE_CORE_SOURCES
  settings/CrossRegister.cpp
  settings/CrossSelection.cpp
  settings/RegisterFile.cpp
  settings/SerialEntry.cpp
  settings/SettingsValues.cpp
  settings/WorkingHourSchedule.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  settings/BrightnessPictures.cpp
  settings/FrmBrightness.cpp
  settings/FrmCorrectionTemp.cpp
  settings/FrmWorkingHour.cpp
  settings/RegisterPictures.cpp
  settings/SettingsDialog.cpp
  settings/TFrmCrossSnListWnd.cpp
  settings/TfrmRegisterWnd.cpp
  settings/uFrmContour.cpp
)
