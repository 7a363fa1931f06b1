#include "host/png_encode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace ok {

namespace {
void WriteBe32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift);
}
}  // namespace

namespace png {

namespace {

// ---- checksums -----------------------------------------------------------------------------

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

// ---- the fixed Huffman codes of deflate ----------------------------------------------------

// A piece of the bit stream: `count` bits, the first one in bit 0.
struct Bits {
    uint32_t bits = 0;
    int count = 0;
};

// Huffman codes go into the stream from their most significant bit; everything else (extra bits,
// header fields) from the least significant one.
constexpr uint32_t Reverse(uint32_t code, int length) {
    uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((code >> i) & 1) << (length - 1 - i);
    return r;
}

constexpr Bits FixedLiteralCode(int symbol) {
    if (symbol < 144) return {Reverse(0x30 + symbol, 8), 8};
    if (symbol < 256) return {Reverse(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {Reverse(symbol - 256, 7), 7};
    return {Reverse(0xC0 + symbol - 280, 8), 8};
}

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32768;
constexpr int kEndOfBlock = 256;

constexpr std::array<Bits, 256> kLiterals = [] {
    std::array<Bits, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = FixedLiteralCode(v);
    return t;
}();

// Length 3..258: its code (symbols 257..285) followed by its extra bits.
constexpr std::array<Bits, kMaxMatch + 1> kLengths = [] {
    constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Bits, kMaxMatch + 1> t{};
    for (int length = kMinMatch; length <= kMaxMatch; ++length) {
        int code = 0;
        // 258 has a code of its own (285); 284 with all extra bits set would also read 258,
        // which the format forbids.
        while (code + 1 < 29 && kBase[code + 1] <= length) ++code;
        const Bits c = FixedLiteralCode(257 + code);
        t[length] = {c.bits | static_cast<uint32_t>(length - kBase[code]) << c.count,
                     c.count + kExtra[code]};
    }
    return t;
}();

// Distance 1..32768: its five-bit code followed by its extra bits.
Bits DistanceCode(int distance) {
    int code = 0, base = 1, extra = 0;
    // Codes 0..3 are the distances 1..4; after that each pair of codes doubles the span.
    while (true) {
        const int span = 1 << extra;
        if (distance < base + span) break;
        base += span;
        ++code;
        if (code >= 4 && code % 2 == 0) ++extra;
    }
    return {Reverse(code, 5) | static_cast<uint32_t>(distance - base) << 5, 5 + extra};
}

// ---- the bit stream ------------------------------------------------------------------------

class BitWriter {
  public:
    explicit BitWriter(size_t capacity) : out_(capacity) {}

    void Put(Bits b) {
        acc_ |= static_cast<uint64_t>(b.bits) << count_;
        count_ += b.count;
        if (count_ >= 32) {
            for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<uint8_t>(acc_ >> (8 * i));
            acc_ >>= 32;
            count_ -= 32;
        }
    }
    void PutBytes(const uint8_t* p, size_t n) {  // only on a byte boundary
        Flush();
        std::memcpy(out_.data() + pos_, p, n);
        pos_ += n;
    }
    // Writes out the bits so far, the last byte padded with zeros.
    void Flush() {
        while (count_ > 0) {
            out_[pos_++] = static_cast<uint8_t>(acc_);
            acc_ >>= 8;
            count_ = std::max(count_ - 8, 0);
        }
        acc_ = 0;
    }

    struct Mark {
        size_t pos;
        uint64_t acc;
        int count;
    };
    Mark Here() const { return {pos_, acc_, count_}; }
    void Rewind(const Mark& m) {
        pos_ = m.pos;
        acc_ = m.acc;
        count_ = m.count;
    }
    size_t BitsSince(const Mark& m) const { return (pos_ - m.pos) * 8 + count_ - m.count; }

    std::string Take() {
        Flush();
        return std::string(reinterpret_cast<const char*>(out_.data()), pos_);
    }

  private:
    std::vector<uint8_t> out_;
    size_t pos_ = 0;
    uint64_t acc_ = 0;
    int count_ = 0;
};

// How many bytes from `a` on equal those from `b` on, at most `limit`.
inline int MatchLength(const uint8_t* a, const uint8_t* b, int limit) {
    int n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (n + 8 <= limit) {
            uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y) return n + std::countr_zero(x ^ y) / 8;
            n += 8;
        }
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc) {
    uint32_t c = ~crc;
    for (uint8_t b : data) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t Adler32(std::span<const uint8_t> data) {
    constexpr uint32_t kMod = 65521;
    constexpr size_t kRun = 5552;  // the most bytes before b can overflow 32 bits
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < data.size();) {
        const size_t end = std::min(data.size(), i + kRun);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return b << 16 | a;
}

std::string Compress(std::span<const uint8_t> data, int rowBytes, int blockRows) {
    const size_t n = data.size();
    // A stored block holds at most 65535 bytes.
    const size_t blockBytes = std::clamp<size_t>(
        static_cast<size_t>(std::max(rowBytes, 0)) * static_cast<size_t>(std::max(blockRows, 0)), 1,
        65535);
    // A fixed-code block is at most 9 bits a byte before it is found too big and stored instead.
    BitWriter w(n / 8 * 9 + 1024 + 16 * (n / blockBytes + 1));
    w.Put({0x78, 8});  // deflate, 32 KiB window
    w.Put({0x01, 8});  // "fastest"; makes the header a multiple of 31
    const uint8_t* d = data.data();
    const Bits runDistance = DistanceCode(3);
    const bool rowsReachable = rowBytes >= kMinMatch && rowBytes <= kMaxDistance;
    const Bits rowDistance = rowsReachable ? DistanceCode(rowBytes) : Bits{};
    size_t start = 0;
    do {
        const size_t end = std::min(n, start + blockBytes);
        const uint32_t last = end == n ? 1 : 0;
        const BitWriter::Mark mark = w.Here();
        w.Put({last | 1u << 1, 3});  // fixed Huffman codes
        for (size_t p = start; p < end;) {
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, end - p));
            int run = 0, up = 0;
            if (limit >= kMinMatch) {
                if (p >= 3) run = MatchLength(d + p, d + p - 3, limit);
                if (rowsReachable && p >= static_cast<size_t>(rowBytes))
                    up = MatchLength(d + p, d + p - rowBytes, limit);
            }
            const int length = std::max(run, up);
            if (length < kMinMatch) {
                w.Put(kLiterals[d[p]]);
                ++p;
                continue;
            }
            // On a tie the run wins: its distance code is shorter.
            const Bits dist = run >= up ? runDistance : rowDistance;
            const Bits len = kLengths[length];
            w.Put({len.bits | dist.bits << len.count, len.count + dist.count});
            p += static_cast<size_t>(length);
        }
        w.Put(FixedLiteralCode(kEndOfBlock));
        // Stored: three header bits, up to seven padding bits, LEN and NLEN, the bytes.
        const size_t count = end - start;
        const size_t storedBits = 3 + 7 + 32 + 8 * count;
        if (w.BitsSince(mark) > storedBits) {
            w.Rewind(mark);
            w.Put({last, 3});  // stored
            w.Flush();
            const uint32_t len = static_cast<uint32_t>(count);
            const uint8_t header[4] = {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8),
                                       static_cast<uint8_t>(~len), static_cast<uint8_t>(~len >> 8)};
            w.PutBytes(header, 4);
            w.PutBytes(d + start, count);
        }
        start = end;
    } while (start < n);
    std::string z = w.Take();
    WriteBe32(z, Adler32(data));
    return z;
}

}  // namespace png

namespace {

void WriteChunk(std::string& file, const char type[4], std::string_view data) {
    WriteBe32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type, 4);
    file.append(data);
    const auto* p = reinterpret_cast<const uint8_t*>(file.data()) + start;
    WriteBe32(file, png::Crc32({p, 4 + data.size()}));
}

}  // namespace

std::string EncodePng(const Surface& screen) {
    // Rows of filter type 0 ("none"): the row-above and run references do the work a filter would.
    constexpr int kStride = png::kRowBytes;
    std::vector<uint8_t> raw(static_cast<size_t>(kStride) * kScreenHeight);
    uint8_t rgb[16][3];
    for (int c = 0; c < 16; ++c) {
        const uint32_t v = PaletteRgb(c, screen.BackgroundValue());
        rgb[c][0] = static_cast<uint8_t>(v >> 16);
        rgb[c][1] = static_cast<uint8_t>(v >> 8);
        rgb[c][2] = static_cast<uint8_t>(v);
    }
    const uint8_t* index = screen.Pixels().data();
    for (int y = 0; y < kScreenHeight; ++y) {
        uint8_t* row = raw.data() + static_cast<size_t>(y) * kStride;
        row[0] = 0;
        for (int x = 0; x < kScreenWidth; ++x) std::memcpy(row + 1 + 3 * x, rgb[*index++ & 15], 3);
    }

    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header;
    WriteBe32(header, kScreenWidth);
    WriteBe32(header, kScreenHeight);
    header += std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    WriteChunk(file, "IHDR", header);
    // 32 rows a block: 61,472 bytes, so that a block of noise can be stored as it is.
    WriteChunk(file, "IDAT", png::Compress(raw, kStride, 32));
    WriteChunk(file, "IEND", "");
    return file;
}

}  // namespace ok
