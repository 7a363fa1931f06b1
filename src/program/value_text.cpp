#include "program/value_text.h"

#include <cmath>
#include <span>
#include <string_view>

#include "platform/number_text.h"

namespace ok {
namespace {

constexpr float kNoLowerBound = -INFINITY;
constexpr float kNoUpperBound = INFINITY;
constexpr std::string_view kNoText = {};

// One decade band: lower bound included, upper bound excluded, so a value right on a bound takes
// the upper band. The value is shown as value × 10^powerOfTen; the shift is exact, so the prefix
// never rounds the value before the picture does.
struct Band {
    float lower, upper;
    std::string_view mask;
    int powerOfTen;
};

constexpr Band kResistanceBands[] = {
    {kNoLowerBound, 100.0f, "##Ω", 0},        {100.0f, 1000.0f, "###Ω", 0},
    {1000.0f, 10000.0f, "#.#kΩ", -3},         {10000.0f, 100000.0f, "##kΩ", -3},
    {100000.0f, 1000000.0f, "###kΩ", -3},     {1000000.0f, 10000000.0f, "#.#MΩ", -6},
    {10000000.0f, kNoUpperBound, kNoText, 0},
};

constexpr Band kInductanceBands[] = {
    {kNoLowerBound, 1e-6f, kNoText, 0}, {1e-6f, 1e-3f, "###µH", 6}, {1e-3f, 1e-2f, "#.#mH", 3},
    {1e-2f, 0.1f, "##mH", 3},           {0.1f, 1.0f, "###mH", 3},   {1.0f, 10.0f, "##H", 0},
    {10.0f, kNoUpperBound, kNoText, 0},
};

constexpr Band kCapacitanceBands[] = {
    {kNoLowerBound, 1e-12f, kNoText, 0}, {1e-12f, 1e-11f, "#.#pF", 12},
    {1e-11f, 1e-10f, "##pF", 12},        {1e-10f, 1e-9f, "###pF", 12},
    {1e-9f, 1e-8f, "#.#nF", 9},          {1e-8f, 1e-7f, "##nF", 9},
    {1e-7f, 1e-6f, "###nF", 9},          {1e-6f, 1e-5f, "#.#µF", 6},
    {1e-5f, 1e-4f, "##µF", 6},           {1e-4f, kNoUpperBound, kNoText, 0},
};

constexpr Band kFrequencyBands[] = {
    {kNoLowerBound, 100.0f, "##Hz", 0},         {100.0f, 1000.0f, "###Hz", 0},
    {1000.0f, 10000.0f, "#.##kHz", -3},         {10000.0f, 100000.0f, "##.#kHz", -3},
    {100000.0f, 1000000.0f, "###kHz", -3},      {1000000.0f, 10000000.0f, "#.##MHz", -6},
    {10000000.0f, kNoUpperBound, "###MHz", -6},
};

// nullopt when the value lies in a band without text or in none at all (NaN).
std::optional<std::string> FormatByBands(std::span<const Band> bands, float value) {
    for (const Band& band : bands) {
        // The open top band takes infinity too.
        const bool belowUpper = value < band.upper || band.upper == kNoUpperBound;
        if (band.lower <= value && belowUpper) {
            if (band.mask.empty()) return std::nullopt;
            return FormatNumberScaled(value, band.powerOfTen, band.mask);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatResistance(float R) {
    return FormatByBands(kResistanceBands, R);
}

std::optional<std::string> FormatInductance(float L) {
    return FormatByBands(kInductanceBands, L);
}

std::optional<std::string> FormatCapacitance(float C) {
    return FormatByBands(kCapacitanceBands, C);
}

std::optional<std::string> FormatFrequency(float f) {
    // A frequency always gets a text; a NaN, in no band, shows as the dashes of the first one.
    if (auto text = FormatByBands(kFrequencyBands, f)) return text;
    return FormatNumber(f, kFrequencyBands[0].mask);
}

std::string FormatWithPrefix(float value, std::string_view unit) {
    constexpr std::string_view kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    constexpr int kFirstPower = -12;
    if (!(value > 0) || !std::isfinite(value)) return "0" + std::string(unit);
    int i = 0;
    // The largest prefix whose thousand the value reaches, rounded as the picture rounds it.
    const int last = static_cast<int>(std::size(kPrefixes)) - 1;
    while (i < last &&
           static_cast<double>(value) >= std::pow(10.0, kFirstPower + 3 * i + 3) * 0.9995)
        ++i;
    const int power = kFirstPower + 3 * i;
    const double mantissa = static_cast<double>(value) / std::pow(10.0, power);
    const std::string_view mask = mantissa < 9.995 ? "#.##" : mantissa < 99.95 ? "##.#" : "###";
    return FormatNumberScaled(value, -power, mask) + std::string(kPrefixes[i]) + std::string(unit);
}

}  // namespace ok
