list(APPEND ORVANE_CORE_SOURCES
  core/AllFunctionsOption.cpp
  core/AnimaIni.cpp
  core/AnimationCatalogue.cpp
  core/AnimationTables.cpp
  core/AppPaths.cpp
  core/Clock.cpp
  core/CommaText.cpp
  core/EntryText.cpp
  core/GifExportChoice.cpp
  core/IniFile.cpp
  core/LanguageFiles.cpp
  core/LegacyTable.cpp
  core/Levels.cpp
  core/MessageTexts.cpp
  core/ParadoxHeader.cpp
  core/ProgramFile.cpp
  core/ProgramList.cpp
  core/ProgramTable.cpp
  core/Prompter.cpp
  core/SendState.cpp
  core/StartOptions.cpp
  core/TIniCrossConfigOptions.cpp
  core/WaitWithMessages.cpp
)

# Upgrade packages: unpacked with libzip, the catalogue lines and clips they install.
list(APPEND ORVANE_CORE_SOURCES
  core/AnimaIni.cpp
  core/AnimationInstall.cpp
  core/CatalogueUpdate.cpp
  core/TIniOptionsUpAnmi.cpp
  core/UpgradePackage.cpp
)
list(APPEND ORVANE_CORE_EXTRA_LIBS PkgConfig::LIBZIP)

# Animated GIFs written frame by frame (giflib).
find_path(GIF_INCLUDE_DIR gif_lib.h)
find_library(GIF_LIBRARY gif REQUIRED)
list(APPEND ORVANE_CORE_SOURCES core/GifWriter.cpp)
list(APPEND ORVANE_CORE_EXTRA_LIBS ${GIF_LIBRARY})
