list(APPEND ORVANE_CORE_SOURCES
  link/CRC8_16_32.cpp
  link/FrameCodec.cpp
  link/DataDecode.cpp
  link/DeviceAnswers.cpp
  link/DeviceLink.cpp
  link/HidBackend.h
  link/HidController.cpp
  link/MonitorLog.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  link/SendInputGuard.cpp
  link/TfrmDataMonitorWnd.cpp
  link/TfrmTipsWnd.cpp
)
