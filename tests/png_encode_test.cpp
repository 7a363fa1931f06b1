// Our PNG encoder, read back by independent decoders: libpng for whole screenshots (every pixel
// compared), zlib for the compressed stream on its own (runs of every match length, rows repeating,
// block boundaries, stored blocks for noise).
#include "host/png_encode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "host/headless/headless_run.h"

namespace {

using ok::EncodePng;
using ok::Surface;
namespace png = ok::png;

std::vector<uint8_t> Inflate(const std::string& z, size_t expected) {
    std::vector<uint8_t> out(expected + 1);  // one spare byte: a stream that decodes too long fails
    uLongf length = static_cast<uLongf>(out.size());
    const int rc = uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(z.data()),
                              static_cast<uLong>(z.size()));
    EXPECT_EQ(rc, Z_OK);
    out.resize(rc == Z_OK ? length : 0);
    return out;
}

// Decodes with libpng and compares every pixel with what the screen shows.
void ExpectDecodesTo(const std::string& file, const Surface& screen) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()))
        << image.message;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));  // 8-bit RGB, no alpha
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
    int wrong = 0;
    for (int y = 0; y < ok::kScreenHeight; ++y) {
        for (int x = 0; x < ok::kScreenWidth; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * ok::kScreenWidth + x) * 3];
            const uint32_t got = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
            if (got != screen.Rgb(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << "," << y << "): " << std::hex << got
                              << " instead of " << screen.Rgb(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
}

Surface Noise(uint32_t seed) {
    Surface s;
    std::mt19937 random(seed);
    for (int y = 0; y < ok::kScreenHeight; ++y)
        for (int x = 0; x < ok::kScreenWidth; ++x) s.Set(x, y, static_cast<int>(random() % 16));
    return s;
}

TEST(PngEncode, EveryPixelReadsBackThroughLibpng) {
    struct Case {
        const char* name;
        Surface screen;
    };
    std::vector<Case> cases;
    cases.push_back({"blank", Surface{}});
    Surface background;
    background.SetBackgroundValue(0x3F);  // colour 0 shown as white
    background.Set(0, 0, 15);             // the same RGB as colour 0, another index
    background.Set(639, 479, 1);
    cases.push_back({"background value", background});
    Surface stripes;  // every colour, changing on every pixel and every row
    for (int y = 0; y < ok::kScreenHeight; ++y)
        for (int x = 0; x < ok::kScreenWidth; ++x) stripes.Set(x, y, (x + y) % 16);
    cases.push_back({"stripes", stripes});
    Surface half;  // noise above, flat below: stored blocks, then fixed ones referring into them
    const Surface noise = Noise(1);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < ok::kScreenWidth; ++x) half.Set(x, y, noise.Get(x, y));
    cases.push_back({"noise above flat", half});
    cases.push_back({"noise", Noise(2)});
    cases.push_back({"menu", ok::RunHeadless("").screen});
    cases.push_back(
        {"locus", ok::RunHeadless("51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js").screen});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = EncodePng(c.screen);
        ExpectDecodesTo(file, c.screen);
        EXPECT_EQ(file, EncodePng(c.screen));
    }
}

TEST(PngEncode, FlatScreensAreSmallAndNoiseStaysNearItsRawSize) {
    constexpr size_t kRaw = png::kRowBytes * ok::kScreenHeight;
    EXPECT_LT(EncodePng(Surface{}).size(), 12000u);
    EXPECT_LT(EncodePng(ok::RunHeadless("").screen).size(), kRaw / 20);
    // Stored blocks: the raw bytes, 5 bytes per block of 32 rows, and the PNG's own framing.
    EXPECT_LE(EncodePng(Noise(3)).size(), kRaw + 15 * 5 + 100);
}

// Runs of one byte value of every length from 1 to 300, each new value different from the one
// three bytes before it: matches at distance 3 of every length 3..258 and longer runs split.
std::vector<uint8_t> Runs() {
    std::vector<uint8_t> d;
    for (int length = 1; length <= 300; ++length)
        d.insert(d.end(), static_cast<size_t>(length), static_cast<uint8_t>(length % 7 * 37));
    return d;
}

// A row pattern of noise repeated `rows` times, then one row changed in its middle.
std::vector<uint8_t> RepeatedRows(int rowBytes, int rows) {
    std::mt19937 random(7);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    for (uint8_t& b : row) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> d;
    for (int r = 0; r < rows; ++r) d.insert(d.end(), row.begin(), row.end());
    d[d.size() - static_cast<size_t>(rowBytes / 2)] ^= 1;
    return d;
}

TEST(PngCompress, ZlibInflatesEveryStreamBackToItsData) {
    std::mt19937 random(11);
    std::vector<uint8_t> noise(200000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> zeros(300000, 0);
    std::vector<uint8_t> mixed = noise;  // noise with flat stretches of every size in between
    for (size_t at = 0, gap = 1; at + gap < mixed.size(); at += 3 * gap, gap = gap * 2 % 997 + 1)
        std::fill(mixed.begin() + static_cast<long>(at),
                  mixed.begin() + static_cast<long>(at + gap), mixed[at]);
    // The kind of the first block: 0 stored, 1 fixed codes, 2 codes of its own.
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        int rowBytes, blockRows, firstBlock;
    };
    const std::vector<uint8_t> runs = Runs();
    const std::vector<uint8_t> someRuns(runs.begin(), runs.begin() + 2000);
    const Case cases[] = {
        {"empty", {}, png::kRowBytes, 32, 1},
        {"one byte", {42}, png::kRowBytes, 32, 1},
        {"two bytes", {42, 42}, png::kRowBytes, 32, 1},
        {"runs of every length", runs, 100000, 1, 2},
        {"runs cut by blocks of 1000 bytes", runs, 1000, 1, 2},
        {"runs cut by one-byte blocks", someRuns, 1, 1, 1},
        {"zeros in blocks cut to 65535 bytes", zeros, 70000, 1, 2},
        {"zeros, blocks of 258 bytes", zeros, 258, 1, 1},
        {"zeros, blocks of 259 bytes", zeros, 259, 1, 1},
        {"zeros, blocks of 261 bytes", zeros, 261, 1, 1},
        {"rows of the screen", RepeatedRows(png::kRowBytes, 100), png::kRowBytes, 32, 2},
        {"rows of 3 bytes", RepeatedRows(3, 5000), 3, 100, 1},
        {"rows at the farthest distance", RepeatedRows(32768, 5), 32768, 1, 0},
        {"rows too far apart to refer to", RepeatedRows(32769, 5), 32769, 1, 0},
        {"noise: stored blocks", noise, png::kRowBytes, 32, 0},
        {"noise with flat stretches", mixed, png::kRowBytes, 8, 2},
        {"no rows", std::vector<uint8_t>(3000, 0), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string z = png::Compress(c.data, c.rowBytes, c.blockRows);
        EXPECT_EQ(Inflate(z, c.data.size()), c.data);
        ASSERT_GT(z.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(z[2]) >> 1 & 3, c.firstBlock);
    }
}

TEST(PngCompress, RowsRepeatingTheOneAboveCostAFewBytesEach) {
    // The first row as literals; each further one eight references of up to 258 bytes.
    const std::vector<uint8_t> rows = RepeatedRows(png::kRowBytes, 400);
    EXPECT_LT(png::Compress(rows, png::kRowBytes, 32).size(), png::kRowBytes * 9 / 8 + 400 * 24);
}

TEST(PngChecksums, AgreeWithZlib) {
    std::vector<uint8_t> data(100000);
    std::mt19937 random(5);
    for (uint8_t& b : data) b = static_cast<uint8_t>(random() | 0xF0);  // large sums for Adler-32
    for (size_t n : {size_t{0}, size_t{1}, size_t{5552}, size_t{5553}, data.size()}) {
        SCOPED_TRACE(n);
        const std::span<const uint8_t> part(data.data(), n);
        EXPECT_EQ(png::Crc32(part), crc32(0, data.data(), static_cast<uInt>(n)));
        EXPECT_EQ(png::Adler32(part), adler32(1, data.data(), static_cast<uInt>(n)));
    }
    EXPECT_EQ(png::Crc32(std::span(data).subspan(500), png::Crc32(std::span(data).first(500))),
              crc32(0, data.data(), static_cast<uInt>(data.size())));
    // The largest sums there are, in pieces of every length around a group of 16, each going
    // on from the sums of the pieces before.
    const std::vector<uint8_t> full(25000, 0xFF);
    uint32_t ours = 1;
    uLong theirs = 1;
    size_t at = 0;
    for (size_t n : {15, 16, 17, 5551, 5552, 5553, 31, 1, 0, 8000}) {
        ours = png::Adler32(std::span(full).subspan(at, n), ours);
        theirs = adler32(theirs, full.data() + at, static_cast<uInt>(n));
        at += n;
        EXPECT_EQ(ours, theirs) << n;
    }
}

}  // namespace
