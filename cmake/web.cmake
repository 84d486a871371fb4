# web.cmake: the browser build (Emscripten): the module, its two packages and the installable site.
# Included from CMakeLists.txt when REBUSAN_WEB is on (emcmake cmake -S . -B build-web -DREBUSAN_WEB=ON);
# also run as a script (cmake -DSTEP=sounds|stage|site ... -P cmake/web.cmake) for the build steps below.

# ---------------------------------------------------------------- script steps
if(CMAKE_SCRIPT_MODE_FILE)
  if(STEP STREQUAL "sounds")
    # The synthesiser's WAV files as MP3 (mono, VBR): every phone browser's Web Audio decodes MP3.
    find_program(LAME lame)
    if(NOT LAME)
      message(FATAL_ERROR "lame missing (run tools/setup.sh)")
    endif()
    file(GLOB wavs ${DIR}/*.wav)
    foreach(wav ${wavs})
      string(REGEX REPLACE "\\.wav$" ".mp3" mp3 ${wav})
      if(NOT EXISTS ${mp3} OR ${wav} IS_NEWER_THAN ${mp3})
        execute_process(COMMAND ${LAME} --quiet --noreplaygain -m m -V 5 ${wav} ${mp3}.tmp RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
          message(FATAL_ERROR "lame failed on ${wav}")
        endif()
        file(RENAME ${mp3}.tmp ${mp3})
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
    file(COPY ${ASSETS}/fonts DESTINATION ${LATER} PATTERN ".stamp" EXCLUDE)
    # The emoji the content lists now (the build folder may keep some an older list named).
    file(MAKE_DIRECTORY ${LATER}/emoji)
    file(GLOB lists ${ASSETS}/emoji*.txt)
    foreach(list ${lists})
      file(STRINGS ${list} stems)
      foreach(stem ${stems})
        string(STRIP "${stem}" stem)
        if(NOT stem STREQUAL "" AND NOT stem MATCHES "^#")
          file(COPY ${ASSETS}/emoji/${stem}.svg DESTINATION ${LATER}/emoji)
        endif()
      endforeach()
    endforeach()
    file(COPY ${ASSETS}/sounds DESTINATION ${LATER} FILES_MATCHING PATTERN "*.mp3")
    file(COPY ${ASSETS}/emoji_names.tsv DESTINATION ${LATER})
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
    # The page (with the boot package inside), the script, the later package and the compressed wasm are
    # already there (web/pack.mjs).
    file(MAKE_DIRECTORY ${SITE})
    set(files index.html manifest.webmanifest icon.svg rebusan.js rebusan.wasm.gz rebusan_later.data)
    foreach(f manifest.webmanifest icon.svg)
      file(COPY ${ROOT}/web/${f} DESTINATION ${SITE})
    endforeach()
    file(REMOVE ${SITE}/rebusan.wasm ${SITE}/rebusan_data.js ${SITE}/rebusan_later.json)  # from older builds
    # The icons: the picture on its rounded tile, and the maskable one whose backdrop fills the whole
    # square (the launcher cuts its own shape out of it). Pictures in PNG where launchers want it.
    find_program(RSVG rsvg-convert)
    if(RSVG)
      foreach(icon "icon;192" "icon;512" "icon-maskable;512")
        list(GET icon 0 name)
        list(GET icon 1 px)
        set(png ${name}-${px}.png)
        if(NOT EXISTS ${SITE}/${png} OR ${ROOT}/web/${name}.svg IS_NEWER_THAN ${SITE}/${png})
          execute_process(COMMAND ${RSVG} -w ${px} -h ${px} -o ${SITE}/${png} ${ROOT}/web/${name}.svg RESULT_VARIABLE rc)
          if(NOT rc EQUAL 0)
            file(REMOVE ${SITE}/${png})
          endif()
        endif()
        if(EXISTS ${SITE}/${png})
          list(APPEND files ${png})
        endif()
      endforeach()
    endif()
    # The worker checks every file of a new version against the size and digest written into it.
    find_program(NODE node REQUIRED)
    execute_process(COMMAND ${NODE} ${ROOT}/web/pack.mjs --worker ${SITE} ${files} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "web.cmake: the service worker could not be written")
    endif()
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
# Keep in step with boot_screen() in src/app/main_web.cpp. The game splash (lvlLogo's) the page draws itself
# before the game has come (web/shell.js).
set(WEB_BOOT_SPRITES "spobawall2,spobawalll,spobloading,spobloading_bar")
set(WEB_SPLASH sprites/spobawall2.svg)

file(GLOB WEB_SRC CONFIGURE_DEPENDS
  ${WEB_ROOT}/src/runtime/*.cpp
  ${WEB_ROOT}/src/core/*.cpp ${WEB_ROOT}/src/content/*.cpp ${WEB_ROOT}/src/picture/*.cpp
  ${WEB_ROOT}/src/bonus/*.cpp ${WEB_ROOT}/src/screens/*.cpp ${WEB_ROOT}/src/quiz/*.cpp ${WEB_ROOT}/src/ui/*.cpp
  ${WEB_ROOT}/src/settings/*.cpp ${WEB_ROOT}/src/savecode/*.cpp ${WEB_ROOT}/src/a11y/*.cpp
  ${WEB_ROOT}/src/platform/web/*.cpp)
# Of the app folder only what the page runs (no command line, script driver or tools); the house
# advertisement's cards and taps are the desktop's, drawn here as HTML.
list(APPEND WEB_SRC ${WEB_ROOT}/src/app/game.cpp ${WEB_ROOT}/src/app/main_web.cpp ${WEB_ROOT}/src/platform/sdl/house_ad.cpp)
# The page side of the platform, a --js-library file by concern. web_platform.js comes first: it defines
# RB, the state the others add their parts to.
set(WEB_JS ${WEB_ROOT}/src/platform/web)
set(WEB_JS_LIBRARY
  ${WEB_JS}/web_platform.js ${WEB_JS}/web_input.js ${WEB_JS}/web_draw.js ${WEB_JS}/web_textures.js
  ${WEB_JS}/web_text.js ${WEB_JS}/web_overlays.js ${WEB_JS}/web_sound.js ${WEB_JS}/web_storage.js
  ${WEB_JS}/web_later.js ${WEB_JS}/web_field.js ${WEB_JS}/web_a11y.js)
set(WEB_PRE_JS ${WEB_ROOT}/web/pre.js)

add_executable(rebusan_web ${WEB_SRC})
target_include_directories(rebusan_web PRIVATE ${WEB_ROOT}/src)
target_compile_definitions(rebusan_web PRIVATE REBUSAN_ASSET_DIR="/assets")
# Link-time optimisation takes about a tenth off the module.
target_compile_options(rebusan_web PRIVATE -fno-exceptions -fno-rtti -flto)
set_target_properties(rebusan_web PROPERTIES OUTPUT_NAME rebusan SUFFIX ".js"
                                             LINK_DEPENDS "${WEB_JS_LIBRARY};${WEB_PRE_JS}")
foreach(lib ${WEB_JS_LIBRARY})
  target_link_options(rebusan_web PRIVATE "SHELL:--js-library ${lib}")
endforeach()
target_link_options(rebusan_web PRIVATE
  "SHELL:--pre-js ${WEB_PRE_JS}"
  -Oz
  -flto
  -fno-exceptions
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sMALLOC=emmalloc
  -sSUPPORT_LONGJMP=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16777216
  -sEXPORTED_FUNCTIONS=_main,_rbweb_state_json,_rbweb_entities_json,_rbweb_pressables_json,_rbweb_room,_rbweb_restart,_rbweb_a11y_focus,_rbweb_a11y_press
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
  COMMAND ${CMAKE_COMMAND} -DSTEP=sounds -DDIR=${WEB_ASSETS}/sounds -P ${WEB_ROOT}/cmake/web.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SOUND_STAMP}
  DEPENDS ${HOST_SYNTH} ${WEB_ROOT}/cmake/web.cmake
  COMMENT "Synthesising sounds")

# Assets (ours, the emoji the content lists, sounds, fonts) in two packages at /assets: the boot one inside
# the page, unpacked there (web/shell.js) and put in place before main() (web/pre.js), the later one
# fetched once the wasm is in and taken over by the platform. Both, and the wasm, gzip-compressed; the
# scripts minified (web/pack.mjs, with Debian's terser). Then the site.
find_program(REBUSAN_NODE node REQUIRED)
set(WEB_BOOT ${CMAKE_BINARY_DIR}/pkg/boot)
set(WEB_LATER ${CMAKE_BINARY_DIR}/pkg/later)
add_custom_target(rebusan_web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${WEB_ROOT}/assets -DOUT=${WEB_ASSETS}
          -DTWEMOJI=${WEB_ROOT}/third_party/node_modules/@twemoji/svg
          -DCLDR=${WEB_ROOT}/third_party/node_modules/cldr-annotations-full/annotations/id/annotations.json
          -P ${WEB_ROOT}/cmake/copy_assets.cmake
  COMMAND ${CMAKE_COMMAND} -DSTEP=stage -DASSETS=${WEB_ASSETS} -DBOOT=${WEB_BOOT} -DLATER=${WEB_LATER}
          -DBOOT_SPRITES=${WEB_BOOT_SPRITES} -P ${WEB_ROOT}/cmake/web.cmake
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          ${REBUSAN_NODE} ${WEB_ROOT}/web/pack.mjs ${WEB_BOOT} ${WEB_LATER} ${CMAKE_BINARY_DIR}/rebusan.wasm
          ${CMAKE_BINARY_DIR}/rebusan.js ${WEB_SPLASH} ${WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -DSTEP=site -DROOT=${WEB_ROOT} -DBUILD=${CMAKE_BINARY_DIR} -DSITE=${WEB_SITE}
          -P ${WEB_ROOT}/cmake/web.cmake
  DEPENDS ${WEB_SOUND_STAMP}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packaging the assets and assembling ${WEB_SITE}")
add_dependencies(rebusan_web_site rebusan_web)
