# Where `cmake --install` and the Debian package put the game: the program in bin, where the PATH of a
# user who installs under a prefix such as ~/.local finds it, or in /usr/games in the package, as Debian's
# policy for games asks; its data in share/tarnwick; and the manual, the icons, the desktop's entry and
# the software centres' entry where those look for them. The driver and the benchmark stay in the build.

# The program finds its data at ../share/tarnwick from its own folder, which bin and games both allow.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE data_from_program)
if(NOT data_from_program STREQUAL "../share")
  message(FATAL_ERROR "The installed game looks for its data in ../share/tarnwick from its own folder, "
                      "so CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR cannot be moved apart.")
endif()

# A build configured before the contact had an address keeps the old default in its cache.
if(TARNWICK_PACKAGE_MAINTAINER STREQUAL "The makers of Tarnwick")
  unset(TARNWICK_PACKAGE_MAINTAINER CACHE)
endif()
set(TARNWICK_PACKAGE_MAINTAINER "Tarnwick packager <packager@tarnwick.invalid>" CACHE STRING
    "Who answers for the Debian package, as \"Name <address>\"; a packager sets it to their own")
set(TARNWICK_APPSTREAM_ID "invalid.tarnwick.tarnwick" CACHE STRING
    "The game's name for the software centres: a domain that the project holds, reversed, and the game's name")
set(TARNWICK_SCREENSHOTS_LINK "https://tarnwick.invalid/" CACHE STRING
    "Where the project's files are served on the web, so that the software centres find docs/*.png there")
if(NOT TARNWICK_PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "TARNWICK_PACKAGE_MAINTAINER should read \"Name <address>\", "
                      "not \"${TARNWICK_PACKAGE_MAINTAINER}\".")
endif()

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(package_texts_folder "${PROJECT_BINARY_DIR}/package")
set(doc_folder "${CMAKE_INSTALL_DATAROOTDIR}/doc/tarnwick")

install(TARGETS tarnwick RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
install(TARGETS tarnwick RUNTIME DESTINATION games COMPONENT packaged_program EXCLUDE_FROM_ALL)
foreach(folder IN LISTS data_folders)
  install(DIRECTORY "${folder}" DESTINATION "${CMAKE_INSTALL_DATADIR}/tarnwick")
endforeach()
install(FILES package/copyright "${package_texts_folder}/changelog.gz" DESTINATION "${doc_folder}")
install(FILES "${package_texts_folder}/tarnwick.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES package/tarnwick.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${package_texts_folder}/metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        RENAME "${TARNWICK_APPSTREAM_ID}.metainfo.xml")
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "package/icons/${size}x${size}/tarnwick.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES package/icons/scalable/tarnwick.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_CONTACT "${TARNWICK_PACKAGE_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE "${package_texts_folder}/cpack_description.cmake")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked but looked up by name: the fallback font, which draws the Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
# One package, of the game and the program as it sits in /usr/games.
set(CPACK_COMPONENTS_ALL game packaged_program)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
