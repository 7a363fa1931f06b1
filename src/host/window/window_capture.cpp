/*
 * Saves captures either at once on the caller's thread or, when they are long or others are
 * pending, through a queue that one worker thread empties in order. Take returns the line to show
 * now; the worker's later answers gather until Finished hands them out one at a time. The queue
 * and the answers are shared under mutex_, which is let go while files are written.
 */
#include "host/window/window_capture.h"

#include <cstdio>
#include <utility>

#include "host/capture.h"
#include "host/exercise_capture.h"
#include "host/measured_capture.h"
#include "host/vector_figure.h"
#include "program/languages.h"

namespace ok {

WindowCaptures::WindowCaptures(std::string folder) : folder_(std::move(folder)) {}

// Cancels the save in progress and drops the jobs behind it. The flags are set under the lock so
// that the worker cannot miss the wake-up between testing them and falling asleep; the join keeps
// the members alive until it has left.
WindowCaptures::~WindowCaptures() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        cancelled_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::string WindowCaptures::Take(const Surface& screen, const SweptPoints& swept,
                                 const MeasuredPoints& measured, Language language,
                                 std::optional<VectorFigure> figure) {
    const std::string folder = folder_.empty() ? PicturesFolder() : folder_;
    const std::time_t now = std::time(nullptr);
    const long points = swept.OnScreen() ? swept.Points() : 0;
    std::unique_lock lock(mutex_);
    // An empty queue also means that no save is running, since a job leaves it only once finished.
    if (jobs_.empty() && points <= kAtOnceMaxPoints) {
        lock.unlock();
        CaptureResult r = SaveCapture(screen, swept, folder, now, nullptr, language);
        if (r.saved) SaveMeasuredTable(measured, swept, r, language);
        if (r.saved) SaveExerciseText(swept, r, language);
        SaveFigure(figure, r, language);
        TellCapture(r, language);
        return r.message;
    }
    // Behind a capture still being saved, even a small one waits its turn: the names follow the
    // order of the keys.
    jobs_.push_back({screen, swept, measured, std::move(figure), folder, now, language});
    // Started by the first queued job and kept for later ones; it blocks on the mutex until the
    // unlock below.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    lock.unlock();
    wake_.notify_all();
    return std::string(Translate(language, "Bild und Tabelle von ")) + std::to_string(points) +
           std::string(Translate(language, " Punkten werden gespeichert in ")) + folder + " ...";
}

std::optional<std::string> WindowCaptures::Finished() {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    std::string answer = std::move(finished_.front());
    finished_.pop_front();
    return answer;
}

bool WindowCaptures::Busy() {
    std::lock_guard lock(mutex_);
    return !jobs_.empty();
}

void WindowCaptures::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (ending_) return;
        // Take may append meanwhile without moving this job, and only this thread removes one.
        const Job& job = jobs_.front();  // stays in place while the lock is let go
        lock.unlock();
        CaptureResult r =
            SaveCapture(job.screen, job.swept, job.folder, job.now, &cancelled_, job.language);
        if (r.saved && !cancelled_) SaveMeasuredTable(job.measured, job.swept, r, job.language);
        if (r.saved && !cancelled_) SaveExerciseText(job.swept, r, job.language);
        if (!cancelled_) SaveFigure(job.figure, r, job.language);
        if (!cancelled_)
            TellCapture(r, job.language);
        else
            std::fprintf(
                stderr, "ortskurven: %s%s%s\n",
                Translate(job.language, "Aufnahme nicht gespeichert in ").data(),
                job.folder.c_str(),
                Translate(
                    job.language,
                    " (das Fenster wurde geschlossen, während ihre Tabelle geschrieben wurde)")
                    .data());
        lock.lock();
        // Both happen under one lock: once Busy turns false, the answer is already there for
        // Finished.
        jobs_.pop_front();
        finished_.push_back(r.message);
    }
}

}  // namespace ok
