list(APPEND ORVANE_CORE_SOURCES
  editors/AnimationCatalogue.cpp
)
