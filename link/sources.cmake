list(APPEND ORVANE_CORE_SOURCES
  link/CRC8_16_32.cpp
  link/FrameCodec.cpp
  link/DataDecode.cpp
)
