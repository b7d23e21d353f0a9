# The package for Windows users. In a Windows build, `cpack` (or
# `cpack -G ZIP`) makes card24-<version>-win64.zip, which holds, in a folder
# of that name:
#
#   card24.exe    the program as the build linked it
#   card24.txt    the manual page as plain text, for there is no man there,
#                 with its examples as Windows runs them
#   README.txt    doc/windows-readme.txt, the README for Windows users,
#                 which names only the files of the package
#   LICENSE.txt   LICENSE
#
# A build configured through cmake/mingw-w64.cmake links the program
# statically (-static), so that it needs no DLL beside it but Windows' own;
# .ci/windows.sh checks that. A build configured otherwise gets what its
# linker flags give, and may need its compiler's DLLs (libstdc++, libgcc,
# winpthreads), which the package does not hold.
#
# The text files are named .txt, so that a double click opens them, and
# have CRLF line ends, which the Notepad of every Windows version shows as
# lines (before Windows 10 it shows a lone LF as nothing at all). The manual
# is rendered when the package is made, with mandoc or, failing that, groff
# on the machine that makes it. These files form a component of
# their own that only the package installs: `cmake --install` installs what
# it installs everywhere, and nothing here touches the Debian package.
if(NOT WIN32)
  return()
endif()

# CARD24_MANDOC and CARD24_GROFF are found by OptionalTools.cmake.
install(TARGETS card24 RUNTIME DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)

# The manual of the ZIP gives its examples as Command Prompt and PowerShell
# run them, and names nothing that the ZIP lacks (no other manual page, no
# web page): the page's register windows chooses that text.
set(CARD24_MAN_WINDOWS 1)
configure_file(doc/card24.6.in card24-windows.6 @ONLY)
set(CARD24_MAN_WINDOWS 0)

# The text files are written when the component is installed, the README
# and the licence from the sources as they are then. mandoc and groff both
# render bold and underlined text as a terminal would overstrike it: a
# character, a backspace, and the character again or an underscore. The
# text file keeps the last character of each such pair, the plain one.
set(card24_windows_texts [=[
set(page "@CMAKE_CURRENT_BINARY_DIR@/card24-windows.6")
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# write_crlf(NAME TEXT): NAME in the folder, TEXT with CRLF line ends.
function(write_crlf name text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  message(STATUS "Writing: ${folder}/${name}")
  file(WRITE "${folder}/${name}" "${text}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${folder}/${name}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
foreach(pair "doc/windows-readme.txt README.txt" "LICENSE LICENSE.txt")
  separate_arguments(pair)
  list(GET pair 0 source)
  list(GET pair 1 name)
  file(READ "@PROJECT_SOURCE_DIR@/${source}" content)
  write_crlf(${name} "${content}")
endforeach()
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
write_crlf(card24.txt "${manual}")
]=])
string(CONFIGURE "${card24_windows_texts}" card24_windows_texts @ONLY)
install(CODE "${card24_windows_texts}" COMPONENT windows EXCLUDE_FROM_ALL)

# Only the component above goes into the package, at its top, stripped.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};card24;windows;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
