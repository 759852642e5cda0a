list(APPEND ORVANE_GUI_SOURCES
  ui/ApplyLanguage.cpp
  ui/ControlKind.h
  ui/ControlText.cpp
  ui/MessageBoxPrompter.cpp
  ui/Styles.cpp
  ui/WindowPlacement.h
)
