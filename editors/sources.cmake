list(APPEND ORVANE_GUI_SOURCES
  editors/EditorFrame.h
)
