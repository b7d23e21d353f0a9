# How the program is linked, CARD24_LINK (in any case):
#
#   AUTO        a static PIE where the build makes one that runs, and
#               dynamically elsewhere, with the reason (the default);
#   STATIC_PIE  a static PIE, or configuring stops and says why not;
#   DYNAMIC     dynamically, as the Debian package and valgrind need.
#
# A static PIE starts in a seventh of the instructions of a dynamic program,
# which spends them binding the symbols of libstdc++, and keeps the address
# randomisation of a PIE. It does not serve every build: the sanitizers'
# runtimes crash at the start of a static program; a build for profiling
# or coverage measures the program rather than starts it fast, and is left
# to the dynamic runtime its tools are made for; a cross build cannot run
# what it links to see whether it starts; and a build that is no PIE
# (CARD24_HARDEN off, or Windows) has none to make. AUTO therefore links
# one only where none of these holds and a probe linked with the build's
# own flags, as card24 is, links without a warning and runs here.
#
# -static in CMAKE_EXE_LINKER_FLAGS (the Windows toolchain file, the static
# cross builds) links every program statically, and not as a PIE: it is
# taken as it is, and no -pie is given beside it (Hardening.cmake asks
# card24_flags_link_statically).
#
# Included by the top CMakeLists.txt before Hardening.cmake, with the
# project's options and card24_build_type (the build type in capitals);
# card24_link_program(TARGET), called once the program
# is defined, applies the choice to it and sets card24_link to STATIC_PIE,
# STATIC or DYNAMIC, which the Debian package and its tests read.
include(CheckCXXSourceRuns)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

set(CARD24_LINK AUTO CACHE STRING "How card24 is linked: AUTO, STATIC_PIE or DYNAMIC")
set_property(CACHE CARD24_LINK PROPERTY STRINGS AUTO STATIC_PIE DYNAMIC)
string(TOUPPER "${CARD24_LINK}" card24_link_mode)
if(NOT card24_link_mode MATCHES "^(AUTO|STATIC_PIE|DYNAMIC)$")
  message(FATAL_ERROR "CARD24_LINK is \"${CARD24_LINK}\": it must be AUTO, STATIC_PIE or DYNAMIC")
endif()

# The link flags the user gave, for the build type of this build.
separate_arguments(card24_given_link_flags UNIX_COMMAND
                   "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${card24_build_type}}")
set(card24_flags_link_statically FALSE)
foreach(flag IN LISTS card24_given_link_flags)
  if(flag STREQUAL "-static" OR flag STREQUAL "-static-pie")
    set(card24_flags_link_statically TRUE)
    set(card24_static_flag ${flag})
  endif()
endforeach()

# The first flag or option that needs the dynamic runtime, and where it
# stands; empty where there is none.
set(card24_dynamic_runtime_reason "")
if(CARD24_SANITIZE)
  set(card24_dynamic_runtime_reason "CARD24_SANITIZE (the sanitizers) needs the dynamic runtime")
elseif(CARD24_FUZZ)
  set(card24_dynamic_runtime_reason "CARD24_FUZZ (the sanitizers) needs the dynamic runtime")
endif()
set(card24_dynamic_runtime_flags "^(-fsanitize=.*|-pg|--coverage|-fprofile-arcs|-fprofile-generate.*|-fprofile-instr-generate.*|-fcs-profile-generate.*|-fxray-instrument)$")
foreach(where CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${card24_build_type} CMAKE_EXE_LINKER_FLAGS
        CMAKE_EXE_LINKER_FLAGS_${card24_build_type})
  separate_arguments(flags UNIX_COMMAND "${${where}}")
  foreach(flag IN LISTS flags)
    if(card24_dynamic_runtime_reason STREQUAL "" AND flag MATCHES "${card24_dynamic_runtime_flags}")
      set(card24_dynamic_runtime_reason "${flag} in ${where} needs the dynamic runtime")
    endif()
  endforeach()
endforeach()

# A warning at the link is as much a fault as one at compile time: with
# CARD24_WERROR, the compiler driver's and the linker's warnings stop the
# build too. The static PIE's probe is held to the same.
check_linker_flag(CXX "LINKER:--fatal-warnings" CARD24_HAVE_FATAL_LINK_WARNINGS)
if(CARD24_HAVE_FATAL_LINK_WARNINGS)
  set(card24_fatal_link_warnings -Werror "LINKER:--fatal-warnings")
else()
  set(card24_fatal_link_warnings -Werror)
endif()
if(CARD24_WERROR)
  add_link_options(${card24_fatal_link_warnings})
endif()

# card24_static_pie_obstacle(TARGET VAR): sets VAR to what keeps TARGET from
# being linked as a static PIE that runs, or to nothing where nothing does.
function(card24_static_pie_obstacle target var)
  if(NOT card24_dynamic_runtime_reason STREQUAL "")
    set(${var} "${card24_dynamic_runtime_reason}" PARENT_SCOPE)
    return()
  elseif(NOT CARD24_HARDEN)
    set(${var} "CARD24_HARDEN is OFF, and a static PIE is a PIE" PARENT_SCOPE)
    return()
  elseif(WIN32)
    set(${var} "Windows has no static PIE (-DCMAKE_EXE_LINKER_FLAGS=-static links it statically)"
        PARENT_SCOPE)
    return()
  elseif(NOT CARD24_HAVE_PIE)
    set(${var} "this target makes no PIE" PARENT_SCOPE)
    return()
  elseif(CMAKE_CROSSCOMPILING AND card24_link_mode STREQUAL "AUTO")
    set(${var} "a cross build cannot run a static PIE to see that it starts (CARD24_LINK=STATIC_PIE links one untried)"
        PARENT_SCOPE)
    return()
  endif()

  # The probe is compiled and linked as card24 is, from its own options and
  # the build's flags, with -static-pie for the -pie of the hardening. The
  # options in generator expressions are not flags yet and are left out,
  # each part of one (split at its semicolons) too.
  get_target_property(link_options ${target} LINK_OPTIONS)
  list(REMOVE_ITEM link_options -pie link_options-NOTFOUND)
  get_directory_property(compile_options COMPILE_OPTIONS)
  list(FILTER compile_options EXCLUDE REGEX "^\\$<|>$")
  list(JOIN compile_options " " CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_options} -static-pie ${card24_fatal_link_warnings})
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
  # A result holds only for the flags it was found with.
  string(CONCAT probed_with "${CMAKE_CXX_FLAGS}|${CMAKE_EXE_LINKER_FLAGS}|${CMAKE_BUILD_TYPE}|"
                "${CMAKE_REQUIRED_FLAGS}|${CMAKE_REQUIRED_LINK_OPTIONS}")
  if(NOT probed_with STREQUAL "${CARD24_STATIC_PIE_PROBED_WITH}")
    unset(CARD24_STATIC_PIE_LINKS CACHE)
    unset(CARD24_STATIC_PIE_RUNS CACHE)
  endif()
  set(CARD24_STATIC_PIE_PROBED_WITH "${probed_with}" CACHE INTERNAL "")
  set(probe "#include <iostream>\nint main() { std::cout << 1.5 << std::endl; }")
  check_cxx_source_compiles("${probe}" CARD24_STATIC_PIE_LINKS)
  if(NOT CARD24_STATIC_PIE_LINKS)
    string(CONCAT obstacle "no static PIE links here without a warning (CMakeError.log says "
                           "why; on Debian it needs libc6-dev, and libstdc++-12-dev or "
                           "libc++-dev)")
    set(${var} "${obstacle}" PARENT_SCOPE)
    return()
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    check_cxx_source_runs("${probe}" CARD24_STATIC_PIE_RUNS)
    if(NOT CARD24_STATIC_PIE_RUNS)
      set(${var} "a static PIE linked with these flags does not run here" PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${var} "" PARENT_SCOPE)
endfunction()

# card24_link_program(TARGET): links TARGET as CARD24_LINK says, says how
# and why in configure's output, and sets card24_link.
function(card24_link_program target)
  if(card24_flags_link_statically)
    if(NOT card24_link_mode STREQUAL "AUTO")
      message(FATAL_ERROR "CARD24_LINK is ${card24_link_mode}, but CMAKE_EXE_LINKER_FLAGS link "
                          "every program statically (${card24_static_flag}): leave one of them out")
    endif()
    set(link STATIC)
    set(how "statically, as ${card24_static_flag} in CMAKE_EXE_LINKER_FLAGS asks")
    if(WIN32)
      string(APPEND how ": it needs no DLL but Windows' own")
    endif()
  elseif(card24_link_mode STREQUAL "DYNAMIC")
    set(link DYNAMIC)
    set(how "dynamically, as CARD24_LINK asks")
  else()
    card24_static_pie_obstacle(${target} obstacle)
    if(obstacle STREQUAL "")
      set(link STATIC_PIE)
      if(CMAKE_CROSSCOMPILING)
        set(how "as a static PIE, untried, as CARD24_LINK asks of a cross build")
      else()
        set(how "as a static PIE, which starts fastest")
      endif()
      # In place of the hardening's -pie: one link flag, not two.
      get_target_property(link_options ${target} LINK_OPTIONS)
      list(REMOVE_ITEM link_options -pie link_options-NOTFOUND)
      list(APPEND link_options -static-pie)
      set_target_properties(${target} PROPERTIES LINK_OPTIONS "${link_options}")
    elseif(card24_link_mode STREQUAL "STATIC_PIE")
      message(FATAL_ERROR "CARD24_LINK is STATIC_PIE, but ${obstacle}")
    else()
      set(link DYNAMIC)
      set(how "dynamically, for ${obstacle}")
    endif()
  endif()
  message(STATUS "card24 is linked ${how}")
  set(card24_link ${link} PARENT_SCOPE)
endfunction()
