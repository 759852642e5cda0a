list(APPEND ORVANE_CORE_SOURCES
  editors/AnimationChoices.cpp
  editors/EditorRules.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  editors/EditorFrame.h
  editors/EditorFrameBase.cpp
  editors/FrameAnimation.cpp
  editors/FrmAnima.cpp
)
