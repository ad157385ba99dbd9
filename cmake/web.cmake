# Browser build: the program becomes dentist.html (+ .js, .wasm, .data). scripts/web.sh stages the
# data, the rendered art, the sounds and the font into DENTIST_WEB_STAGE and touches its stamp when
# they change.

# The sounds go as Ogg Vorbis (a tenth of the WAV; a fixed stream serial, so the same WAV gives the
# same file): data/audio/**/*.wav to ${CMAKE_BINARY_DIR}/audio/**/*.ogg.
find_program(OGGENC oggenc REQUIRED)
file(GLOB_RECURSE SOUND_WAVS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/audio/*.wav)
set(SOUND_OGGS)
foreach(wav ${SOUND_WAVS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data/audio ${wav})
  string(REGEX REPLACE "\\.wav$" ".ogg" rel_ogg ${rel})
  set(ogg ${CMAKE_BINARY_DIR}/audio/${rel_ogg})
  get_filename_component(ogg_dir ${ogg} DIRECTORY)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ogg_dir}
    COMMAND ${OGGENC} --quiet --quality=4 --serial=1 --output=${ogg} ${wav}
    DEPENDS ${wav}
    COMMENT "sound ${rel_ogg}" VERBATIM)
  list(APPEND SOUND_OGGS ${ogg})
endforeach()
add_custom_target(sounds DEPENDS ${SOUND_OGGS})
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/engine/platform/web)
set(WEB_STAGE ${DENTIST_WEB_STAGE})
# Run before the program, in this order: its arguments from the address, one tab at a time, the saved
# progress, the wait while the page is upright, the offline copy.
set(WEB_PRE_JS page_arguments.js one_tab.js saved_progress.js turn_phone.js offline.js)
list(TRANSFORM WEB_PRE_JS PREPEND ${WEB_DIR}/)
set_target_properties(dentist PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${WEB_DIR}/shell.html;${WEB_PRE_JS};${WEB_STAGE}/stamp")
set(WEB_PRE_JS_OPTIONS ${WEB_PRE_JS})
list(TRANSFORM WEB_PRE_JS_OPTIONS PREPEND "SHELL:--pre-js ")
# SDL's audio resumes the browser's audio context on the first touch or click with the first one.
# In a file: the names start with '$', which no quoting carries through CMake, ninja and the shell.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(dentist PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  -lidbfs.js ${WEB_PRE_JS_OPTIONS} "SHELL:--shell-file ${WEB_DIR}/shell.html"
  "SHELL:--preload-file ${WEB_STAGE}/data@/data" "SHELL:--preload-file ${WEB_STAGE}/art@/art")

# The page's own files beside dentist.html: its pictures, the web app manifest with the game's icon,
# and the service worker (target web_page).
set(PAGE ${CMAKE_BINARY_DIR})
set(PAGE_SOURCES ${CMAKE_SOURCE_DIR}/data/art/web/turn_phone.svg ${CMAKE_SOURCE_DIR}/data/art/web/turn_arrow.svg
  ${CMAKE_SOURCE_DIR}/data/art/web/open_elsewhere.svg ${CMAKE_SOURCE_DIR}/data/art/web/icon.svg
  ${CMAKE_SOURCE_DIR}/data/art/ui/btn_play.svg ${CMAKE_SOURCE_DIR}/data/art/ui/loading_background.svg
  ${CMAKE_SOURCE_DIR}/data/art/ui/loading_bar_back.svg ${CMAKE_SOURCE_DIR}/data/art/ui/loading_bar_fill.svg
  ${WEB_DIR}/manifest.webmanifest)
set(PAGE_FILES)
foreach(source ${PAGE_SOURCES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${PAGE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PAGE}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND PAGE_FILES ${name})
endforeach()
foreach(size 192 512)
  add_custom_command(OUTPUT ${PAGE}/icon-${size}.png
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${PAGE}/icon-${size}.png
      ${CMAKE_SOURCE_DIR}/data/art/web/icon.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/art/web/icon.svg VERBATIM)
  list(APPEND PAGE_FILES icon-${size}.png)
endforeach()
set(OFFLINE_FILES dentist.html dentist.js dentist.wasm dentist.data ${PAGE_FILES})
list(TRANSFORM PAGE_FILES PREPEND ${PAGE}/ OUTPUT_VARIABLE PAGE_PATHS)
string(REPLACE ";" "," OFFLINE_LIST "${OFFLINE_FILES}")
add_custom_command(OUTPUT ${PAGE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${PAGE} -DTEMPLATE=${WEB_DIR}/sw.js.in -DFILES=${OFFLINE_LIST}
    -P ${CMAKE_SOURCE_DIR}/cmake/web_worker.cmake
  DEPENDS dentist ${PAGE_PATHS} ${WEB_DIR}/sw.js.in ${CMAKE_SOURCE_DIR}/cmake/web_worker.cmake VERBATIM)
add_custom_target(web_page ALL DEPENDS ${PAGE}/sw.js)
