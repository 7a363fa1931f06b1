#include "host/png_encode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ok {

namespace {
void WriteBe32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift);
}
}  // namespace

namespace png {

namespace {

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

// ---- deflate's alphabets ---------------------------------------------------------------------

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32768;
constexpr int kEndOfBlock = 256;
constexpr int kLitLenSymbols = 286;
constexpr int kFixedLitLenSymbols = 288;  // two more, never used, that shape the fixed codes
constexpr int kDistSymbols = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kMaxBits = 15;              // longest literal/length and distance code
constexpr int kMaxCodeLengthBits = 7;     // longest code of the code-length alphabet
constexpr size_t kMaxBlockBytes = 65535;  // what a stored block can hold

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

// A length or distance as its symbol and extra bits.
struct Coded {
    int symbol = 0;
    Bits extra;
};

// Length 3..258: symbols 257..285.
constexpr std::array<Coded, kMaxMatch + 1> kLengthCodes = [] {
    constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Coded, kMaxMatch + 1> t{};
    for (int length = kMinMatch; length <= kMaxMatch; ++length) {
        int code = 0;
        // 258 has a symbol of its own (285); 284 with all extra bits set would also read 258,
        // which the format forbids.
        while (code + 1 < 29 && kBase[code + 1] <= length) ++code;
        t[length] = {257 + code, {static_cast<uint32_t>(length - kBase[code]), kExtra[code]}};
    }
    return t;
}();

// Distance 1..32768: symbols 0..29.
Coded DistanceCode(int distance) {
    int code = 0, base = 1, extra = 0;
    // Codes 0..3 are the distances 1..4; after that each pair of codes doubles the span.
    while (distance >= base + (1 << extra)) {
        base += 1 << extra;
        ++code;
        if (code >= 4 && code % 2 == 0) ++extra;
    }
    return {code, {static_cast<uint32_t>(distance - base), extra}};
}

constexpr int FixedLitLenLength(int symbol) {
    return symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
}

// ---- Huffman codes ---------------------------------------------------------------------------

// Code lengths of a Huffman code for the frequencies `freq`, none longer than `limit`; unused
// symbols get 0. At least two symbols must be used. When the best code is too deep, the
// frequencies are halved (keeping every used symbol) until it fits: ties are broken by symbol
// number throughout, so the same frequencies always give the same lengths.
void BuildLengths(std::span<const uint32_t> freq, int limit, std::span<uint8_t> lengths) {
    struct Node {
        uint32_t freq;
        int left, right;  // children, or -1 and the symbol for a leaf
    };
    std::vector<uint32_t> f(freq.begin(), freq.end());
    std::vector<int> symbols;
    for (size_t s = 0; s < f.size(); ++s)
        if (f[s] > 0) symbols.push_back(static_cast<int>(s));
    std::vector<Node> nodes;
    std::vector<int> depth;
    while (true) {
        std::stable_sort(symbols.begin(), symbols.end(), [&f](int a, int b) {
            return f[static_cast<size_t>(a)] < f[static_cast<size_t>(b)];
        });
        nodes.clear();
        for (int s : symbols) nodes.push_back({f[static_cast<size_t>(s)], -1, s});
        // Two queues: the sorted leaves, and the merged nodes in the order made (which is also
        // by frequency). The two smallest fronts are merged until one node is left.
        size_t leaf = 0, merged = symbols.size();
        auto take = [&]() {
            if (leaf < symbols.size() &&
                (merged >= nodes.size() || nodes[leaf].freq <= nodes[merged].freq))
                return static_cast<int>(leaf++);
            return static_cast<int>(merged++);
        };
        for (size_t n = 1; n < symbols.size(); ++n) {
            const int a = take(), b = take();
            nodes.push_back(
                {nodes[static_cast<size_t>(a)].freq + nodes[static_cast<size_t>(b)].freq, a, b});
        }
        // Depths from the root down: a node is made after its children.
        depth.assign(nodes.size(), 0);
        int deepest = 0;
        for (size_t i = nodes.size(); i-- > symbols.size();) {
            for (int child : {nodes[i].left, nodes[i].right}) {
                depth[static_cast<size_t>(child)] = depth[i] + 1;
                deepest = std::max(deepest, depth[i] + 1);
            }
        }
        if (deepest <= limit) break;
        for (int s : symbols) f[static_cast<size_t>(s)] = (f[static_cast<size_t>(s)] + 1) / 2;
    }
    std::fill(lengths.begin(), lengths.end(), uint8_t{0});
    for (size_t i = 0; i < symbols.size(); ++i)
        lengths[static_cast<size_t>(nodes[i].right)] = static_cast<uint8_t>(depth[i]);
}

// The canonical codes of the lengths, ready to write (bit-reversed).
void AssignCodes(std::span<const uint8_t> lengths, std::span<Bits> codes) {
    int count[kMaxBits + 1] = {};
    for (uint8_t l : lengths) ++count[l];
    count[0] = 0;
    uint32_t next[kMaxBits + 1] = {};
    uint32_t code = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        code = (code + static_cast<uint32_t>(count[bits - 1])) << 1;
        next[bits] = code;
    }
    for (size_t s = 0; s < lengths.size(); ++s) {
        const int l = lengths[s];
        codes[s] = l == 0 ? Bits{} : Bits{Reverse(next[l]++, l), l};
    }
}

// A code of one used symbol is not a complete code; give such alphabets a second symbol.
void UseAtLeastTwo(std::span<uint32_t> freq) {
    int used = 0;
    for (uint32_t f : freq) used += f > 0;
    for (size_t s = 0; used < 2; ++s) {
        if (freq[s] == 0) {
            freq[s] = 1;
            ++used;
        }
    }
}

// ---- the bit stream --------------------------------------------------------------------------

class BitWriter {
  public:
    // Up to 32 bits at a time.
    void Put(Bits b) {
        acc_ |= static_cast<uint64_t>(b.bits) << count_;
        count_ += b.count;
        if (count_ >= 32) {
            const char bytes[4] = {static_cast<char>(acc_), static_cast<char>(acc_ >> 8),
                                   static_cast<char>(acc_ >> 16), static_cast<char>(acc_ >> 24)};
            out_.append(bytes, 4);
            acc_ >>= 32;
            count_ -= 32;
        }
    }
    // Writes out the bits so far, the last byte padded with zeros.
    void AlignToByte() {
        for (; count_ > 0; count_ -= 8) {
            out_ += static_cast<char>(acc_);
            acc_ >>= 8;
        }
        acc_ = 0;
        count_ = 0;
    }
    void PutBytes(const uint8_t* p, size_t n) {  // on a byte boundary only
        out_.append(reinterpret_cast<const char*>(p), n);
    }
    // Bits still to come before the next byte boundary, after `bits` more.
    int PaddingAfter(int bits) const { return (8 - (count_ + bits) % 8) % 8; }
    std::string& Bytes() { return out_; }

  private:
    std::string out_;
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

// ---- deflate ---------------------------------------------------------------------------------

// The zlib stream, block by block.
class Deflater {
  public:
    explicit Deflater(int rowBytes) {
        for (int d : {3, rowBytes}) {
            if (d >= kMinMatch && d <= kMaxDistance &&
                std::find(distances_.begin(), distances_.end(), d) == distances_.end()) {
                distances_.push_back(d);
                distanceCodes_.push_back(DistanceCode(d));
            }
        }
        out_.Put({0x78, 8});  // deflate, 32 KiB window
        out_.Put({0x01, 8});  // makes the header a multiple of 31
    }

    // The next `n` (at most 65535) bytes at `d`; the `history` bytes before `d` are the data
    // that came before them.
    void Block(const uint8_t* d, size_t n, size_t history, bool last) {
        adler_ = Adler32({d, n}, adler_);
        Tokenize(d, n, history);
        const BlockCodes dynamic = DynamicCodes();
        const size_t fixedBits = 3 + SymbolBits(fixedLitLen_, fixedDist_);
        const size_t dynamicBits =
            3 + dynamic.headerBits + SymbolBits(dynamic.litLen, dynamic.dist);
        const size_t storedBits = 3 + static_cast<size_t>(out_.PaddingAfter(3)) + 32 + 8 * n;
        const uint32_t final = last ? 1 : 0;
        if (storedBits <= std::min(fixedBits, dynamicBits)) {
            out_.Put({final, 3});
            out_.AlignToByte();
            const uint32_t len = static_cast<uint32_t>(n), nlen = ~len & 0xFFFF;
            out_.Put({len | nlen << 16, 32});
            out_.PutBytes(d, n);
        } else if (fixedBits <= dynamicBits) {
            out_.Put({final | 1u << 1, 3});
            PutSymbols(FixedCodes());
        } else {
            out_.Put({final | 2u << 1, 3});
            PutDynamicHeader(dynamic);
            PutSymbols(dynamic);
        }
    }

    std::string Finish() {
        out_.AlignToByte();
        WriteBe32(out_.Bytes(), adler_);
        return std::move(out_.Bytes());
    }

  private:
    // A literal byte, or a match: kMatch | the distance's index << kDistanceShift | length.
    static constexpr uint32_t kMatch = 1u << 16;
    static constexpr int kDistanceShift = 9;

    struct BlockCodes {
        std::array<uint8_t, kFixedLitLenSymbols> litLen{};
        std::array<uint8_t, kDistSymbols> dist{};
        // The header's code-length codes, the run-length tokens of the lengths, their sizes.
        std::array<uint8_t, kCodeLengthSymbols> codeLength{};
        std::vector<std::pair<int, Bits>> lengthTokens;
        int hlit = 0, hdist = 0, hclen = 0;
        size_t headerBits = 0;
    };

    void Tokenize(const uint8_t* d, size_t n, size_t history) {
        tokens_.clear();
        litLenFreq_.fill(0);
        distFreq_.fill(0);
        extraBits_ = 0;
        for (size_t p = 0; p < n;) {
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, n - p));
            // The longest match; on a tie the earlier distance, with fewer extra bits.
            int length = 0;
            size_t which = 0;
            if (limit >= kMinMatch) {
                for (size_t i = 0; i < distances_.size(); ++i) {
                    const size_t back = static_cast<size_t>(distances_[i]);
                    if (history + p < back) continue;
                    const int l = MatchLength(d + p, d + p - back, limit);
                    if (l > length) {
                        length = l;
                        which = i;
                    }
                }
            }
            if (length < kMinMatch) {
                tokens_.push_back(d[p]);
                ++litLenFreq_[d[p]];
                ++p;
                continue;
            }
            tokens_.push_back(kMatch | static_cast<uint32_t>(which) << kDistanceShift |
                              static_cast<uint32_t>(length));
            const Coded& len = kLengthCodes[static_cast<size_t>(length)];
            const Coded& dist = distanceCodes_[which];
            ++litLenFreq_[static_cast<size_t>(len.symbol)];
            ++distFreq_[static_cast<size_t>(dist.symbol)];
            extraBits_ += static_cast<size_t>(len.extra.count + dist.extra.count);
            p += static_cast<size_t>(length);
        }
        litLenFreq_[kEndOfBlock] = 1;
    }

    // Bits of the block's symbols (and their extra bits) written with these code lengths.
    size_t SymbolBits(std::span<const uint8_t> litLen, std::span<const uint8_t> dist) const {
        size_t bits = extraBits_;
        for (size_t s = 0; s < litLenFreq_.size(); ++s)
            bits += static_cast<size_t>(litLenFreq_[s]) * litLen[s];
        for (size_t s = 0; s < dist.size(); ++s)
            bits += static_cast<size_t>(distFreq_[s]) * dist[s];
        return bits;
    }

    static BlockCodes FixedCodes() {
        BlockCodes c;
        for (int s = 0; s < kFixedLitLenSymbols; ++s)
            c.litLen[static_cast<size_t>(s)] = static_cast<uint8_t>(FixedLitLenLength(s));
        c.dist.fill(5);
        return c;
    }

    BlockCodes DynamicCodes() const {
        BlockCodes c;
        std::array<uint32_t, kLitLenSymbols> litLen = litLenFreq_;
        std::array<uint32_t, kDistSymbols> dist = distFreq_;
        UseAtLeastTwo(litLen);
        UseAtLeastTwo(dist);
        BuildLengths(litLen, kMaxBits, std::span(c.litLen).first(kLitLenSymbols));
        BuildLengths(dist, kMaxBits, c.dist);
        c.hlit = kLitLenSymbols;
        while (c.hlit > 257 && c.litLen[static_cast<size_t>(c.hlit - 1)] == 0) --c.hlit;
        c.hdist = kDistSymbols;
        while (c.hdist > 1 && c.dist[static_cast<size_t>(c.hdist - 1)] == 0) --c.hdist;

        // Both length lists as one sequence, runs written with 16 (repeat the last length 3..6
        // times), 17 (3..10 zeros) and 18 (11..138 zeros).
        std::vector<uint8_t> seq(c.litLen.begin(), c.litLen.begin() + c.hlit);
        seq.insert(seq.end(), c.dist.begin(), c.dist.begin() + c.hdist);
        std::array<uint32_t, kCodeLengthSymbols> freq{};
        auto token = [&](int symbol, uint32_t extra, int extraCount) {
            c.lengthTokens.push_back({symbol, {extra, extraCount}});
            ++freq[static_cast<size_t>(symbol)];
        };
        for (size_t i = 0; i < seq.size();) {
            const uint8_t v = seq[i];
            size_t run = 1;
            while (i + run < seq.size() && seq[i + run] == v) ++run;
            i += run;
            if (v == 0) {
                for (; run >= 11; run -= std::min<size_t>(run, 138))
                    token(18, static_cast<uint32_t>(std::min<size_t>(run, 138) - 11), 7);
                if (run >= 3) {
                    token(17, static_cast<uint32_t>(run - 3), 3);
                    run = 0;
                }
            } else {
                token(v, 0, 0);
                --run;
                for (; run >= 3; run -= std::min<size_t>(run, 6))
                    token(16, static_cast<uint32_t>(std::min<size_t>(run, 6) - 3), 2);
            }
            for (; run > 0; --run) token(v, 0, 0);
        }
        UseAtLeastTwo(freq);
        BuildLengths(freq, kMaxCodeLengthBits, c.codeLength);
        c.hclen = kCodeLengthSymbols;
        while (c.hclen > 4 && c.codeLength[kCodeLengthOrder[static_cast<size_t>(c.hclen - 1)]] == 0)
            --c.hclen;
        c.headerBits = 5 + 5 + 4 + 3 * static_cast<size_t>(c.hclen);
        for (const auto& [symbol, extra] : c.lengthTokens)
            c.headerBits +=
                c.codeLength[static_cast<size_t>(symbol)] + static_cast<size_t>(extra.count);
        return c;
    }

    void PutDynamicHeader(const BlockCodes& c) {
        out_.Put({static_cast<uint32_t>(c.hlit - 257), 5});
        out_.Put({static_cast<uint32_t>(c.hdist - 1), 5});
        out_.Put({static_cast<uint32_t>(c.hclen - 4), 4});
        for (int i = 0; i < c.hclen; ++i)
            out_.Put({c.codeLength[kCodeLengthOrder[static_cast<size_t>(i)]], 3});
        std::array<Bits, kCodeLengthSymbols> codes;
        AssignCodes(c.codeLength, codes);
        for (const auto& [symbol, extra] : c.lengthTokens) {
            out_.Put(codes[static_cast<size_t>(symbol)]);
            out_.Put(extra);
        }
    }

    void PutSymbols(const BlockCodes& c) {
        std::array<Bits, kFixedLitLenSymbols> litLen;
        std::array<Bits, kDistSymbols> dist;
        AssignCodes(c.litLen, litLen);
        AssignCodes(c.dist, dist);
        // Each length and the two distances with their extra bits, ready to write.
        std::array<Bits, kMaxMatch + 1> length{};
        for (int l = kMinMatch; l <= kMaxMatch; ++l) {
            const Coded& k = kLengthCodes[static_cast<size_t>(l)];
            const Bits code = litLen[static_cast<size_t>(k.symbol)];
            length[static_cast<size_t>(l)] = {code.bits | k.extra.bits << code.count,
                                              code.count + k.extra.count};
        }
        Bits distance[kCandidates];
        for (size_t i = 0; i < distanceCodes_.size(); ++i) {
            const Coded& c = distanceCodes_[i];
            const Bits code = dist[static_cast<size_t>(c.symbol)];
            distance[i] = {code.bits | c.extra.bits << code.count, code.count + c.extra.count};
        }
        for (uint32_t t : tokens_) {
            if (t & kMatch) {
                out_.Put(length[t & 511]);
                out_.Put(distance[(t >> kDistanceShift) & (kCandidates - 1)]);
            } else {
                out_.Put(litLen[t]);
            }
        }
        out_.Put(litLen[kEndOfBlock]);
    }

    static constexpr uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {
        16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

    // The distances looked at: a run of one colour, and the row above. (Also trying the row
    // above shifted by a pixel, for slanting curves, saves 3 % on a locus screen and costs more
    // time than that is worth.)
    static constexpr size_t kCandidates = 2;
    std::vector<int> distances_;
    std::vector<Coded> distanceCodes_;
    const std::array<uint8_t, kFixedLitLenSymbols> fixedLitLen_ = FixedCodes().litLen;
    const std::array<uint8_t, kDistSymbols> fixedDist_ = FixedCodes().dist;
    BitWriter out_;
    uint32_t adler_ = 1;
    std::vector<uint32_t> tokens_;
    std::array<uint32_t, kLitLenSymbols> litLenFreq_{};
    std::array<uint32_t, kDistSymbols> distFreq_{};
    size_t extraBits_ = 0;
};

size_t BlockBytes(int rowBytes, int blockRows) {
    const size_t bytes =
        static_cast<size_t>(std::max(rowBytes, 0)) * static_cast<size_t>(std::max(blockRows, 0));
    return std::clamp<size_t>(bytes, 1, kMaxBlockBytes);
}

void WriteChunk(std::string& file, const char type[4], std::string_view data) {
    WriteBe32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type, 4);
    file.append(data);
    const auto* p = reinterpret_cast<const uint8_t*>(file.data()) + start;
    WriteBe32(file, Crc32({p, 4 + data.size()}));
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc) {
    uint32_t c = ~crc;
    for (uint8_t b : data) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t Adler32(std::span<const uint8_t> data, uint32_t adler) {
    constexpr uint32_t kMod = 65521;
    constexpr size_t kRun = 5552;  // the most bytes before b can pass 32 bits; 347 groups of 16
    uint32_t a = adler & 0xFFFF, b = adler >> 16;
    const uint8_t* p = data.data();
    size_t n = data.size();
    while (n > 0) {
        size_t run = std::min(n, kRun);
        n -= run;
        // Sixteen bytes at a time: a gains their sum, b sixteen times a and their sum weighted
        // 16, 15, ..., 1, the same as byte by byte.
#if defined(__SSE2__)
        // In vector lanes over the whole run: the sums of the groups so far, the sum of those
        // sums before each group (what 16·a gains from them), the weighted sums.
        const size_t groups = run / 16;
        const __m128i zero = _mm_setzero_si128();
        const __m128i weightsHigh = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i weightsLow = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        __m128i sums = zero, sumsBefore = zero, weighted = zero;
        for (size_t g = 0; g < groups; ++g, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            sumsBefore = _mm_add_epi32(sumsBefore, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(
                weighted,
                _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsHigh),
                              _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsLow)));
        }
        run -= 16 * groups;
        auto total = [](__m128i v) {
            alignas(16) uint32_t lanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
            return uint64_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3];
        };
        const uint64_t bNow = b + 16 * (uint64_t{groups} * a + total(sumsBefore)) + total(weighted);
        a += static_cast<uint32_t>(total(sums));
        b = static_cast<uint32_t>(bNow % kMod);
#else
        for (; run >= 16; run -= 16, p += 16) {
            uint32_t sum = 0, weighted = 0;
            for (int i = 0; i < 16; ++i) {
                sum += p[i];
                weighted += static_cast<uint32_t>(16 - i) * p[i];
            }
            b += 16 * a + weighted;
            a += sum;
        }
#endif
        for (; run > 0; --run, ++p) {
            a += *p;
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return b << 16 | a;
}

std::string Compress(std::span<const uint8_t> data, int rowBytes, int blockRows) {
    const size_t blockBytes = BlockBytes(rowBytes, blockRows);
    Deflater z(rowBytes);
    size_t start = 0;
    do {
        const size_t end = std::min(data.size(), start + blockBytes);
        z.Block(data.data() + start, end - start, start, end == data.size());
        start = end;
    } while (start < data.size());
    return z.Finish();
}

}  // namespace png

std::string EncodePng(const Surface& screen) {
    // Rows of filter type 0 ("none"): the run and row references do what a filter would. Blocks
    // of 32 rows (61,472 bytes) fit a stored block; each is converted to RGB after the last row
    // of the one before, which its row references reach back to.
    constexpr int kStride = png::kRowBytes;
    constexpr int kBlockRows = 32;
    static_assert(kScreenHeight % kBlockRows == 0);
    // Three bytes of RGB a pixel, written four at a time: a spare byte at the end for the last.
    std::vector<uint8_t> rows(static_cast<size_t>(kStride) * (kBlockRows + 1) + 1);
    uint32_t rgb[16];  // R, G, B in memory order, then a byte the next pixel overwrites
    for (int c = 0; c < 16; ++c) {
        const uint32_t v = PaletteRgb(c, screen.BackgroundValue());
        const uint8_t bytes[4] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v), 0};
        std::memcpy(&rgb[c], bytes, 4);
    }
    const uint8_t* index = screen.Pixels().data();
    png::Deflater z(kStride);
    for (int y0 = 0; y0 < kScreenHeight; y0 += kBlockRows) {
        std::memcpy(rows.data(), rows.data() + static_cast<size_t>(kBlockRows) * kStride, kStride);
        for (int r = 1; r <= kBlockRows; ++r) {
            uint8_t* row = rows.data() + static_cast<size_t>(r) * kStride;
            for (int x = 0; x < kScreenWidth; ++x)
                std::memcpy(row + 1 + 3 * static_cast<size_t>(x), &rgb[*index++ & 15], 4);
            row[0] = 0;
        }
        z.Block(rows.data() + kStride, static_cast<size_t>(kBlockRows) * kStride,
                y0 == 0 ? 0 : kStride, y0 + kBlockRows == kScreenHeight);
    }

    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header;
    WriteBe32(header, kScreenWidth);
    WriteBe32(header, kScreenHeight);
    header += std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    png::WriteChunk(file, "IHDR", header);
    png::WriteChunk(file, "IDAT", z.Finish());
    png::WriteChunk(file, "IEND", "");
    return file;
}

}  // namespace ok
