# Installing, and the Debian package.
#
# `cmake --install build --prefix P` puts the program in P/bin, its manual in
# P/share/man/man6 and its copyright and changelog in P/share/doc/card24.
# `cpack -G DEB` in the same build directory rearranges that tree as Debian
# has it for a game (DebianStaging.cmake.in): the program in /usr/games,
# stripped; the manual and the changelog compressed. Two packages made of
# one commit are the same bytes, from a clone or from a tarball of it: every
# date in them is SOURCE_DATE_EPOCH, or where that is not set the date of
# the top entry of CHANGELOG, as Debian's tools take it
# (CPackProjectConfig.cmake.in).

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ChangelogDate.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OptionalTools.cmake)

# The date of the manual page is the date of the release it describes, not
# of the build.
card24_changelog_date(${PROJECT_SOURCE_DIR}/CHANGELOG ${PROJECT_VERSION} card24_release_epoch
                      CARD24_MAN_DATE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG)

# A package with no Depends field is worse than none: cpack -G DEB stops
# where the tools that fill it in are missing (CPackProjectConfig.cmake.in),
# and configuring says so in advance, in its list of the optional tools
# missing (OptionalTools.cmake).

# The manual as a system with a shell reads it; the Windows ZIP makes its
# own (WindowsPackage.cmake).
set(CARD24_MAN_WINDOWS 0)
configure_file(doc/card24.6.in card24.6 @ONLY)

# Debian's machine-readable copyright file, with the licence's own text.
file(READ LICENSE card24_license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" card24_license "${card24_license}")
string(REGEX REPLACE "\n$" "" card24_license "${card24_license}")
string(REGEX REPLACE "\n\n" "\n.\n" card24_license "${card24_license}")
string(REGEX REPLACE "\n" "\n " card24_license " ${card24_license}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: card24

Files: *
Copyright: 2026 the card24 authors
License: Expat
${card24_license}
")

install(TARGETS card24 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/card24.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES CHANGELOG DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog)

set(CPACK_PACKAGE_NAME card24)
set(CPACK_PACKAGE_VENDOR "the card24 authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find every way to make 24 from the four numbers of a card")
# The extended description, in lines of at most 80 columns; cpack puts the
# summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "card24 helps with the arithmetic card game 24, in which the four numbers
on a card are to be combined, each exactly once, with addition,
subtraction, multiplication and division into 24.
.
Type the four numbers of a card and a margin of error, and card24 prints
every way of combining them, in four bracketing shapes, whose value comes
within that margin of 24, then says how many it found. It works from the
console and, since it reads standard input and flushes every line, from
scripts and pipes as well.")
set(CARD24_MAINTAINER "card24 maintainers <card24-maintainers@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${CARD24_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(CARD24_GZIP gzip)
configure_file(cmake/DebianStaging.cmake.in DebianStaging.cmake @ONLY)
configure_file(cmake/CPackProjectConfig.cmake.in CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
include(cmake/WindowsPackage.cmake)
include(CPack)
