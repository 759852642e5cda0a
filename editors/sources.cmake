list(APPEND ORVANE_CORE_SOURCES
  editors/AnimationChoices.cpp
  editors/EditorRules.cpp
  editors/EffectList.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  editors/EditorFrame.h
  editors/EditorFrameBase.cpp
  editors/EffectListFrame.cpp
  editors/EntryTextBox.cpp
  editors/FrameAnimation.cpp
  editors/FrameData.cpp
  editors/FrameTemp.h
  editors/FrameText1.cpp
  editors/FrameTime.h
  editors/FrmAnima.cpp
)
