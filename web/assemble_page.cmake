# Makes the one file of the page: the template with the version, the page's
# script and the module's script (WebAssembly inside) put in their places.
#
# cmake -DTEMPLATE=card24.html.in -DMODULE=card24_module.js -DSCRIPT=page.js
#       -DVERSION=1.0.0 -DOUTPUT=card24.html -P assemble_page.cmake

foreach(name TEMPLATE MODULE SCRIPT VERSION OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "assemble_page.cmake needs -D${name}=...")
  endif()
endforeach()

file(READ "${TEMPLATE}" page)
file(READ "${MODULE}" module)
file(READ "${SCRIPT}" script)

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

# The module goes in last, so that no text of its is taken for a mark.
string(REPLACE "@CARD24_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@CARD24_PAGE_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@CARD24_MODULE@" "${module}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
