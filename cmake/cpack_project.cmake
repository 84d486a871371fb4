# Read by cpack before it packs: the shared libraries the program links, as Debian names them
# (dpkg-shlibdeps on the built program), beside those it opens at run time. CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS runs `file` on every one of the few hundred asset files first.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work ${CPACK_REBUSAN_BUILD_DIR}/packaging/shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(WRITE ${work}/debian/control "Source: rebusan\n\nPackage: rebusan\nArchitecture: any\n")
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_REBUSAN_PROGRAM}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE found ERROR_VARIABLE said RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps failed on ${CPACK_REBUSAN_PROGRAM}: ${said}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
