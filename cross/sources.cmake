list(APPEND ORVANE_CORE_SOURCES
  cross/CellStyles.cpp
  cross/ClipPlayback.cpp
  cross/ContentRender.cpp
  cross/CrossEngine.cpp
  cross/GifPalette.cpp
  cross/GifTimeline.cpp
  cross/Glyphs.cpp
  cross/GlyphTables.cpp
  cross/MovingStyles.cpp
  cross/ProgramSequencer.cpp
  cross/ShowStyles.cpp
  cross/StepSchedule.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  cross/CrossImageCanvas.cpp
  cross/GifExport.cpp
  cross/GifExportTask.cpp
  cross/TCrossLed.cpp
  cross/TFLCrossImage.cpp
  cross/TfrmGifExport.cpp
  cross/TfrmPlayProgram.cpp
)
