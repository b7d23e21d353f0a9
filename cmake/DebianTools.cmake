# card24_missing_debian_tools(VAR): sets VAR to the commands, each with its
# Debian package, that cpack -G DEB lacks here to fill in the package's
# Depends field: `file` picks out the executables, dpkg-shlibdeps names the
# packages of the libraries they need. Empty where both are here.
function(card24_missing_debian_tools var)
  set(missing "")
  find_program(CARD24_FILE_PROGRAM file)
  if(NOT CARD24_FILE_PROGRAM)
    list(APPEND missing "file (package file)")
  endif()
  find_program(CARD24_DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
  if(NOT CARD24_DPKG_SHLIBDEPS_PROGRAM)
    list(APPEND missing "dpkg-shlibdeps (package dpkg-dev)")
  endif()
  list(JOIN missing " and " missing)
  set(${var} "${missing}" PARENT_SCOPE)
endfunction()
