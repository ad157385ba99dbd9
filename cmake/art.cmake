# Renders every data/art/**/*.svg to ${CMAKE_BINARY_DIR}/art/**/*.png, only when the SVG changed.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/art/*.svg)
set(ART_PNGS)
foreach(svg ${ART_SVGS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data/art ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(png ${CMAKE_BINARY_DIR}/art/${rel_png})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} --zoom=2 --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "art ${rel}" VERBATIM)
  list(APPEND ART_PNGS ${png})
endforeach()
add_custom_target(art ALL DEPENDS ${ART_PNGS})
