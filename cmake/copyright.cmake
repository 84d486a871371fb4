# Writes the machine-readable copyright file from packaging/copyright.in. The licence texts that
# must travel with the files come from the packages that brought them: the OFL from fonts-mplus's
# own copyright file, the MIT notice from the @twemoji/svg package, the Unicode licence from CLDR's.

# A licence text as the body of a copyright-format paragraph: every line indented, blank lines as " .".
function(as_paragraph_body text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(body "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
      string(APPEND body " .\n")
    else()
      string(APPEND body " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" body "${body}")
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

# OFL-1.1: the stand-alone "License: OFL-1.1" paragraph, already in this format.
file(READ ${MPLUS} mplus)
string(FIND "${mplus}" "\n\nLicense: OFL-1.1\n" at)
if(at LESS 0)
  message(FATAL_ERROR "copyright.cmake: no OFL-1.1 paragraph in ${MPLUS}")
endif()
math(EXPR at "${at} + 19")
string(SUBSTRING "${mplus}" ${at} -1 rest)
string(FIND "${rest}" "\n\n" end)
string(SUBSTRING "${rest}" 0 ${end} OFL_TEXT)
if(NOT OFL_TEXT MATCHES "^ PREAMBLE" OR NOT OFL_TEXT MATCHES "SOFTWARE OR FROM OTHER DEALINGS IN THE FONT SOFTWARE\\.$")
  message(FATAL_ERROR "copyright.cmake: the OFL-1.1 text in ${MPLUS} is not the one expected")
endif()

# MIT: the package's notice after its copyright line.
file(READ ${TWEMOJI}/license mit)
if(NOT mit MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission is hereby granted.*)$")
  message(FATAL_ERROR "copyright.cmake: ${TWEMOJI}/license is not the MIT notice expected")
endif()
set(TWEMOJI_SVG_COPYRIGHT "${CMAKE_MATCH_1}")
as_paragraph_body("${CMAKE_MATCH_2}" MIT_TEXT)
file(READ ${TWEMOJI}/package.json manifest)
string(JSON TWEMOJI_VERSION GET "${manifest}" version)

# Unicode-3.0: the emoji's Indonesian names come from CLDR; its notice travels with them.
file(READ ${CLDR}/LICENSE unicode)
if(NOT unicode MATCHES "UNICODE LICENSE V3")
  message(FATAL_ERROR "copyright.cmake: ${CLDR}/LICENSE is not the Unicode licence expected")
endif()
as_paragraph_body("${unicode}" UNICODE_TEXT)
file(READ ${CLDR}/package.json cldr_manifest)
string(JSON CLDR_VERSION GET "${cldr_manifest}" version)

set(REBUSAN_MAINTAINER "${MAINTAINER}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
