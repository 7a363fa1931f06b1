#include "host/capture.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <numbers>
#include <optional>
#include <sstream>
#include <thread>

#include "host/atomic_file.h"
#include "host/os.h"
#include "host/png_encode.h"
#include "platform/complex_arithmetic.h"
#include "platform/float_text.h"
#include "program/languages.h"
#include "program/quantities.h"

namespace ok {

namespace {

// A user-dirs.dirs file is a few lines; anything larger is no such file.
constexpr size_t kUserDirsMaxBytes = size_t{64} * 1024;

// The text of the user-dirs.dirs file `path`, or nothing when it is missing, no regular file (a
// pipe would wait for a writer for ever, /dev/zero never ends) or larger than such a file is.
std::optional<std::string> ReadUserDirs(const std::string& path) {
    os::FileRead read = os::ReadPlainFile(path, kUserDirsMaxBytes);
    if (read.fault != os::FileRead::Fault::Nothing) return std::nullopt;
    return std::move(read.bytes);
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a line XDG_PICTURES_DIR="..." whose
// value is an absolute path or starts with $HOME (the only two forms the file knows).
std::optional<std::string> PicturesDirIn(const std::string& file, const std::string& home) {
    const std::optional<std::string> text = ReadUserDirs(file);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    std::optional<std::string> found;
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0)
            continue;
        std::string value = line.substr(start + 17);
        if (value.size() < 2 || value.front() != '"') continue;
        const size_t close = value.find('"', 1);
        if (close == std::string::npos) continue;
        value = value.substr(1, close - 1);
        std::string path;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) {
                path += value[++i];
            } else if (i == 0 && value.compare(0, 5, "$HOME") == 0) {
                path += home;
                i += 4;
            } else {
                path += value[i];
            }
        }
        if (!path.empty() && path.front() == '/') found = path;  // the last line counts
    }
    return found;
}

// One row of the table: each number the shortest text that reads back as its double
// (AppendShortestText: plain decimals from 0.0001 up to below 1e16, an exponent outside).
// A value that vanishes does so only at 0 Hz, where a coil shorts the circuit or a capacitor in
// series blocks the Wien network's output: from there it rises as jω, so its phase is +90°. An
// infinite part (a capacitor in series at 0 Hz) makes the magnitude infinite and the phase ±90°.
void AppendRow(std::string& text, SweptQuantity quantity, double hz, std::complex<double> v) {
    const double degrees = v == 0.0 ? 90 : Argument(v) * 180 / std::numbers::pi;
    AppendShortestText(text, hz);
    if (QuantityOf(quantity).phasor) {
        text += ',';
        AppendShortestText(text, v.real());
        text += ',';
        AppendShortestText(text, v.imag());
    }
    text += ',';
    AppendShortestText(text, Magnitude(v));
    text += ',';
    AppendShortestText(text, degrees);
    text += '\n';
}

// The table is formatted in chunks of this many rows (some 700 KB of text), each on whichever
// thread is free, and handed on in order: the rows do not depend on one another, the text of a
// few million of them takes seconds on one core.
constexpr long kChunkPoints = 8192;
constexpr std::size_t kRowBytes = 96;      // about the longest row's text, to reserve for
constexpr unsigned kMaxTableThreads = 32;  // more would only wait for the disk
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // the page has one thread
#else
constexpr bool kThreads = true;
#endif
constexpr std::size_t kChunksPerThread = 2;  // chunks formatted ahead of the writing, a thread

// `points` rows of one band from the frequency `f` on.
struct TableChunk {
    const SweptBand* band = nullptr;
    float f = 0;
    long points = 0;
};

// The table's chunks in order. Each starts at the frequency the sweep reached there, by the same
// float additions as ForEachFrequency.
std::vector<TableChunk> Chunks(const SweptPoints& swept) {
    std::vector<TableChunk> chunks;
    for (const SweptBand& band : swept.bands) {
        float f = band.start;
        for (long done = 0; done < band.points;) {
            const long points = std::min(kChunkPoints, band.points - done);
            chunks.push_back({&band, f, points});
            for (long i = 0; i < points; ++i) f = f + band.step;
            done += points;
        }
    }
    return chunks;
}

void FormatChunk(const SweptPoints& swept, const TableChunk& chunk, std::string& text) {
    float f = chunk.f;
    for (long i = 0; i < chunk.points; ++i, f = f + chunk.band->step) {
        // The frequency as the readout would name it, and the value exactly there.
        const double hz = AsDecimal(f);
        AppendRow(text, swept.quantity, hz, swept.valueAt(hz));
    }
}

// Threads that format the chunks of one table, at most a few chunks ahead of the one written,
// so that the text in memory stays a few megabytes however long the table is.
class TablePool {
  public:
    TablePool(const SweptPoints& swept, const std::vector<TableChunk>& chunks, int threads)
        : swept_(swept),
          chunks_(chunks),
          slots_(kChunksPerThread * static_cast<std::size_t>(threads)),
          ready_(chunks.size(), false) {
        for (std::string& slot : slots_) slot.reserve(kChunkPoints * kRowBytes);
        workers_.reserve(static_cast<std::size_t>(threads));
        for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
    }
    // Also when `out` threw: the threads stop after the chunk they are at.
    ~TablePool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }
    TablePool(const TablePool&) = delete;
    TablePool& operator=(const TablePool&) = delete;

    void WriteInOrder(const std::function<void(std::string_view)>& out) {
        for (std::size_t i = 0; i < chunks_.size(); ++i) {
            std::string& slot = slots_[i % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                done_.wait(lock, [&] { return ready_[i] || failure_; });
                if (failure_) std::rethrow_exception(failure_);
            }
            out(slot);  // the slot is not touched until it is given back
            {
                const std::lock_guard lock(mutex_);
                slot.clear();
                written_ = i + 1;
            }
            wake_.notify_all();
        }
    }

  private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] {
                return stopping_ || next_ >= chunks_.size() || next_ < written_ + slots_.size();
            });
            if (stopping_ || next_ >= chunks_.size()) return;
            const std::size_t i = next_++;
            lock.unlock();
            std::exception_ptr failed;
            try {
                FormatChunk(swept_, chunks_[i], slots_[i % slots_.size()]);
            } catch (...) {
                failed = std::current_exception();
            }
            lock.lock();
            ready_[i] = true;
            if (failed && !failure_) failure_ = failed;
            done_.notify_all();
        }
    }

    const SweptPoints& swept_;
    const std::vector<TableChunk>& chunks_;
    std::vector<std::string> slots_;  // chunk i is formatted into slot i % slots_.size()
    std::mutex mutex_;
    std::condition_variable wake_;  // a slot was given back, or the end
    std::condition_variable done_;  // a chunk is formatted
    std::vector<bool> ready_;       // by chunk
    std::size_t next_ = 0;          // the next chunk to format
    std::size_t written_ = 0;       // the chunks handed on
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

// Thrown out of the table's writing when the capture is cancelled.
struct TableCancelled {};

// ", 513 MB": the size of a table of a megabyte or more, for its message; nothing for less.
std::string SizeText(long long bytes) {
    if (bytes < 1000000) return "";
    char text[32];
    std::snprintf(text, sizeof text, bytes < 10000000 ? ", %.1f MB" : ", %.0f MB",
                  static_cast<double>(bytes) / 1e6);
    return text;
}

}  // namespace

std::string CaptureName(std::time_t now) {
    const std::tm local = os::LocalTime(now);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string("ortskurven-") + text;
}

std::string PicturesFolder() {
    std::string home = os::HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs =
        (config && *config == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::optional<std::string> pictures = PicturesDirIn(dirs, home);
    if (!pictures) {
        if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') pictures = env;
    }
    // xdg-user-dirs itself names the home folder when the pictures folder is none or is gone.
    if (pictures && *pictures != home && os::IsFolder(*pictures)) return *pictures;
    return home;
}

int TableThreads() {
    if (!kThreads) return 1;
    const unsigned cores = std::thread::hardware_concurrency();  // 0: not known
    return static_cast<int>(std::clamp(cores, 1u, kMaxTableThreads));
}

void WriteSweptTable(const SweptPoints& swept, const std::function<void(std::string_view)>& out,
                     int threads) {
    std::string head = SweptTableHeader(swept.quantity, swept.variable) + "\n";
    std::vector<TableChunk> chunks;
    if (swept.valueAt) chunks = Chunks(swept);
    if (!kThreads || threads <= 1 || chunks.size() <= 1) {
        // One thread: the chunks one after another, the head in front of the first.
        std::string text = std::move(head);
        text.reserve(kChunkPoints * kRowBytes);
        for (const TableChunk& chunk : chunks) {
            FormatChunk(swept, chunk, text);
            out(text);
            text.clear();
        }
        if (chunks.empty()) out(text);
        return;
    }
    out(head);
    TablePool pool(swept, chunks, std::min(threads, static_cast<int>(chunks.size())));
    pool.WriteInOrder(out);
}

std::string SweptTable(const SweptPoints& swept) {
    std::string all;
    WriteSweptTable(swept, [&all](std::string_view piece) { all += piece; });
    return all;
}

CaptureResult SaveCapture(const Surface& screen, const SweptPoints& swept,
                          const std::string& folder, std::time_t now,
                          const std::atomic<bool>* cancelled, Language language) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    CaptureResult result;
    if (swept.OnScreen()) result.points = swept.Points();
    const std::string dir = folder.empty() ? "." : folder;
    auto failed = [&](const std::string& why) {
        result.message = tr("nicht gespeichert in ") + dir + " (" + why + ")";
        return result;
    };
    if (!os::IsFolder(dir)) return failed(tr("kein solcher Ordner"));
    const std::string png = EncodePng(screen);
    if (png.empty()) return failed(tr("PNG-Kodierung fehlgeschlagen"));
    const std::string stem = dir + (dir.back() == '/' ? "" : "/") + CaptureName(now);

    AtomicFile picture(stem + ".png", AtomicFile::Mode::New);
    picture.Write(png);
    std::optional<AtomicFile> table;
    long long tableBytes = 0;
    if (swept.OnScreen()) {
        table.emplace(stem + ".csv", AtomicFile::Mode::New);
        try {
            WriteSweptTable(swept, [&](std::string_view piece) {
                if (cancelled && cancelled->load()) throw TableCancelled{};
                table->Write(piece);
                tableBytes += static_cast<long long>(piece.size());
            });
        } catch (const TableCancelled&) {
            return failed(tr("abgebrochen"));  // the temporary files go with their AtomicFiles
        }
    }
    // Written out in full before either takes a name.
    bool ok = picture.Finish();
    ok = (!table || table->Finish()) && ok;
    if (!ok) return failed(picture.Failed() ? picture.Error() : table->Error());

    for (int n = 1; n <= 1000; ++n) {
        const std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
        // Either name taken makes the pair's name taken: a picture never seems to belong to
        // another capture's table.
        if (os::Exists(name + ".png") || os::Exists(name + ".csv")) continue;
        if (!picture.CommitNew(name + ".png")) {
            if (picture.NameTaken()) continue;
            return failed(picture.Error());
        }
        if (table && !table->CommitNew(name + ".csv")) {
            // Taken in the moment between: the pair moves on to the next name together.
            const bool taken = table->NameTaken();
            if (!picture.Withdraw()) return failed(picture.Error());
            if (taken) continue;
            return failed(table->Error());
        }
        result.saved = true;
        result.png = name + ".png";
        result.message = tr("gespeichert: ") + result.png;
        if (table) {
            result.csv = name + ".csv";
            result.message += tr(" und ") + result.csv.substr(result.csv.rfind('/') + 1) + " (" +
                              std::to_string(result.points) +
                              (result.points == 1 ? tr(" Punkt") : tr(" Punkte")) +
                              SizeText(tableBytes) + ")";
        }
        return result;
    }
    return failed(tr("jeder Name dieser Sekunde ist vergeben"));
}

void TellCapture(const CaptureResult& r, Language language) {
    if (r.saved)
        std::fprintf(stderr, "ortskurven: %s\n", r.message.c_str());
    else
        std::fprintf(stderr, "ortskurven: %s%s%s\n", Translate(language, "Aufnahme ").data(),
                     r.message.c_str(), Translate(language, "; es geht weiter").data());
}

std::string DoubleText(double v) {
    std::string text;
    AppendShortestText(text, v);
    return text;
}

}  // namespace ok
