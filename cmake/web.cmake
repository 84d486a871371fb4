# web.cmake: the browser build (Emscripten): rebusan.wasm, its data package and the installable site.
# Included from CMakeLists.txt when REBUSAN_WEB is on (emcmake cmake -S . -B build-web -DREBUSAN_WEB=ON);
# also run as a script (cmake -DSTEP=fonts|site ... -P cmake/web.cmake) for the build steps below.

# ---------------------------------------------------------------- script steps
if(CMAKE_SCRIPT_MODE_FILE)
  if(STEP STREQUAL "fonts")
    # fonts.txt names files of the build machine; the package carries them as fonts/<file name>.
    file(STRINGS ${OUT}/fonts.txt rows)
    file(MAKE_DIRECTORY ${OUT}/fonts)
    foreach(row ${rows})
      string(REGEX REPLACE "#.*" "" row "${row}")
      string(REGEX MATCH "^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+([^ \t]+)" hit "${row}")
      if(hit)
        if(NOT EXISTS ${CMAKE_MATCH_1})
          message(FATAL_ERROR "font missing (run tools/setup.sh): ${CMAKE_MATCH_1}")
        endif()
        file(COPY ${CMAKE_MATCH_1} DESTINATION ${OUT}/fonts)
      endif()
    endforeach()
  elseif(STEP STREQUAL "stage")
    # Two packages: the boot one holds only what the first screens draw, so the first frame comes
    # quickly; the later one (every other picture, the emoji, fonts and sounds) loads after it.
    # Every sprite still needs its size at start-up, so the boot package carries a stub of the
    # others: their root <svg> tag alone, marked so the platform knows to wait for the real file.
    file(REMOVE_RECURSE ${BOOT} ${LATER})
    file(MAKE_DIRECTORY ${BOOT}/sprites ${LATER}/sprites)
    file(GLOB manifests ${ASSETS}/*.txt)
    file(COPY ${manifests} DESTINATION ${BOOT})
    foreach(dir emoji fonts sounds)
      file(COPY ${ASSETS}/${dir} DESTINATION ${LATER} PATTERN ".stamp" EXCLUDE)
    endforeach()
    string(REPLACE "," "|" boot_names "${BOOT_SPRITES}")
    file(GLOB svgs ${ASSETS}/sprites/*.svg)
    foreach(svg ${svgs})
      get_filename_component(name ${svg} NAME)
      if(name MATCHES "^(${boot_names})(_[0-9]+)?\\.svg$")
        file(COPY ${svg} DESTINATION ${BOOT}/sprites)
      else()
        file(READ ${svg} text)
        string(REGEX MATCH "<svg[^>]*>" root "${text}")
        if(NOT root)
          message(FATAL_ERROR "web.cmake: no <svg> tag in ${svg}")
        endif()
        file(WRITE ${BOOT}/sprites/${name} "${root}<!--rebusan:later--></svg>\n")
        file(COPY ${svg} DESTINATION ${LATER}/sprites)
      endif()
    endforeach()
  elseif(STEP STREQUAL "site")
    # Everything the page needs, and a service worker whose cache name changes with the content.
    file(MAKE_DIRECTORY ${SITE})
    set(files index.html manifest.webmanifest icon.svg rebusan.js rebusan.wasm rebusan.data rebusan_data.js
              rebusan_later.data rebusan_later.json)
    foreach(f index.html manifest.webmanifest icon.svg)
      file(COPY ${ROOT}/web/${f} DESTINATION ${SITE})
    endforeach()
    foreach(f rebusan.js rebusan.wasm rebusan.data rebusan_data.js rebusan_later.data)
      file(COPY ${BUILD}/${f} DESTINATION ${SITE})
    endforeach()
    # The later package's table of contents; its generated loader is not used (the platform loads it).
    file(COPY_FILE ${BUILD}/rebusan_later.js.metadata ${SITE}/rebusan_later.json)
    find_program(RSVG rsvg-convert)
    if(RSVG)
      foreach(px 192 512)
        execute_process(COMMAND ${RSVG} -w ${px} -h ${px} -o ${SITE}/icon-${px}.png ${ROOT}/web/icon.svg
                        RESULT_VARIABLE rc)
        if(rc EQUAL 0)
          list(APPEND files icon-${px}.png)
        endif()
      endforeach()
    endif()
    set(digests "")
    foreach(f ${files})
      if(NOT f MATCHES "^rebusan_(data\\.js|later\\.json)$")  # the packager puts a fresh id in these on every run
        file(SHA256 ${SITE}/${f} d)
        string(APPEND digests ${d})
      endif()
    endforeach()
    file(SHA256 ${ROOT}/web/sw.js d)
    string(SHA256 version "${digests}${d}")
    string(SUBSTRING ${version} 0 16 VERSION)
    set(FILES "")
    foreach(f ${files})
      string(APPEND FILES "  './${f}',\n")
    endforeach()
    configure_file(${ROOT}/web/sw.js ${SITE}/sw.js @ONLY)
  else()
    message(FATAL_ERROR "web.cmake: unknown STEP '${STEP}'")
  endif()
  return()
endif()

# ---------------------------------------------------------------- the build
get_filename_component(WEB_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(WEB_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)

# A small bundle, since every byte comes before the first frame: optimised for size, no debug
# sections, no exceptions or RTTI (the game uses neither; a failed std:: check aborts).
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
# The sprites the first screens draw (studio and game splash, loading dots): they travel in the boot package.
# Keep in step with boot_screen() in src/app/main_web.cpp.
set(WEB_BOOT_SPRITES "spobawall2,spobawalll,spobloading")

file(GLOB WEB_SRC CONFIGURE_DEPENDS
  ${WEB_ROOT}/src/runtime/*.cpp
  ${WEB_ROOT}/src/core/*.cpp ${WEB_ROOT}/src/content/*.cpp ${WEB_ROOT}/src/picture/*.cpp
  ${WEB_ROOT}/src/bonus/*.cpp ${WEB_ROOT}/src/screens/*.cpp ${WEB_ROOT}/src/quiz/*.cpp
  ${WEB_ROOT}/src/platform/web/*.cpp)
# Of the app folder only what the page runs (no command line, script driver or tools); the house
# advertisement's cards and taps are the desktop's, drawn here as HTML.
list(APPEND WEB_SRC ${WEB_ROOT}/src/app/game.cpp ${WEB_ROOT}/src/app/json.cpp ${WEB_ROOT}/src/app/main_web.cpp
  ${WEB_ROOT}/src/platform/sdl/house_ad.cpp)
set(WEB_JS_LIBRARY ${WEB_ROOT}/src/platform/web/web_platform.js)

add_executable(rebusan_web ${WEB_SRC})
target_include_directories(rebusan_web PRIVATE ${WEB_ROOT}/src)
target_compile_definitions(rebusan_web PRIVATE REBUSAN_ASSET_DIR="/assets")
target_compile_options(rebusan_web PRIVATE -fno-exceptions -fno-rtti)
set_target_properties(rebusan_web PROPERTIES OUTPUT_NAME rebusan SUFFIX ".js" LINK_DEPENDS ${WEB_JS_LIBRARY})
target_link_options(rebusan_web PRIVATE
  "SHELL:--js-library ${WEB_JS_LIBRARY}"
  -Oz
  -fno-exceptions
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sMALLOC=emmalloc
  -sSUPPORT_LONGJMP=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16777216
  -sEXPORTED_FUNCTIONS=_main,_rbweb_state_json,_rbweb_entities_json
  -sEXPORTED_RUNTIME_METHODS=ccall)

# Sounds: the synthesiser runs on the build machine, so it is built with the host's compiler.
find_program(REBUSAN_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB SYNTH_SRC ${WEB_ROOT}/tools/synth/*)
set(HOST_SYNTH ${CMAKE_BINARY_DIR}/host/synth)
set(WEB_SOUND_STAMP ${WEB_ASSETS}/sounds/.stamp)
add_custom_command(
  OUTPUT ${HOST_SYNTH}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${REBUSAN_HOST_CXX} -std=c++20 -O2 -I${WEB_ROOT}/tools/synth ${WEB_ROOT}/tools/synth/synth.cpp -o ${HOST_SYNTH}
  DEPENDS ${SYNTH_SRC}
  COMMENT "Building the sound synthesiser for the host")
add_custom_command(
  OUTPUT ${WEB_SOUND_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSETS}/sounds
  COMMAND ${HOST_SYNTH} ${WEB_ASSETS}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SOUND_STAMP}
  DEPENDS ${HOST_SYNTH}
  COMMENT "Synthesising sounds")

# Assets (ours, the emoji the content lists, sounds, fonts) in two data packages at /assets: the boot
# one preloaded before main(), the later one fetched by the platform after the first frame. Then the site.
set(WEB_BOOT ${CMAKE_BINARY_DIR}/pkg/boot)
set(WEB_LATER ${CMAKE_BINARY_DIR}/pkg/later)
add_custom_target(rebusan_web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${WEB_ROOT}/assets -DOUT=${WEB_ASSETS}
          -DTWEMOJI=${WEB_ROOT}/third_party/node_modules/@twemoji/svg -P ${WEB_ROOT}/cmake/copy_assets.cmake
  COMMAND ${CMAKE_COMMAND} -DSTEP=fonts -DOUT=${WEB_ASSETS} -P ${WEB_ROOT}/cmake/web.cmake
  COMMAND ${CMAKE_COMMAND} -DSTEP=stage -DASSETS=${WEB_ASSETS} -DBOOT=${WEB_BOOT} -DLATER=${WEB_LATER}
          -DBOOT_SPRITES=${WEB_BOOT_SPRITES} -P ${WEB_ROOT}/cmake/web.cmake
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${CMAKE_BINARY_DIR}/rebusan.data
          --preload ${WEB_BOOT}@/assets --js-output=${CMAKE_BINARY_DIR}/rebusan_data.js --no-node
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${CMAKE_BINARY_DIR}/rebusan_later.data
          --preload ${WEB_LATER}@/assets --js-output=${CMAKE_BINARY_DIR}/rebusan_later.js --separate-metadata
          --no-node
  COMMAND ${CMAKE_COMMAND} -DSTEP=site -DROOT=${WEB_ROOT} -DBUILD=${CMAKE_BINARY_DIR} -DSITE=${WEB_SITE}
          -P ${WEB_ROOT}/cmake/web.cmake
  DEPENDS ${WEB_SOUND_STAMP}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packaging the assets and assembling ${WEB_SITE}")
add_dependencies(rebusan_web_site rebusan_web)
