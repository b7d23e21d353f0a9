# Builds card24.exe for 64-bit Windows on Linux, with mingw-w64:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# mingw-w64's compilers come in two thread models, posix (threads through
# winpthreads) and win32 (Windows' own); -DCARD24_MINGW_THREADS=win32 picks
# the second. The program uses no threads, and prints the same bytes with
# either. The choice is made once per build directory, with the compiler.
#
# The program is linked statically, so that card24.exe needs no DLL beside
# it: neither the C++ library, nor libgcc, nor winpthreads.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

if(NOT DEFINED CARD24_MINGW_THREADS)
  set(CARD24_MINGW_THREADS posix)
endif()
if(NOT CARD24_MINGW_THREADS MATCHES "^(posix|win32)$")
  message(FATAL_ERROR "CARD24_MINGW_THREADS is '${CARD24_MINGW_THREADS}': posix or win32")
endif()
# The checks that configuring compiles read this file again, in projects of
# their own: they must pick the same compilers.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CARD24_MINGW_THREADS)

set(card24_mingw x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${card24_mingw}-g++-${CARD24_MINGW_THREADS})
set(CMAKE_C_COMPILER ${card24_mingw}-gcc-${CARD24_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${card24_mingw}-windres)

# Libraries and headers come from the target's tree alone, programs from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${card24_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
