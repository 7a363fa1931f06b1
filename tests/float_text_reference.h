// The float conversions in exact integer arithmetic of their own, independent of any library:
// the reference the library conversions of platform/float_text.h are held against, in every
// build (the tests run natively and in the browser build's C library).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/float_text.h"

namespace ok::reference {

// How a decimal number fits a float.
enum class FloatFit {
    Fits,       // the nearest float, or zero for a number that is zero
    Overflow,   // rounds beyond the largest float
    Underflow,  // not zero, but rounds to zero
};

// A non-negative integer of any size, in 32-bit limbs, lowest first; just the operations the
// conversions need. The numbers stay below about 2^700, so the simple ways are quick enough.
class BigUint {
  public:
    explicit BigUint(uint64_t v = 0) {
        while (v) {
            limbs_.push_back(static_cast<uint32_t>(v));
            v >>= 32;
        }
    }

    bool IsZero() const { return limbs_.empty(); }

    int BitLength() const {
        if (limbs_.empty()) return 0;
        return 32 * static_cast<int>(limbs_.size() - 1) +
               static_cast<int>(std::bit_width(limbs_.back()));
    }

    // *this = *this × factor + addend.
    void MulAdd(uint32_t factor, uint32_t addend = 0) {
        uint64_t carry = addend;
        for (uint32_t& limb : limbs_) {
            const uint64_t v = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
        Trim();
    }

    // *this ×= 10^n.
    void MulPow10(long long n) {
        for (; n >= 9; n -= 9) MulAdd(1000000000u);
        for (; n > 0; --n) MulAdd(10);
    }

    // *this ×= 5^n.
    void MulPow5(int n) {
        for (; n >= 13; n -= 13) MulAdd(1220703125u);  // 5^13
        for (; n > 0; --n) MulAdd(5);
    }

    // *this /= divisor; returns the remainder.
    uint32_t DivRem(uint32_t divisor) {
        uint64_t rem = 0;
        for (size_t i = limbs_.size(); i-- > 0;) {
            const uint64_t v = (rem << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(v / divisor);
            rem = v % divisor;
        }
        Trim();
        return static_cast<uint32_t>(rem);
    }

    BigUint Shifted(int bits) const {
        BigUint out;
        if (IsZero()) return out;
        const int words = bits / 32, rest = bits % 32;
        out.limbs_.assign(static_cast<size_t>(words), 0);
        uint32_t carry = 0;
        for (uint32_t limb : limbs_) {
            out.limbs_.push_back((limb << rest) | carry);
            carry = rest ? limb >> (32 - rest) : 0;
        }
        if (carry) out.limbs_.push_back(carry);
        return out;
    }

    friend int Compare(const BigUint& a, const BigUint& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    // *this -= b, for b <= *this.
    void Subtract(const BigUint& b) {
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            int64_t v = int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
            borrow = v < 0;
            limbs_[i] = static_cast<uint32_t>(v + (borrow << 32));
        }
        Trim();
    }

    // The decimal digits (none for zero).
    std::string ToDecimal() const {
        BigUint n = *this;
        std::string out;
        while (!n.IsZero()) {
            uint32_t chunk = n.DivRem(1000000000u);
            for (int i = 0; i < 9; ++i) {
                out.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        while (!out.empty() && out.back() == '0') out.pop_back();  // the top chunk's zeros
        std::reverse(out.begin(), out.end());
        return out;
    }

  private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<uint32_t> limbs_;
};

// The bits of a float and back (std::bit_cast is missing from some C++ libraries still).
inline uint32_t BitsOf(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline float FloatOfBits(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

constexpr int kMantissaBits = 24;  // with the hidden bit
constexpr int kMinExponent = 149;  // the smallest float is 2^-149
constexpr int kMaxExponent = 104;  // the largest is (2^24 - 1) × 2^104

// A float's value as mantissa × 2^exponent.
struct Binary {
    bool negative = false;
    uint32_t mantissa = 0;
    int exponent = 0;
};

inline Binary BinaryOf(float value) {
    const uint32_t bits = BitsOf(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    Binary b;
    b.negative = bits >> 31;
    b.mantissa = bits & 0x7FFFFF;
    if (biased == 0) {
        b.exponent = -kMinExponent;
    } else {
        b.mantissa |= 1u << 23;
        b.exponent = biased - 127 - 23;
    }
    return b;
}

// mantissa × 2^-shift as a float, for a mantissa below 2^24 that is exact there.
inline float FloatOf(bool negative, uint32_t mantissa, int shift) {
    uint32_t bits = mantissa;  // a denormal: shift is kMinExponent
    if (mantissa >= 1u << 23)
        bits = static_cast<uint32_t>(150 - shift) << 23 | (mantissa & 0x7FFFFF);
    if (negative) bits |= 1u << 31;
    return FloatOfBits(bits);
}

// Every number halfway between two floats has at most 113 significant digits; digits beyond
// these only ever tell whether the number lies above what they cut off.
constexpr size_t kKeptDigits = 120;

inline Decimal ExactDecimal(float value) {
    const Binary b = BinaryOf(value);
    Decimal d;
    if (b.mantissa == 0) return d;
    d.negative = b.negative;
    BigUint n(b.mantissa);
    int decimals = 0;
    if (b.exponent >= 0) {
        n = n.Shifted(b.exponent);
    } else {
        // m × 2^-k = m × 5^k / 10^k.
        n.MulPow5(-b.exponent);
        decimals = -b.exponent;
    }
    d.digits = n.ToDecimal();
    d.pointAt = static_cast<int>(d.digits.size()) - decimals;
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

inline FloatFit DecimalToFloat(bool negative, std::string_view digits, long long exponent,
                               float& out) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        out = negative ? -0.0f : 0.0f;
        return FloatFit::Fits;
    }
    digits.remove_prefix(first);
    // The place of the leading digit: the number lies in [10^lead, 10^(lead+1)).
    const long long lead = static_cast<long long>(digits.size()) - 1 + exponent;
    if (lead >= 39) return FloatFit::Overflow;    // 10^39 is beyond 3.4 × 10^38
    if (lead <= -47) return FloatFit::Underflow;  // below 10^-46, less than half of 2^-149
    std::string kept(digits.substr(0, std::min(digits.size(), kKeptDigits)));
    exponent += static_cast<long long>(digits.size() - kept.size());
    if (digits.find_first_not_of('0', kept.size()) != std::string_view::npos) {
        kept.push_back('1');  // something beyond: just above the cut-off digits
        --exponent;
    }

    // The number is num / den; find the shift that brings it into [2^23, 2^24).
    BigUint num, den(1);
    for (char c : kept) num.MulAdd(10, static_cast<uint32_t>(c - '0'));
    if (exponent > 0)
        num.MulPow10(exponent);
    else
        den.MulPow10(-exponent);
    int shift = kMantissaBits - 1 - (num.BitLength() - den.BitLength());
    BigUint a, b;
    auto scale = [&] {
        a = shift > 0 ? num.Shifted(shift) : num;
        b = shift < 0 ? den.Shifted(-shift) : den;
    };
    for (;;) {
        scale();
        if (Compare(a, b.Shifted(kMantissaBits - 1)) < 0) {
            ++shift;
        } else if (Compare(a, b.Shifted(kMantissaBits)) >= 0) {
            --shift;
        } else {
            break;
        }
    }
    if (shift > kMinExponent) {  // a denormal: fewer mantissa bits
        shift = kMinExponent;
        scale();
    }

    // The mantissa bit by bit, then rounded by the remainder.
    uint32_t mantissa = 0;
    for (int bit = kMantissaBits - 1; bit >= 0; --bit) {
        const BigUint part = b.Shifted(bit);
        if (Compare(a, part) >= 0) {
            a.Subtract(part);
            mantissa |= 1u << bit;
        }
    }
    const int half = Compare(a.Shifted(1), b);
    if (half > 0 || (half == 0 && (mantissa & 1))) {
        ++mantissa;
        if (mantissa == 1u << kMantissaBits) {
            mantissa >>= 1;
            --shift;
        }
    }
    if (mantissa == 0) return FloatFit::Underflow;
    if (-shift > kMaxExponent) return FloatFit::Overflow;
    out = FloatOf(negative, mantissa, shift);
    return FloatFit::Fits;
}

inline std::string ShortestFloatText(float value) {
    const Decimal exact = ExactDecimal(value);
    const std::string sign = BitsOf(value) >> 31 ? "-" : "";
    if (exact.digits.empty()) return sign + "0";

    // The fewest digits that read back: of n digits, only the two neighbours of the exact value
    // can (any other lies further out than one of them).
    auto readsBack = [&](const std::string& digits, int pointAt) {
        float back = 0;
        const long long e = pointAt - static_cast<long long>(digits.size());
        return DecimalToFloat(exact.negative, digits, e, back) == FloatFit::Fits &&
               BitsOf(back) == BitsOf(value);
    };
    std::string digits = exact.digits;
    int pointAt = exact.pointAt;
    for (size_t n = 1; n < exact.digits.size(); ++n) {
        std::string below = exact.digits.substr(0, n);
        std::string above = below;
        int aboveAt = pointAt;
        int i = static_cast<int>(n) - 1;
        while (i >= 0 && above[i] == '9') above[i--] = '0';
        if (i >= 0) {
            ++above[i];
        } else {
            above.insert(above.begin(), '1');
            ++aboveAt;
        }
        const bool belowOk = readsBack(below, pointAt);
        const bool aboveOk = readsBack(above, aboveAt);
        if (!belowOk && !aboveOk) continue;
        // Nearest: compare the cut-off rest with one half of the last place.
        bool takeAbove = aboveOk;
        if (belowOk && aboveOk) {
            const std::string rest = exact.digits.substr(n);
            const int vsHalf = rest[0] != '5'                                        ? rest[0] - '5'
                               : rest.find_first_not_of('0', 1) != std::string::npos ? 1
                                                                                     : 0;
            takeAbove = vsHalf > 0 || (vsHalf == 0 && (below.back() - '0') % 2 == 1);
        }
        digits = takeAbove ? above : below;
        pointAt = takeAbove ? aboveAt : pointAt;
        while (digits.back() == '0') digits.pop_back();
        break;
    }

    const int count = static_cast<int>(digits.size());
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += '.' + digits.substr(1);
    const int e = pointAt - 1;
    scientific += e < 0 ? "e-" : "e+";
    if (e > -10 && e < 10) scientific += '0';
    scientific += std::to_string(e < 0 ? -e : e);

    std::string fixed;
    if (pointAt <= 0) {
        fixed = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= count) {
        // A whole number: all its digits, as it is exactly (a float this large is whole).
        const bool whole = exact.pointAt >= static_cast<int>(exact.digits.size());
        const std::string& all = whole ? exact.digits : digits;
        fixed = all +
                std::string(static_cast<size_t>(whole ? exact.pointAt : pointAt) - all.size(), '0');
    } else {
        fixed = digits.substr(0, static_cast<size_t>(pointAt)) + '.' +
                digits.substr(static_cast<size_t>(pointAt));
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace ok::reference
