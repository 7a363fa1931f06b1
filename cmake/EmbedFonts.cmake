# The built-in fonts: the BDF files in fonts/ are read at build time by cmake/pack_fonts.cpp
# (with the program's own BDF reader, src/platform/bdf.cpp) and packed into constant tables of
# one generated source, so that the program parses no font when it starts. In the browser build
# the packer is built for node as well and runs there (CMAKE_CROSSCOMPILING_EMULATOR).
set(OK_FONT_SLOTS kFont31=31=font31 kFont32=32=font32 kFont34=34=font34 kFont35=35=font35
    kFixed14=2=fixed14 kCell16=0=cell16)
add_executable(ok_pack_fonts ${CMAKE_SOURCE_DIR}/cmake/pack_fonts.cpp
               ${CMAKE_SOURCE_DIR}/src/platform/bdf.cpp)
target_include_directories(ok_pack_fonts PRIVATE ${CMAKE_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  target_link_options(ok_pack_fonts PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
endif()
set(OK_FONT_ARGS "")
set(OK_BDF_FILES "")
foreach(font ${OK_FONT_SLOTS})
  string(REGEX REPLACE "^.*=" "" file ${font})
  string(REGEX REPLACE "=[^=]*$" "" name_slot ${font})
  list(APPEND OK_FONT_ARGS ${name_slot}=${CMAKE_SOURCE_DIR}/fonts/${file}.bdf)
  list(APPEND OK_BDF_FILES ${CMAKE_SOURCE_DIR}/fonts/${file}.bdf)
endforeach()
set(OK_FONT_SOURCES ${CMAKE_BINARY_DIR}/embedded/fonts_packed.cpp)
add_custom_command(
  OUTPUT ${OK_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/embedded
  COMMAND ok_pack_fonts ${OK_FONT_SOURCES} ${OK_FONT_ARGS}
  DEPENDS ok_pack_fonts ${OK_BDF_FILES}
  VERBATIM)
