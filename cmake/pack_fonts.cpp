// The build's font packer: reads the BDF sources of the built-in fonts and writes them as one
// C++ source of constant tables (platform/fonts.h: GlyphRows), so that the program parses no font
// at start-up.
//
//   pack_fonts OUT.cpp NAME=SLOT=FILE.bdf ...
//
// Each font becomes `const Font ok::packed::NAME`, of slot SLOT.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace {

struct Source {
    std::string name;
    int slot = 0;
    std::string path;
};

bool ReadSource(const std::string& arg, Source& source) {
    const std::size_t a = arg.find('=');
    const std::size_t b = a == std::string::npos ? a : arg.find('=', a + 1);
    if (b == std::string::npos) return false;
    source.name = arg.substr(0, a);
    source.path = arg.substr(b + 1);
    try {
        source.slot = std::stoi(arg.substr(a + 1, b - a - 1));
    } catch (const std::exception&) {
        return false;
    }
    return !source.name.empty() && !source.path.empty();
}

void WriteFont(std::ostream& out, const Source& source, const ok::ParsedFont& parsed) {
    const ok::Font& font = parsed.font;
    const std::string bits = source.name + "Rows", glyphs = source.name + "Glyphs";
    out << "namespace {\n\nconstexpr uint8_t " << bits << "[] = {";
    for (std::size_t i = 0; i < parsed.bits.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(parsed.bits[i]) << ",";
    }
    if (parsed.bits.empty()) out << " 0,";  // no array of no elements
    out << "\n};\n\nconstexpr Glyph " << glyphs << "[" << parsed.glyphs.size() << "] = {\n";
    for (const ok::Glyph& g : parsed.glyphs) {
        if (!g.present) {
            out << "    {},\n";
            continue;
        }
        out << "    {" << g.width << ", " << g.height << ", GlyphRows(" << bits << ", "
            << g.rows.First() << ", " << g.rows.Bytes() << ", " << g.height << "), true},\n";
    }
    out << "};\n\n}  // namespace\n\nextern const Font " << source.name
        << ";\nconstinit const Font " << source.name << "{" << font.slot << ", " << font.lineHeight
        << ", " << font.firstCode << ", " << font.lastCode << ", " << glyphs << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pack_fonts OUT.cpp NAME=SLOT=FILE.bdf ...\n");
        return 2;
    }
    std::ostringstream out;
    out << "// Packed from the BDF sources in fonts/ by cmake/pack_fonts.cpp; do not edit.\n"
           "#include <cstdint>\n\n#include \"platform/fonts.h\"\n\nnamespace ok::packed {\n\n";
    for (int i = 2; i < argc; ++i) {
        Source source;
        if (!ReadSource(argv[i], source)) {
            std::fprintf(stderr, "pack_fonts: %s is no NAME=SLOT=FILE\n", argv[i]);
            return 2;
        }
        std::ifstream in(source.path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "pack_fonts: cannot read %s\n", source.path.c_str());
            return 1;
        }
        const ok::ParsedFont parsed = ok::ParseBdf(text, source.slot);
        if (parsed.font.lastCode < 0) {
            std::fprintf(stderr, "pack_fonts: %s:1: no glyph in the file\n", source.path.c_str());
            return 1;
        }
        WriteFont(out, source, parsed);
    }
    out << "}  // namespace ok::packed\n";
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "pack_fonts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
