// The key scripts that lead to every screen of the program, from the menu on, some with measured
// points loaded: the screens each language is checked on (tests/texts_test.cpp) and where the
// catalogs' template finds the texts the screens draw (tests/pot_main.cpp).
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "program/measured_points.h"

namespace ok::test {

struct ScreenScript {
    std::string keys;
    MeasuredPoints measured = {};
};

inline const std::vector<ScreenScript>& ScreenScripts() {
    using Z = std::complex<double>;
    static const std::vector<ScreenScript> scripts = [] {
        const std::string r = "1{Enter}k{Enter}", rlc = "51{Enter}k{Enter}10{Enter}m{Enter}",
                          rlcSeries = "61{Enter}k{Enter}10{Enter}m{Enter}",
                          wien =
                              "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}"
                              "n{Enter}";
        std::vector<std::string> s = {"", "w", "a", "{F1}", "{F2}", "f", "{Enter}", "8"};
        for (const char* c : {"1", "3"}) {  // R and C in parallel and in series
            const std::string second = "100{Enter}n{Enter}";
            s.push_back(c);
            s.push_back(std::string(c) + "1{Enter}");
            s.push_back(c + r);
            s.push_back(c + r + "100{Enter}");
            s.push_back(c + r + second);
            s.push_back(c + r + second + "j");
            s.push_back(c + r + second + "js");
            s.push_back(c + r + second + "jl");
            s.push_back(c + r + second + "jl{wait:1}{F12}");  // slow, then fast
        }
        // The plane's other scales: R in ohms, in megohms, in both; the extras menu.
        s.push_back("1100{Enter}{Enter}100{Enter}n{Enter}js");
        s.push_back("110{Enter}M{Enter}100{Enter}p{Enter}js");
        s.push_back("31.5{Enter}M{Enter}100{Enter}p{Enter}js");
        s.push_back("{Extras}");
        for (const char* c : {"2", "4"}) {
            s.push_back(c + r);
            s.push_back(c + r + "10{Enter}");
            s.push_back(c + r + "10{Enter}m{Enter}");
            s.push_back(c + r + "10{Enter}m{Enter}js");
        }
        s.push_back(rlc);
        s.push_back(rlc + "1{Enter}u{Enter}");
        s.push_back(rlc + "1{Enter}u{Enter}js");
        s.push_back("51{Enter}{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");    // the warnings
        s.push_back("510{Enter}M{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");  // Q > 70
        s.push_back(rlcSeries);
        s.push_back(rlcSeries + "1{Enter}u{Enter}");
        s.push_back(rlcSeries + "1{Enter}u{Enter}js");
        s.push_back("61{Enter}M{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");   // the warnings
        s.push_back("6100{Enter}{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");  // Q > 70
        s.push_back("7");
        s.push_back("71{Enter}k{Enter}");
        s.push_back("71{Enter}k{Enter}100{Enter}n{Enter}");
        s.push_back(wien);
        s.push_back(wien + "10");
        s.push_back(wien + "10{Enter}");
        s.push_back(wien + "10{Enter}j");
        s.push_back(wien + "10{Enter}js");
        s.push_back(wien + "10{Enter}jsjs");
        s.push_back(wien + "10{Enter}jl");
        s.push_back(wien + "10{Enter}jl{wait:1}{F12}");  // slow, then fast
        // The extras: the admittance screens, the loci over R, L or C, the voltage dividers.
        s.push_back("{Extras}1");
        s.push_back("{Extras}m");  // the fitted curve's line switched on
        s.push_back("{Extras}s");  // the languages to choose from
        for (const char* c : {"1", "3"})
            s.push_back(std::string("{Extras}1") + c + r + "100{Enter}n{Enter}js");
        for (const char* c : {"2", "4"})
            s.push_back(std::string("{Extras}1") + c + r + "10{Enter}m{Enter}js");
        s.push_back("{Extras}1" + rlc + "1{Enter}u{Enter}js");
        s.push_back("{Extras}1" + rlcSeries + "1{Enter}u{Enter}js");
        const std::string over = "{Extras}26l1{Enter}k{Enter}1{Enter}u{Enter}";
        for (const std::string& keys :
             {std::string("{Extras}2"), std::string("{Extras}26"), std::string("{Extras}26l"), over,
              over + "0{Enter}", over + "10{Enter}k{Enter}",
              over + "10{Enter}k{Enter}5{Enter}m{Enter}1{Enter}m{Enter}",
              over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}",
              over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}s",
              over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}sy",
              over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}l{wait:1}{F12}"})
            s.push_back(keys);
        s.push_back("{Extras}3");
        for (const char* d : {"1", "2"}) {
            const std::string rc = std::string("{Extras}3") + d + r + "100{Enter}n{Enter}";
            s.push_back(rc);
            s.push_back(rc + "js");
            s.push_back(rc + "jsj");
        }
        for (const char* d : {"3", "4"}) {
            const std::string rl = std::string("{Extras}3") + d + r + "10{Enter}m{Enter}";
            s.push_back(rl);
            s.push_back(rl + "js");
            s.push_back(rl + "jsj");
        }
        // The exercises: without a circuit, then on R/C in parallel and on R/L/C in series.
        s.push_back("{Extras}u");
        s.push_back("{Extras}u1");
        const std::string onRc = "11{Enter}k{Enter}100{Enter}n{Enter}js{Extras}u",
                          onRlc = rlcSeries + "1{Enter}u{Enter}js{Extras}u";
        for (const std::string& keys :
             {onRc, onRc + "1", onRc + "14", onRc + "15", onRc + "3", onRc + "2",
              onRc + "21.5{Enter}k{Enter}", onRc + "4", onRc + "42{Enter}k{Enter}90{Enter}n{Enter}",
              onRc + "41{Enter}k{Enter}100{Enter}n{Enter}", onRlc + "3",
              onRlc + "31.6{Enter}k{Enter}0.3{Enter}5{Enter}k{Enter}", onRlc + "4",
              onRlc + "41{Enter}k{Enter}20{Enter}m{Enter}1{Enter}u{Enter}"})
            s.push_back(keys);
        // The lesson of the values on the screen, and none without a circuit.
        s.push_back("{Extras}4");
        s.push_back("1" + r + "100{Enter}n{Enter}js{Extras}4");
        s.push_back("{Extras}34" + r + "10{Enter}m{Enter}js{Enter}4");
        // The worksheet of the curve the extras menu came from, and none without a curve.
        s.push_back("{Extras}5");
        s.push_back("1" + r + "100{Enter}n{Enter}js{Extras}5");
        std::vector<ScreenScript> all;
        for (std::string& keys : s) all.push_back({std::move(keys)});

        // The measured points' note: fitted values, a point outside, the wrong quantity, too few.
        const auto points = [](SweptQuantity quantity, std::vector<MeasuredPoint> p) {
            MeasuredPoints m;
            m.quantity = quantity;
            m.points = std::move(p);
            m.file = "messung.csv";
            return m;
        };
        const std::string rcParallel = "11{Enter}k{Enter}100{Enter}n{Enter}js";
        all.push_back({rcParallel, points(SweptQuantity::Impedance, {{200, Z(960.3, -190.7)},
                                                                     {5000, Z(91.1, -288.9)},
                                                                     {20000, Z(20.0, -79.0)},
                                                                     {1e9, Z(1e7, -1e7)}})});
        all.push_back({rcParallel, points(SweptQuantity::Impedance, {{200, Z(960.3, -190.7)}})});
        all.push_back({rcParallel, points(SweptQuantity::OutputVoltage, {{100, Z(0.3, 1.05)}})});
        all.push_back(
            {wien + "10{Enter}jsjs", points(SweptQuantity::OutputVoltage, {{100, Z(0.3, 1.05)}})});
        return all;
    }();
    return scripts;
}

}  // namespace ok::test
