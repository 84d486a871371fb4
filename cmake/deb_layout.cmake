# Run by CPack between staging and packing: Debian keeps games' programs in /usr/games (policy 11.11),
# while a plain `cmake --install` uses bin/, which a user prefix has on its PATH. The program finds
# its assets as ../share/rebusan from either.
set(root ${CPACK_TEMPORARY_DIRECTORY})
if(NOT EXISTS ${root}/usr/bin/rebusan)
  message(FATAL_ERROR "deb_layout.cmake: no usr/bin/rebusan under ${root}")
endif()
file(MAKE_DIRECTORY ${root}/usr/games)
file(RENAME ${root}/usr/bin/rebusan ${root}/usr/games/rebusan)
file(GLOB left ${root}/usr/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${root}/usr/bin)
endif()

# Lintian's notes on what the package does on purpose, with the reasons.
file(MAKE_DIRECTORY ${root}/usr/share/lintian/overrides)
file(COPY_FILE ${CPACK_REBUSAN_SOURCE_DIR}/packaging/lintian-overrides ${root}/usr/share/lintian/overrides/rebusan)
