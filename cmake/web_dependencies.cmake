# Browser build (emcmake): the libraries come from DENTIST_WEB_PREFIX (scripts/web/deps.sh builds
# them, fmt too, from Debian's source packages); the header-only ones are the host's Debian headers,
# copied so that the host's include folder itself never reaches the WebAssembly compiler.
if(NOT DENTIST_WEB_PREFIX)
  message(FATAL_ERROR "DENTIST_WEB_PREFIX is not set: build the browser version with scripts/web.sh")
endif()
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann DESTINATION ${WEB_HEADERS})
file(COPY /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_vorbis.h
  DESTINATION ${WEB_HEADERS}/stb)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
# Not SYSTEM: the compiler's own SDL 1 headers sit on the system path and would win for <SDL.h>.
target_include_directories(PkgConfig::SDL2 INTERFACE ${DENTIST_WEB_PREFIX}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${DENTIST_WEB_PREFIX}/lib/libSDL2.a)
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2_TTF SYSTEM INTERFACE ${DENTIST_WEB_PREFIX}/include/freetype2)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE ${DENTIST_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${DENTIST_WEB_PREFIX}/lib/libfreetype.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_HEADERS})
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${DENTIST_WEB_PREFIX}/include)
target_link_libraries(fmt::fmt INTERFACE ${DENTIST_WEB_PREFIX}/lib/libfmt.a)
add_library(Threads::Threads INTERFACE IMPORTED)  # no threads: the store writes inline
set(STB_INCLUDE_DIR ${WEB_HEADERS}/stb)

# libc++ 13 has coroutines only as <experimental/coroutine>, which this compiler calls deprecated.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The self-registering components need whole archives; wasm-ld takes the usual flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
