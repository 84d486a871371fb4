# The synthesiser's WAV files as Ogg Vorbis, which SDL_mixer plays: a fifth of the size on the disk.
# Run as a script: cmake -DDIR=... -DOGGENC=... -P cmake/ogg_sounds.cmake. A fixed stream serial keeps
# the bytes the same from build to build.
file(GLOB wavs ${DIR}/*.wav)
foreach(wav ${wavs})
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg ${wav})
  execute_process(COMMAND ${OGGENC} --quiet --quality 3 --serial 1 --output ${ogg}.tmp ${wav} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "oggenc failed on ${wav}")
  endif()
  file(RENAME ${ogg}.tmp ${ogg})
  file(REMOVE ${wav})
endforeach()
