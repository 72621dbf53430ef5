# Where `cmake --install` and the Debian package put the game: the program in bin, its data in
# share/tarnwick, and the desktop's entry and icon where menus look for them. The driver and the
# benchmark stay in the build.

# The program finds its data at ../share/tarnwick from its own folder.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE data_from_program)
if(NOT data_from_program STREQUAL "../share")
  message(FATAL_ERROR "The installed game looks for its data in ../share/tarnwick from its own folder, "
                      "so CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR cannot be moved apart.")
endif()

install(TARGETS tarnwick RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
foreach(folder IN LISTS data_folders)
  install(DIRECTORY "${folder}" DESTINATION "${CMAKE_INSTALL_DATADIR}/tarnwick")
endforeach()
install(FILES cmake/tarnwick.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES pic/icon.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME tarnwick.png)

set(TARNWICK_PACKAGE_MAINTAINER "The makers of Tarnwick" CACHE STRING "Who answers for the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_CONTACT "${TARNWICK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION [[You are the new lord of a dungeon: dig out its floors, build rooms, make
monsters and set them to guard, arm traps and kennels, research new rooms,
and hold off the adventurers who come down the stairs for your treasure.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked but looked up by name: the fallback font, which draws the Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
include(CPack)
