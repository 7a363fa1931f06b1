# cmake -DIN=file -DOUT=file.cpp -DIDENT=name -P EmbedFile.cmake
# Writes `extern const char kFont_<IDENT>[]` (NUL-terminated) and its length.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR len "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <cstddef>\nnamespace ok::embedded {\nextern const char kFont_${IDENT}[] = {\n${bytes}0x00};\nextern const std::size_t kFont_${IDENT}_size = ${len};\n}  // namespace ok::embedded\n")
