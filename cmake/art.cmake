# Renders every data/art/**/*.svg at 1x and 2x of its own size (the reference resolution's pixels)
# to ${CMAKE_BINARY_DIR}/art/1x/**/*.png and art/2x/**/*.png, only when the SVG changed. The game
# loads the scale that fits its window (engine::Sprite::SetArtScale). The browser build renders
# the 2x art only, palette-quantised where that looks the same (scripts/web/quantise_png.sh).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_SCALES 1 2)
set(QUANTISE_PNG ${CMAKE_SOURCE_DIR}/scripts/web/quantise_png.sh)
if(EMSCRIPTEN)
  set(ART_SCALES 2)
endif()
file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/art/*.svg)
list(FILTER ART_SVGS EXCLUDE REGEX "/data/art/web/")  # the browser page's own pictures (cmake/web.cmake)
set(ART_PNGS)
foreach(svg ${ART_SVGS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data/art ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  foreach(scale ${ART_SCALES})
    set(png ${CMAKE_BINARY_DIR}/art/${scale}x/${rel_png})
    get_filename_component(png_dir ${png} DIRECTORY)
    set(quantise)
    if(EMSCRIPTEN)
      set(quantise COMMAND sh ${QUANTISE_PNG} ${png} DEPENDS ${QUANTISE_PNG})
    endif()
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${RSVG_CONVERT} --zoom=${scale} --format=png --output=${png} ${svg}
      ${quantise}
      DEPENDS ${svg}
      COMMENT "art ${scale}x ${rel}" VERBATIM)
    list(APPEND ART_PNGS ${png})
  endforeach()
endforeach()
add_custom_target(art ALL DEPENDS ${ART_PNGS})
