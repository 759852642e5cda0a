list(APPEND ORVANE_CORE_SOURCES
  cross/CrossEngine.cpp
  cross/Glyphs.cpp
  cross/GlyphTables.cpp
)
list(APPEND ORVANE_GUI_SOURCES
  cross/CrossImageCanvas.cpp
  cross/TCrossLed.cpp
)
