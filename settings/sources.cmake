list(APPEND ORVANE_CORE_SOURCES
  settings/SettingsValues.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  settings/BrightnessPictures.cpp
  settings/FrmBrightness.cpp
  settings/FrmCorrectionTemp.cpp
  settings/uFrmContour.cpp
)
