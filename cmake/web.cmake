# Browser build: the program becomes dentist.html (+ .js, .wasm, .data). scripts/web.sh stages the
# data, the rendered art and the font into DENTIST_WEB_STAGE and touches its stamp when they change.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/engine/platform/web)
set(WEB_STAGE ${DENTIST_WEB_STAGE})
set_target_properties(dentist PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${WEB_DIR}/shell.html;${WEB_DIR}/pre.js;${WEB_STAGE}/stamp")
# SDL's audio resumes the browser's audio context on the first touch or click with the first one.
# In a file: the names start with '$', which no quoting carries through CMake, ninja and the shell.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(dentist PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  -lidbfs.js "SHELL:--pre-js ${WEB_DIR}/pre.js" "SHELL:--shell-file ${WEB_DIR}/shell.html"
  "SHELL:--preload-file ${WEB_STAGE}/data@/data" "SHELL:--preload-file ${WEB_STAGE}/art@/art")
