# Makes the one file of the page: the template with the version, the page's
# script and the module's script (WebAssembly inside) put in their places,
# and its Content-Security-Policy naming the two scripts and the style by
# their hashes. The page's script is its files one after another, in the
# order given (a list), so that each part of it is a file of its own and
# the page still runs one script of its own.
#
# cmake -DTEMPLATE=card24.html.in -DMODULE=card24_module.js
#       "-DSCRIPTS=try_first.js;answer.js;hints.js;page.js"
#       -DVERSION=X.Y.Z -DOUTPUT=card24.html -P assemble_page.cmake

foreach(name TEMPLATE MODULE SCRIPTS VERSION OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "assemble_page.cmake needs -D${name}=...")
  endif()
endforeach()

file(READ "${TEMPLATE}" page)
file(READ "${MODULE}" module)
set(script "")
foreach(part IN LISTS SCRIPTS)
  file(READ "${part}" text)
  string(APPEND script "${text}")
endforeach()

# A script ends at the first "</script" in it, whatever comes after; neither
# may hold one, nor the marks of the template.
foreach(part module script)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The page's ${part} holds </script, which would end its script early")
  endif()
  string(FIND "${${part}}" "@CARD24_" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The page's ${part} holds @CARD24_, a mark of the template")
  endif()
endforeach()

# policy_hash(VARIABLE TEXT): TEXT as a Content-Security-Policy names an
# inline script or style, 'sha256-' and the base64 of its SHA-256. The 32
# bytes are taken three at a time, with a zero byte after the last two; of
# the 44 digits that gives, the last stands for that zero byte alone, and
# base64 writes '=' there.
function(policy_hash variable text)
  set(digits "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(SHA256 hex "${text}")
  string(APPEND hex "00")
  set(base64 "")
  foreach(at RANGE 0 60 6)
    string(SUBSTRING "${hex}" ${at} 6 group)
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING "${digits}" ${index} 1 digit)
      string(APPEND base64 "${digit}")
    endforeach()
  endforeach()
  string(SUBSTRING "${base64}" 0 43 base64)
  set(${variable} "'sha256-${base64}='" PARENT_SCOPE)
endfunction()

# The template holds one style, whose text is hashed as it stands; each
# script is hashed as it goes in, its text exactly what stands between its
# tags.
string(FIND "${page}" "<style>" style_start)
string(FIND "${page}" "</style>" style_end)
if(style_start EQUAL -1 OR style_end LESS style_start)
  message(FATAL_ERROR "The page's template has no <style>...</style>")
endif()
math(EXPR style_start "${style_start} + 7")
math(EXPR style_length "${style_end} - ${style_start}")
string(SUBSTRING "${page}" ${style_start} ${style_length} style)
policy_hash(style_hash "${style}")
policy_hash(module_hash "${module}")
policy_hash(script_hash "${script}")
foreach(mark "<script>@CARD24_MODULE@</script>" "<script>@CARD24_PAGE_SCRIPT@</script>")
  string(FIND "${page}" "${mark}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The page's template lacks ${mark}")
  endif()
endforeach()

# The module goes in last, so that no text of its is taken for a mark.
string(REPLACE "@CARD24_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@CARD24_STYLE_HASH@" "${style_hash}" page "${page}")
string(REPLACE "@CARD24_SCRIPT_HASHES@" "${module_hash} ${script_hash}" page "${page}")
string(REPLACE "@CARD24_PAGE_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@CARD24_MODULE@" "${module}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
