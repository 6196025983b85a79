# SPDX-License-Identifier: MIT
# The Debian packages, made by `cpack -G DEB` in the build folder: one per install component,
# "paintbox" of the programs component (the programs, their data, man pages, desktop entries and
# icons) and "libuikit-dev" of the development component (the toolkit's library, headers and CMake
# package). Included at the end of the top CMakeLists, once every install rule is known.
set(CPACK_PACKAGE_NAME paintbox)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME paintbox)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libuikit-dev)
set(CPACK_PACKAGE_VENDOR "the paintbox authors")
# Whoever builds the packages for a distribution names themselves here.
set(UIKIT_PACKAGE_MAINTAINER "the paintbox authors <paintbox-authors@example.org>"
    CACHE STRING "Maintainer of the Debian packages: NAME <ADDRESS>")
set(CPACK_PACKAGE_CONTACT "${UIKIT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries' packages (SDL2, libpng, giflib, the C++ run time) are found from the executables; a
# program built on the static toolkit links SDL2, libpng, zlib and giflib itself.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libsdl2-dev, libpng-dev, zlib1g-dev, libgif-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Each description: its first line is the summary, the rest the long description (no common
# summary, which CPack would put above both).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
# Lines of at most 80 columns, none starting with a dot (a control line in the package's fields).
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "uikit, the toolkit of paintbox and cutedit: static library and headers
The static library libuikit.a of the toolkit paintbox and cutedit are built on
(buttons, icon buttons, panels, text fields, pictures, menus, check boxes,
dialogs, windows, on a stand-in for a DOS PC in an SDL window), with its
headers, a CMake package (uikit::uikit) and a pkg-config file.")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "16-colour paint program and 256-colour cut-out editor
Two mouse-driven graphics programs from the DOS era, on a stand-in for the PC
they were written for, in an SDL window. paintbox is a 16-colour paint program
on a 640x480 screen: flood fill, spray, lines, pencil, ellipses, boxes, an
eraser, patterns, undo, and scissor cuts saved to files and loaded back.
cutedit is a 256-colour picture and cut-out editor on a 320x200 screen that
keeps its cut-outs in files of their own.

Also included: uikit-tour, a tour of the toolkit both are built on; picconv,
which converts their pictures to PNG and back; and uikit-replay, which runs
them headless under a scenario.")
include(CPack)
