/*
 * Runs the program on a key script to its end within this process, then collects what it left
 * behind: trace, final state, screen, virtual time and counters. RunHeadless stacks host, machine
 * and program and fills a HeadlessResult from them. HeadlessMain calls it and afterwards writes
 * the screen as a PNG and the trace as text, each only if a path was given.
 */
#include "host/headless_run.h"

#include <png.h>

#include <cstdio>
#include <fstream>

#include "host/headless_host.h"
#include "platform/machine.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace ok {

namespace {
// Values are inserted as finished JSON, so text has to pass through JsonString first. Each field
// brings its own leading comma, which works because "op" already stands in the object.
std::string StateLine(const Program& p) {
    const ComponentValues& v = p.values;
    std::string s = "{\"op\":\"state\"";
    auto field = [&s](const char* name, const std::string& json) {
        s += ",\"";
        s += name;
        s += "\":" + json;
    };
    field("circuit", std::to_string(p.circuit));
    field("scheme", JsonString(SchemeName(p.scheme)));
    field("sweepDelay", JsonFloat(p.sweepDelay));
    field("scaleIndex", std::to_string(p.scaleIndex));
    field("ohmsPerPixel", JsonFloat(p.ohmsPerPixel));
    field("R", JsonFloat(v.R));
    field("L", JsonFloat(v.L));
    field("C", JsonFloat(v.C));
    field("U1", JsonFloat(v.U1));
    field("RText", JsonString(v.RText));
    field("LText", JsonString(v.LText));
    field("CText", JsonString(v.CText));
    field("U1Text", JsonString(v.U1Text));
    const WienValues& w = p.wien;
    field("R1", JsonFloat(w.R1));
    field("C1", JsonFloat(w.C1));
    field("R2", JsonFloat(w.R2));
    field("C2", JsonFloat(w.C2));
    field("R1Text", JsonString(w.R1Text));
    field("C1Text", JsonString(w.C1Text));
    field("R2Text", JsonString(w.R2Text));
    field("C2Text", JsonString(w.C2Text));
    field("fo", JsonFloat(w.fo));
    field("foText", JsonString(w.foText));
    field("U2o", JsonFloat(w.U2o));
    field("U2oText", JsonString(w.U2oText));
    return s + "}";
}
}  // namespace

HeadlessResult RunHeadless(std::string_view script, HeadlessBound bound) {
    HeadlessResult result;
    auto keys = ParseKeyScript(script, result.error);
    if (!keys) {
        result.status = 2;
        return result;
    }
    HeadlessHost host(std::move(*keys), bound);
    Machine machine(host);
    Program program(machine);
    // The host ends a run by throwing ProgramEnd from inside the program's calls. Machine and
    // program are declared outside the try block so that their state can still be read after the
    // throw.
    try {
        StartUp(program);
    } catch (const ProgramEnd& end) {
        result.status = end.status;
    }
    result.trace = host.TraceLines();
    // Taken after the run, so it shows the values as they stood at the end, also when a limit cut
    // the run short.
    result.stateLine = StateLine(program);
    result.trace.push_back(result.stateLine);
    result.screen = machine.surface();
    result.seconds = static_cast<double>(host.NowMicros()) / 1e6;
    result.keysPressed = host.KeysPressed();
    result.polls = host.Polls();
    return result;
}

bool WritePng(const Surface& screen, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in the calls below ends
    // in the same cleanup as a failed creation.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(kScreenWidth * 3);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // The colour is packed as 0xRRGGBB and each cast keeps the low eight bits: 0x102030
            // becomes 16, 32, 48.
            const uint32_t rgb = screen.Rgb(x, y);
            row[x * 3] = static_cast<png_byte>(rgb >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(rgb);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the buffered bytes, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

// Returns 2 for a bad script, 1 for an output that could not be written, otherwise the run's own
// status. A run stopped by the time limit still gets its files.
int HeadlessMain(std::string_view script, const std::string& screenshotPath,
                 const std::string& tracePath) {
    HeadlessResult r = RunHeadless(script);
    if (r.status == 2) {
        std::fprintf(stderr, "ortskurven: %s\n", r.error.c_str());
        return 2;
    }
    if (!screenshotPath.empty() && !WritePng(r.screen, screenshotPath)) {
        std::fprintf(stderr, "ortskurven: cannot write %s\n", screenshotPath.c_str());
        return 1;
    }
    if (!tracePath.empty()) {
        std::ofstream out(tracePath, std::ios::binary);
        for (const std::string& line : r.trace) out << line << '\n';
        // A stream stays failed once an open or write has failed, so one test after the loop is
        // enough to notice either.
        if (!out) {
            std::fprintf(stderr, "ortskurven: cannot write %s\n", tracePath.c_str());
            return 1;
        }
    }
    return r.status;
}

}  // namespace ok
