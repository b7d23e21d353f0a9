# card24_given_flags(VAR KIND): sets VAR to the flags that the user gave
# for this build, one list item each: CMAKE_<KIND>_FLAGS and those of the
# build type, for KIND CXX (the compiler's) or EXE_LINKER (the programs'
# link). The build's checks of the user's flags read them from here alone.
include_guard(GLOBAL)

function(card24_given_flags var kind)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  separate_arguments(flags UNIX_COMMAND
                     "${CMAKE_${kind}_FLAGS} ${CMAKE_${kind}_FLAGS_${build_type}}")
  set(${var} "${flags}" PARENT_SCOPE)
endfunction()
