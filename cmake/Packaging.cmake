# The Debian packages, built by scripts/package.sh: orvane (the program and its content under
# /usr/lib/orvane, the menu entry, the icon, the transmitter's udev rule), librfbridge0 (the
# radio library) and librfbridge-dev (its header, link name and pkg-config file).
include(GNUInstallDirs)

set(ORVANE_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(ORVANE_PACKAGE_APP ${ORVANE_PACKAGE_DIR}/app)
set(ORVANE_PACKAGE_ICONS ${ORVANE_PACKAGE_DIR}/icons)
set(ORVANE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

# The shipped content, staged afresh as the build stages build/app, but without what running
# the program from build/app leaves there (settings, enrolled crosses, programs, upgrades);
# the icon and the compressed documents beside it.
add_custom_target(package_content
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANE_PACKAGE_APP} ${ORVANE_PACKAGE_ICONS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${ORVANE_PACKAGE_APP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:orvane_content>
          ${ORVANE_PACKAGE_APP} ${ORVANE_PACKAGE_ICONS}
  COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${ORVANE_PACKAGING}/changelog
          ${ORVANE_PACKAGE_DIR}/changelog.gz
  COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${ORVANE_PACKAGING}/orvane.1
          ${ORVANE_PACKAGE_DIR}/orvane.1.gz
  DEPENDS orvane_content
  COMMENT "Staging the content of the Debian packages in ${ORVANE_PACKAGE_DIR}"
  VERBATIM)
file(MAKE_DIRECTORY ${ORVANE_PACKAGE_DIR})
file(CREATE_LINK ../lib/orvane/orvane ${ORVANE_PACKAGE_DIR}/orvane SYMBOLIC)

# orvane. The executable's folder holds the staged app folder, the helper beside the program
# and the marker that makes it an installed copy; the udev rule goes where udev reads it, and
# Data/ is the user's own.
set(ORVANE_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${ORVANE_PACKAGE_APP}/ DESTINATION lib/orvane COMPONENT orvane
  FILE_PERMISSIONS ${ORVANE_FILE_MODE}
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE
  PATTERN udev EXCLUDE
  PATTERN Data EXCLUDE)
install(TARGETS orvane RUNTIME DESTINATION lib/orvane COMPONENT orvane)
if(TARGET orvane-legacy-table)
  install(TARGETS orvane-legacy-table RUNTIME DESTINATION lib/orvane COMPONENT orvane)
endif()
install(FILES ${ORVANE_PACKAGING}/orvane.installed DESTINATION lib/orvane COMPONENT orvane
  PERMISSIONS ${ORVANE_FILE_MODE})
install(FILES ${ORVANE_PACKAGE_DIR}/orvane DESTINATION bin COMPONENT orvane)
install(FILES ${ORVANE_PACKAGING}/orvane.desktop DESTINATION share/applications
  COMPONENT orvane PERMISSIONS ${ORVANE_FILE_MODE})
foreach(size 48 128 256)
  install(FILES ${ORVANE_PACKAGE_ICONS}/orvane-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME orvane.png
    COMPONENT orvane PERMISSIONS ${ORVANE_FILE_MODE})
endforeach()
install(FILES ${ORVANE_PACKAGE_ICONS}/orvane.svg DESTINATION share/icons/hicolor/scalable/apps
  COMPONENT orvane PERMISSIONS ${ORVANE_FILE_MODE})
install(FILES ${PROJECT_SOURCE_DIR}/data/udev/70-orvane.rules DESTINATION lib/udev/rules.d
  COMPONENT orvane PERMISSIONS ${ORVANE_FILE_MODE})
install(FILES ${ORVANE_PACKAGE_DIR}/orvane.1.gz DESTINATION share/man/man1
  COMPONENT orvane PERMISSIONS ${ORVANE_FILE_MODE})
foreach(pkg orvane:orvane librfbridge0:rfbridge_runtime librfbridge-dev:rfbridge_dev)
  string(REPLACE ":" ";" pkg ${pkg})
  list(GET pkg 0 name)
  list(GET pkg 1 component)
  install(FILES ${ORVANE_PACKAGING}/copyright ${ORVANE_PACKAGE_DIR}/changelog.gz
    DESTINATION share/doc/${name} COMPONENT ${component} PERMISSIONS ${ORVANE_FILE_MODE})
endforeach()

# scripts/package.sh builds what the packages hold; `install` need not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvane developers")
set(CPACK_PACKAGE_CONTACT "Orvane developers <support@orvane.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.orvane.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL orvane rfbridge_runtime rfbridge_dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE orvane)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_ORVANE_PACKAGE_NAME orvane)
set(CPACK_DEBIAN_ORVANE_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_ORVANE_PACKAGE_SHLIBDEPS ON)
# Qt loads these at run time, so dpkg-shlibdeps cannot see them: the SQLite driver of the
# program files. The GIF and PNG readers are part of libqt6gui6, which it does see.
set(CPACK_DEBIAN_ORVANE_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The faces the windows ask for, or their stand-ins.
set(CPACK_DEBIAN_ORVANE_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-wine, fonts-liberation2")
set(CPACK_DEBIAN_ORVANE_PACKAGE_CONTROL_EXTRA
  ${ORVANE_PACKAGING}/postinst ${ORVANE_PACKAGING}/postrm)
set(CPACK_DEBIAN_ORVANE_DESCRIPTION "configuration of LED cross signs
Orvane composes programs for the green LED crosses outside pharmacies
(animations, the time, the date, the temperature, texts), previews them on a
simulated cross, stores them, and sends them with the sign's settings to one or
more crosses through a USB radio transmitter.

The package installs the udev rule that lets the user of the local session open
the transmitter. Each user's settings, enrolled crosses and programs are kept
in ~/.local/share/orvane.")

set(CPACK_DEBIAN_RFBRIDGE_RUNTIME_PACKAGE_NAME librfbridge0)
set(CPACK_DEBIAN_RFBRIDGE_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RFBRIDGE_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RFBRIDGE_RUNTIME_PACKAGE_CONTROL_EXTRA ${ORVANE_PACKAGING}/librfbridge0/triggers)
set(CPACK_DEBIAN_RFBRIDGE_RUNTIME_DESCRIPTION "LoRa radio packets through an FTDI USB chip
rfbridge sends and receives LoRa radio packets through an FTDI USB chip wired
to an SX1276 transceiver, for host programs. It loads the FTDI D2XX driver
library at run time.

This package holds the shared library.")

set(CPACK_DEBIAN_RFBRIDGE_DEV_PACKAGE_NAME librfbridge-dev)
set(CPACK_DEBIAN_RFBRIDGE_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_RFBRIDGE_DEV_PACKAGE_DEPENDS "librfbridge0 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_RFBRIDGE_DEV_DESCRIPTION "LoRa radio packets through an FTDI USB chip (development files)
rfbridge sends and receives LoRa radio packets through an FTDI USB chip wired
to an SX1276 transceiver, for host programs.

This package holds the header, the link name and the pkg-config file:
a program builds against it with pkg-config --cflags --libs rfbridge.")

include(CPack)
