# Turns every fonts/*.bdf into a C++ source holding the file's text, so that the program reads
# no font files at run time. The BDF text is parsed once at start-up (src/platform/fonts.cpp).
file(GLOB OK_BDF_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fonts/*.bdf)
set(OK_FONT_SOURCES "")
foreach(bdf ${OK_BDF_FILES})
  get_filename_component(name ${bdf} NAME_WE)
  string(MAKE_C_IDENTIFIER ${name} ident)
  set(out ${CMAKE_BINARY_DIR}/embedded/font_${ident}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${bdf} -DOUT=${out} -DIDENT=${ident}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${bdf} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    VERBATIM)
  list(APPEND OK_FONT_SOURCES ${out})
endforeach()
