# Debian's hardening flags, for every build where the target has them:
# position-independent code, read-only relocations bound at start, checked
# buffer functions (which need optimization, and which the sanitizers do
# without) and stack protection. Each is taken only where a program that
# uses it compiles and links, without a warning, with it, the build type's
# flags and the options taken before it: a compiler may accept a flag that
# its runtime cannot link (mingw-w64 links its stack protector, libssp,
# only when the link is given the flag too), and a target may lack one
# altogether (Windows has no PIE or -z relro; its linker makes every
# program relocatable, ASLR, and non-executable data, NX, by itself).
# Included by the top CMakeLists.txt after the options that every probe must
# see (the sanitizers, SSE2 doubles, the link's).
include(CheckCXXSourceCompiles)
include(CheckPIESupported)
include(${CMAKE_CURRENT_LIST_DIR}/GivenFlags.cmake)

option(CARD24_HARDEN "Build with PIE, -z relro -z now, _FORTIFY_SOURCE=2 and stack protection" ON)
if(NOT CARD24_HARDEN)
  return()
endif()

# The program writes into a local array (stack protection) with memcpy and
# snprintf (checked where fortified).
set(card24_hardening_probe [=[
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
  char text[64];
  std::snprintf(text, sizeof text, "%d", argc);
  std::memcpy(text + 8, argv[0], std::strlen(argv[0]) % 32);
  return text[argc % 40] == 'x';
}
]=])
# The checks compile and link in the configuration the build uses.
if(CMAKE_BUILD_TYPE)
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
else()
  set(CMAKE_TRY_COMPILE_CONFIGURATION Release)
endif()
# card24_harden_check(RESULT [COMPILE flags...] [LINK flags...]): whether
# the probe compiles and links with these flags and the options added so
# far. The probe is compiled from a flags string; options given as
# generator expressions are left out of it, since they are not flags yet,
# each part of one (split at its semicolons) too.
function(card24_harden_check result)
  cmake_parse_arguments(PARSE_ARGV 1 flags "" "" "COMPILE;LINK")
  get_directory_property(compile_options COMPILE_OPTIONS)
  get_directory_property(link_options LINK_OPTIONS)
  list(FILTER compile_options EXCLUDE REGEX "^\\$<|>$")
  list(FILTER link_options EXCLUDE REGEX "^\\$<|>$")
  list(JOIN compile_options " " CMAKE_REQUIRED_FLAGS)
  list(JOIN flags_COMPILE " " new_flags)
  string(APPEND CMAKE_REQUIRED_FLAGS " ${new_flags} -Werror")
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_options} ${flags_LINK})
  check_cxx_source_compiles("${card24_hardening_probe}" ${result})
endfunction()

card24_harden_check(CARD24_HAVE_STACK_PROTECTOR COMPILE -fstack-protector-strong
                    LINK -fstack-protector-strong)
if(CARD24_HAVE_STACK_PROTECTOR)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
endif()

# Position-independent executables where CMake's own check, which links a
# program as PIE, finds the target has them. CMAKE_POSITION_INDEPENDENT_CODE
# does not do the job here: it compiles the static libraries as PIC, as for
# a shared library, whose functions may be interposed: calls to them go
# through the procedure linkage table and are not inlined, even within one
# file. Every target is compiled for a PIE instead, as the programs are,
# and the programs are linked as one.
# Where -static in CMAKE_EXE_LINKER_FLAGS links them statically (the static
# cross builds), they are no PIE whatever else is given, and -pie is left
# out: clang++ warns that it is unused.
check_pie_supported(LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
  card24_harden_check(CARD24_HAVE_PIE COMPILE -fPIE LINK -pie)
  if(CARD24_HAVE_PIE)
    add_compile_options(-fPIE)
    card24_given_flags(card24_given_link_flags EXE_LINKER)
    if(NOT "-static" IN_LIST card24_given_link_flags)
      add_link_options(-pie)
    endif()
  endif()
endif()

card24_harden_check(CARD24_HAVE_BIND_NOW LINK "LINKER:-z,relro,-z,now")
if(CARD24_HAVE_BIND_NOW)
  add_link_options("LINKER:-z,relro,-z,now")
endif()
# Not in a Debug build, which has no optimization for _FORTIFY_SOURCE to
# work with.
if(NOT CARD24_SANITIZE AND NOT CARD24_FUZZ)
  if(NOT CMAKE_TRY_COMPILE_CONFIGURATION STREQUAL "Debug")
    card24_harden_check(CARD24_HAVE_FORTIFY COMPILE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
  if(CARD24_HAVE_FORTIFY)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()
unset(CMAKE_TRY_COMPILE_CONFIGURATION)
