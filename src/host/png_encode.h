// The screenshot as a PNG file, written by our own small encoder: the same bytes on every build
// (native and browser), no image or compression library needed.
//
// The picture is 640 x 480 8-bit RGB without row filters. Its pixel data is compressed with
// deflate using only the two kinds of back-reference a flat 16-colour screen is made of: distance
// 3 (a run of one colour) and distance one row (a row repeating the one above). Each block of rows
// gets Huffman codes built for its own symbols, or the fixed codes, or is stored as it is (noise),
// whichever is smallest; the rows are converted to RGB one block at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/surface.h"

namespace ok {

// The whole PNG file of what `screen` shows (palette and background value applied).
std::string EncodePng(const Surface& screen);

// The building blocks, for the tests.
namespace png {

// Row stride of the image data: one filter-type byte, then 640 RGB pixels.
inline constexpr int kRowBytes = 1 + 3 * kScreenWidth;

// The zlib stream (header, deflate blocks, Adler-32) of `data`, whose rows are `rowBytes` long.
// Blocks cover `blockRows` rows each, cut to 65535 bytes (so that any block can be stored).
std::string Compress(std::span<const uint8_t> data, int rowBytes, int blockRows);

// Both continue from the checksum of the data before (the defaults start afresh).
uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> data, uint32_t adler = 1);

}  // namespace png

}  // namespace ok
