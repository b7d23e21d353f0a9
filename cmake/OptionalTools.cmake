# The tools that nothing needs to build or run the program, but some checks
# and packages do: groff and mandoc (the manual page's tests, and the Windows
# ZIP's card24.txt), file and dpkg-shlibdeps (the Debian package's Depends
# field), lintian (the package's test). Each is found here once; the tests
# are given the paths found, so that a test skips exactly where configuring
# said it would. At the end of configuring, one list says which are missing,
# with their Debian packages and what goes without them.

include(${CMAKE_CURRENT_LIST_DIR}/DebianTools.cmake)

find_program(CARD24_GROFF groff)
find_program(CARD24_MANDOC mandoc)
find_program(CARD24_LINTIAN lintian)
# Sets CARD24_FILE_PROGRAM and CARD24_DPKG_SHLIBDEPS_PROGRAM.
card24_missing_debian_tools(card24_missing_debian)

# card24_report_optional_tools(TESTS_BUILT): the list, for a build whose
# tests are built where TESTS_BUILT is true; called at the end of the top
# CMakeLists.txt.
function(card24_report_optional_tools tests_built)
  set(lines "")
  if(WIN32)
    if(NOT CARD24_MANDOC AND NOT CARD24_GROFF)
      string(CONCAT line "mandoc (package mandoc) or groff (package groff-base): "
                         "cpack -G ZIP stops, for the ZIP holds the manual page as text")
      list(APPEND lines "${line}")
    endif()
  else()
    if(tests_built)
      if(NOT CARD24_GROFF)
        list(APPEND lines "groff (package groff-base): the test manual_groff is skipped")
      endif()
      if(NOT CARD24_MANDOC)
        list(APPEND lines "mandoc (package mandoc): the test manual_mandoc is skipped")
      endif()
    endif()
    if(card24_missing_debian AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
      set(line "${card24_missing_debian}: cpack -G DEB stops")
      if(tests_built)
        string(APPEND line ", and the tests debian_package and debian_lintian are skipped")
      endif()
      list(APPEND lines "${line}")
    endif()
    if(tests_built AND NOT CARD24_LINTIAN)
      list(APPEND lines "lintian (package lintian): the test debian_lintian is skipped")
    endif()
  endif()
  if(lines)
    message(STATUS "Optional tools not found (install them, then configure again):")
    foreach(line IN LISTS lines)
      message(STATUS "  ${line}")
    endforeach()
  else()
    message(STATUS "Optional tools: all that this build uses were found")
  endif()
endfunction()
