# Browser build: the program becomes dentist.html (+ .js, .wasm, .data). scripts/web.sh stages the
# data, the rendered art and the font into DENTIST_WEB_STAGE and touches its stamp when they change.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/engine/platform/web)
set(WEB_STAGE ${DENTIST_WEB_STAGE})
set_target_properties(dentist PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${WEB_DIR}/shell.html;${WEB_DIR}/pre.js;${WEB_STAGE}/stamp")
target_link_options(dentist PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sASYNCIFY -sEXIT_RUNTIME=1 -sMINIFY_HTML=0 -sENVIRONMENT=web
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]"
  -lidbfs.js "SHELL:--pre-js ${WEB_DIR}/pre.js" "SHELL:--shell-file ${WEB_DIR}/shell.html"
  "SHELL:--preload-file ${WEB_STAGE}/data@/data" "SHELL:--preload-file ${WEB_STAGE}/art@/art")
