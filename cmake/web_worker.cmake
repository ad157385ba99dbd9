# cmake -DDIR=<the page's folder> -DTEMPLATE=<sw.js.in> -DFILES=<a,b,...> -P web_worker.cmake
# Writes DIR/sw.js: the service worker that keeps FILES, with a version made from their contents,
# so that the worker changes exactly when a file of the build does.
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(WEB_FILES "")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND WEB_FILES "'${file}', ")
endforeach()
string(REGEX REPLACE ", $" "" WEB_FILES "${WEB_FILES}")
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 WEB_VERSION)
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
