list(APPEND ORVANE_CORE_SOURCES
  link/DeviceAnswers.cpp
  link/DeviceLink.cpp
  link/HidBackend.h
  link/HidController.cpp
  link/MonitorLog.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  link/TfrmDataMonitorWnd.cpp
  link/TfrmTipsWnd.cpp
)
