// The capture key in the window. A capture with a small table is saved at once; one with a large
// table (millions of points take seconds to write) is saved on a thread of its own while the
// window and the program go on, captures one after another in the order taken. What a capture
// holds is taken at its key: the picture and the points swept so far.
#pragma once

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/capture.h"
#include "host/vector_figure.h"
#include "platform/surface.h"
#include "program/measured_points.h"

namespace ok {

class WindowCaptures {
  public:
    // Tables of more points than this are written beside the program (50,000 points are about
    // 4 MB, a few frames' time).
    static constexpr long kAtOnceMaxPoints = 50000;

    // Captures go to `folder` (empty: the user's pictures folder).
    explicit WindowCaptures(std::string folder);
    // Cancels what is not saved yet (nothing of it is left behind) and returns at once: a table
    // stops within one piece of it.
    ~WindowCaptures();
    WindowCaptures(const WindowCaptures&) = delete;
    WindowCaptures& operator=(const WindowCaptures&) = delete;

    // The key pressed on `screen` with `swept` on it (and `measured` loaded, whose table goes
    // beside the capture's, and the curve's `figure`, saved as -figure.svg): the answer for the
    // title, what was saved (or why nothing was), or for a large table that it is being saved.
    std::string Take(const Surface& screen, const SweptPoints& swept,
                     const MeasuredPoints& measured = MeasuredPoints{},
                     Language language = Language::German,
                     std::optional<VectorFigure> figure = std::nullopt);
    // The answer of a capture saved beside the program since the last call, if one was.
    std::optional<std::string> Finished();
    // True while captures taken are not saved yet.
    bool Busy();

  private:
    struct Job {
        Surface screen;
        SweptPoints swept;
        MeasuredPoints measured;
        std::optional<VectorFigure> figure;  // drawn at the key, from the program's values then
        std::string folder;
        std::time_t now;
        Language language;  // of the answers
    };
    void Work();

    std::string folder_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a job came, or the end
    std::deque<Job> jobs_;          // waiting or being saved (the first)
    std::deque<std::string> finished_;
    bool ending_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // started with the first capture saved beside the program
};

}  // namespace ok
