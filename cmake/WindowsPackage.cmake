# The package for Windows users. In a Windows build, `cpack` (or
# `cpack -G ZIP`) makes card24-<version>-win64.zip, which holds, in a folder
# of that name:
#
#   card24.exe    the program as the build linked it
#   card24.txt    the manual page as plain text, for there is no man there
#   README.md
#   LICENSE.txt   LICENSE, named so that a double click opens it
#
# A build configured through cmake/mingw-w64.cmake links the program
# statically (-static), so that it needs no DLL beside it but Windows' own;
# .ci/windows.sh checks that. A build configured otherwise gets what its
# linker flags give, and may need its compiler's DLLs (libstdc++, libgcc,
# winpthreads), which the package does not hold.
#
# The manual is rendered when the package is made, with mandoc or, failing
# that, groff on the machine that makes it. These files form a component of
# their own that only the package installs: `cmake --install` installs what
# it installs everywhere, and nothing here touches the Debian package.
if(NOT WIN32)
  return()
endif()

find_program(CARD24_MANDOC mandoc)
find_program(CARD24_GROFF groff)

install(TARGETS card24 RUNTIME DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
install(FILES README.md DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT windows EXCLUDE_FROM_ALL)

# Both render bold and underlined text as a terminal would overstrike it:
# a character, a backspace, and the character again or an underscore. The
# text file keeps the last character of each such pair, the plain one.
set(card24_render_manual [=[
set(page "@CMAKE_CURRENT_BINARY_DIR@/card24.6")
set(text "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/card24.txt")
if(EXISTS "@CARD24_MANDOC@")
  set(render "@CARD24_MANDOC@" -Tascii "${page}")
elseif(EXISTS "@CARD24_GROFF@")
  set(render "@CARD24_GROFF@" -man -Tascii -P-c "${page}")
else()
  message(FATAL_ERROR "card24: the Windows package holds the manual page as plain text, "
                      "which mandoc or groff renders, and neither was found when configuring: "
                      "install one (Debian: mandoc or groff-base) and configure again")
endif()
execute_process(COMMAND ${render} OUTPUT_VARIABLE manual RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR manual STREQUAL "")
  message(FATAL_ERROR "card24: ${render} did not render the manual page (${result})")
endif()
string(ASCII 8 backspace)
string(REGEX REPLACE "[^\n]${backspace}" "" manual "${manual}")
message(STATUS "Rendering: ${text}")
file(WRITE "${text}" "${manual}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${text}")
]=])
string(CONFIGURE "${card24_render_manual}" card24_render_manual @ONLY)
install(CODE "${card24_render_manual}" COMPONENT windows EXCLUDE_FROM_ALL)

# Only the component above goes into the package, at its top, stripped.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};card24;windows;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
