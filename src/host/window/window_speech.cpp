#include "host/window/window_speech.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "host/os.h"

namespace ok {

namespace {

// The library and the few functions of it the window calls, declared as libspeechd.h declares
// them (its enums are ints): the build needs no header of it.
constexpr const char* kLibrary = "libspeechd.so.2";
using Connection = void;
using OpenFunction = Connection* (*)(const char* client, const char* connection, const char* user,
                                     int mode, const void* address, int autospawn, char** error);
using SayFunction = int (*)(Connection*, int priority, const char* text);
using CancelFunction = int (*)(Connection*);
using LanguageFunction = int (*)(Connection*, const char* language);
using CloseFunction = void (*)(Connection*);
constexpr int kSingleThreaded = 0;  // SPD_MODE_SINGLE: the library starts no thread of its own
// The service's priorities (SSIP): a message waits its turn and is never cut by another; a text
// is cut by the next text or message, and waits behind messages.
constexpr int kPriorityMessage = 2;
constexpr int kPriorityText = 3;

struct Library {
    OpenFunction open = nullptr;
    SayFunction say = nullptr;
    CancelFunction cancel = nullptr;
    LanguageFunction language = nullptr;
    CloseFunction close = nullptr;
};

// Loads the library once; false with the reason when it or one of its functions is missing.
bool LoadSpeechLibrary(Library& lib, std::string& why) {
    static Library loaded;
    static std::string failed;
    static const bool ok = [] {
        void* handle = os::LoadLibrary(kLibrary);
        if (!handle) {
            const std::string error = os::LibraryError();
            failed = error.empty() ? kLibrary : error;
            return false;
        }
        auto symbol = [handle](const char* name) { return os::LibrarySymbol(handle, name); };
        loaded.open = reinterpret_cast<OpenFunction>(symbol("spd_open2"));
        loaded.say = reinterpret_cast<SayFunction>(symbol("spd_say"));
        loaded.cancel = reinterpret_cast<CancelFunction>(symbol("spd_cancel"));
        loaded.language = reinterpret_cast<LanguageFunction>(symbol("spd_set_language"));
        loaded.close = reinterpret_cast<CloseFunction>(symbol("spd_close"));
        if (loaded.open && loaded.say && loaded.cancel && loaded.language && loaded.close)
            return true;
        failed = std::string(kLibrary) + " lacks a function of its interface";
        return false;
    }();
    if (!ok) {
        why = failed;
        return false;
    }
    lib = loaded;
    return true;
}

// What the window asked for, waiting for the speaking thread.
struct Request {
    enum class What { Say, Silence, Language } what = What::Say;
    std::string text;
    WindowSpeech::Kind kind = WindowSpeech::Kind::Kept;
};

// At most this many requests wait; then the oldest go (a service that takes nothing in).
constexpr std::size_t kMostWaiting = 64;
// How long the end of the program waits for the speaking thread to hand on what is left.
constexpr auto kClosingWait = std::chrono::milliseconds(1000);

}  // namespace

// Shared by the window and its speaking thread, which may outlive the window's end when the
// service does not answer.
struct WindowSpeech::Impl {
    Library lib;
    std::string language;
    Language told = Language::German;  // the language of what the speech says on stderr
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> waiting;
    bool closing = false;
    bool finished = false;
    bool speaks = true;

    // The speaking thread: connects, then hands each request to the service in turn.
    static void Run(const std::shared_ptr<Impl>& self) {
        Impl& s = *self;
        os::NoBrokenPipeSignalHere();  // a service that goes away ends the speech, not the program
        char* error = nullptr;
        Connection* connection =
            s.lib.open("ortskurven", "window", nullptr, kSingleThreaded, nullptr, 1, &error);
        if (!connection) {
            auto tr = [&s](std::string_view german) {
                return std::string(Translate(s.told, german));
            };
            std::fprintf(stderr, "ortskurven: %s (%s)%s\n", tr("keine Sprachausgabe").c_str(),
                         error ? error : tr("Speech Dispatcher nicht erreichbar").c_str(),
                         tr("; es geht ohne Sprachausgabe weiter").c_str());
        } else {
            s.lib.language(connection, s.language.c_str());
        }
        std::free(error);
        std::unique_lock<std::mutex> lock(s.mutex);
        if (!connection) s.speaks = false;
        while (connection) {
            s.changed.wait(lock, [&s] { return s.closing || !s.waiting.empty(); });
            if (s.waiting.empty()) break;  // closing, and nothing left to say
            Request request = std::move(s.waiting.front());
            s.waiting.pop_front();
            lock.unlock();
            int result = 0;
            if (request.what == Request::What::Silence)
                result = s.lib.cancel(connection);
            else if (request.what == Request::What::Language)
                result = s.lib.language(connection, request.text.c_str());
            else
                result = s.lib.say(connection,
                                   request.kind == Kind::Kept ? kPriorityMessage : kPriorityText,
                                   request.text.c_str());
            lock.lock();
            if (result < 0) {
                std::fprintf(
                    stderr, "ortskurven: %s\n",
                    std::string(
                        Translate(s.told, "Sprachausgabe beendet (Speech Dispatcher ist fort)"))
                        .c_str());
                s.speaks = false;
                s.waiting.clear();
                break;
            }
        }
        lock.unlock();
        if (connection) s.lib.close(connection);
        lock.lock();
        s.finished = true;
        s.changed.notify_all();
    }
};

std::unique_ptr<WindowSpeech> WindowSpeech::Start(Language language, std::string& why) {
    auto impl = std::make_shared<Impl>();
    if (!LoadSpeechLibrary(impl->lib, why)) return nullptr;
    impl->language = std::string(EditionOf(language).code);
    impl->told = language;
    std::unique_ptr<WindowSpeech> speech(new WindowSpeech());
    speech->impl_ = impl;
    try {
        speech->thread_ = std::thread([impl] { Impl::Run(impl); });
    } catch (const std::system_error& e) {
        why = e.what();
        return nullptr;
    }
    return speech;
}

void WindowSpeech::Say(const std::string& text, Kind kind) {
    if (text.empty()) return;
    Impl& s = *impl_;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.speaks) return;
    s.waiting.push_back({Request::What::Say, text, kind});
    if (s.waiting.size() > kMostWaiting) s.waiting.pop_front();
    s.changed.notify_all();
}

void WindowSpeech::SpeakIn(const std::string& code) {
    Impl& s = *impl_;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.speaks) return;
    s.waiting.push_back({Request::What::Language, code, Kind::Kept});
    s.changed.notify_all();
}

void WindowSpeech::Silence() {
    Impl& s = *impl_;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.speaks) return;
    s.waiting.clear();
    s.waiting.push_back({Request::What::Silence, {}, Kind::Kept});
    s.changed.notify_all();
}

WindowSpeech::~WindowSpeech() {
    if (!thread_.joinable()) return;
    Impl& s = *impl_;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.closing = true;
    s.changed.notify_all();
    // What is left is handed on, unless the service keeps the thread waiting: then it is let go,
    // and ends with the program.
    const bool done = s.changed.wait_for(lock, kClosingWait, [&s] { return s.finished; });
    lock.unlock();
    if (done)
        thread_.join();
    else
        thread_.detach();
}

bool ScreenReaderRuns() {
    return os::UserRunsProgram("orca");
}

}  // namespace ok
