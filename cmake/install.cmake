# Install rules and the Debian package of the desktop game (included from CMakeLists.txt).
# Layout under any prefix: bin/rebusan, share/rebusan/ (assets), share/applications/,
# share/icons/hicolor/, share/metainfo/, share/man/man6/, share/doc/rebusan/ (copyright, changelog).
include(GNUInstallDirs)

set(PKG_SRC ${CMAKE_SOURCE_DIR}/packaging)
set(PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${PKG_OUT})

# The program finds its assets from its own place, so the tree can be moved after installing.
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/rebusan)
target_compile_definitions(rebusan PRIVATE REBUSAN_INSTALLED_ASSETS="${installed_assets}")

# Version, date and maintainer come from the changelog's newest entry, so they are said once.
file(STRINGS ${PKG_SRC}/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^rebusan \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: its newest entry must be version ${PROJECT_VERSION}")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(REBUSAN_MAINTAINER ${CMAKE_MATCH_1})
    set(REBUSAN_DATE "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}")
    break()
  endif()
endforeach()
if(NOT REBUSAN_MAINTAINER)
  message(FATAL_ERROR "packaging/changelog: no trailer line in its newest entry")
endif()
string(REGEX MATCH "([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+)" _ "${REBUSAN_DATE}")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
math(EXPR day "${CMAKE_MATCH_1}")
string(LENGTH "${month}" month_digits)
string(LENGTH "${day}" day_digits)
if(month_digits EQUAL 1)
  set(month "0${month}")
endif()
if(day_digits EQUAL 1)
  set(day "0${day}")
endif()
set(REBUSAN_ISO_DATE "${CMAKE_MATCH_3}-${month}-${day}")

# Icons: PNG at the sizes launchers ask for, from the game's own SVG, and the SVG itself.
set(ICON_SVG ${CMAKE_SOURCE_DIR}/web/icon.svg)
set(ICON_SIZES 16 24 32 48 64 128 256 512)
find_program(GZIP gzip REQUIRED)
set(icon_pngs "")
foreach(px ${ICON_SIZES})
  set(png ${PKG_OUT}/icons/${px}x${px}/rebusan.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PKG_OUT}/icons/${px}x${px}
    COMMAND ${RSVG_CONVERT} -w ${px} -h ${px} -o ${png} ${ICON_SVG}
    DEPENDS ${ICON_SVG}
    COMMENT "Icon ${px}x${px}")
  list(APPEND icon_pngs ${png})
endforeach()

# The software centres' entry (AppStream), and the screenshots it names, made by the game itself
# offscreen at the default window size: the title and the first level.
set(METAINFO ${PKG_OUT}/id.studiorebusan.rebusan.metainfo.xml)
configure_file(${PKG_SRC}/rebusan.metainfo.xml.in ${METAINFO} @ONLY)
set(SHOTS ${PKG_OUT}/screenshots)
set(shot_pngs "")
foreach(shot title:lvlTitle level:lvl0)
  string(REPLACE ":" ";" shot ${shot})
  list(GET shot 0 name)
  list(GET shot 1 room)
  add_custom_command(
    OUTPUT ${SHOTS}/${name}.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHOTS}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SHOTS}/${name}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=${SHOTS}/${name}
            $<TARGET_FILE:rebusan> --data-dir ${SHOTS}/${name}/data --seed 1 --room ${room} --frames 90
            --screenshot ${SHOTS}/${name}.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHOTS}/${name}
    DEPENDS rebusan rebusan_assets ${SPRITE_SVG}
    COMMENT "Screenshot of the ${name} for the software centres")
  list(APPEND shot_pngs ${SHOTS}/${name}.png)
endforeach()

# The manual page and the changelog, compressed without a time stamp (the same bytes every build).
configure_file(${PKG_SRC}/rebusan.6 ${PKG_OUT}/rebusan.6 @ONLY)
add_custom_command(
  OUTPUT ${PKG_OUT}/rebusan.6.gz
  COMMAND ${GZIP} -9nc ${PKG_OUT}/rebusan.6 > ${PKG_OUT}/rebusan.6.gz
  DEPENDS ${PKG_OUT}/rebusan.6)
add_custom_command(
  OUTPUT ${PKG_OUT}/changelog.gz
  COMMAND ${GZIP} -9nc ${PKG_SRC}/changelog > ${PKG_OUT}/changelog.gz
  DEPENDS ${PKG_SRC}/changelog)

# The copyright file, with the font licence and the emoji package's notice taken from where they came.
set(MPLUS_COPYRIGHT /usr/share/doc/fonts-mplus/copyright)
set(TWEMOJI_LICENSE ${TWEMOJI_DIR}/license)
set(CLDR_DIR ${CMAKE_SOURCE_DIR}/third_party/node_modules/cldr-annotations-full)
add_custom_command(
  OUTPUT ${PKG_OUT}/copyright
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PKG_SRC}/copyright.in -DOUT=${PKG_OUT}/copyright
          -DMPLUS=${MPLUS_COPYRIGHT} -DTWEMOJI=${TWEMOJI_DIR} -DCLDR=${CLDR_DIR} "-DMAINTAINER=${REBUSAN_MAINTAINER}"
          -P ${CMAKE_SOURCE_DIR}/cmake/copyright.cmake
  DEPENDS ${PKG_SRC}/copyright.in ${CMAKE_SOURCE_DIR}/cmake/copyright.cmake ${MPLUS_COPYRIGHT}
          ${TWEMOJI_LICENSE} ${CLDR_DIR}/LICENSE
  COMMENT "Writing the copyright file"
  VERBATIM)
add_custom_target(rebusan_install_files ALL
  DEPENDS ${icon_pngs} ${PKG_OUT}/rebusan.6.gz ${PKG_OUT}/changelog.gz ${PKG_OUT}/copyright ${shot_pngs})

install(TARGETS rebusan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSET_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rebusan
        PATTERN ".stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE  # build marks
        PATTERN "emoji*.txt" EXCLUDE PATTERN "glyphs.txt" EXCLUDE)  # the build's inputs, not read in play
install(FILES ${PKG_SRC}/rebusan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(px ${ICON_SIZES})
  install(FILES ${PKG_OUT}/icons/${px}x${px}/rebusan.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps)
endforeach()
install(FILES ${ICON_SVG} RENAME rebusan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PKG_OUT}/rebusan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PKG_OUT}/copyright ${PKG_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---------------------------------------------------------------- the Debian package (tools/package.sh)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rebusan)
set(CPACK_PACKAGE_VENDOR "Studio Rebusan")
set(CPACK_PACKAGE_CONTACT ${REBUSAN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle game with emoji pictures, in Indonesian")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PKG_SRC}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# SDL_ttf and SDL_mixer are opened at run time, so dpkg-shlibdeps cannot see them; the versions are
# those that bring every function the game looks up. The fonts the game draws with are its own copies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0 (>= 2.0.4)")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_project.cmake)  # adds the linked libraries
set(CPACK_REBUSAN_BUILD_DIR ${CMAKE_BINARY_DIR})
set(CPACK_REBUSAN_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_REBUSAN_PROGRAM ${CMAKE_BINARY_DIR}/rebusan)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_layout.cmake)
include(CPack)
