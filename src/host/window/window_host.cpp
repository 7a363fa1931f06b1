#include "host/window/window_host.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

#include "host/capture.h"
#include "host/host_entries.h"
#include "host/measured_file.h"
#include "host/os.h"
#include "host/screen_title.h"
#include "host/session.h"
#include "host/tone_synth.h"
#include "host/vector_figure.h"
#include "host/window/window_events.h"
#include "host/window/window_keys.h"
#include "host/window/window_sdl.h"
#include "host/window/window_x11_errors.h"
#include "platform/machine.h"
#include "platform/tick_clock.h"
#include "program/languages.h"
#include "program/program.h"

namespace ok {

namespace {

// The sound card sees the speaker as 16-bit mono at a fixed rate, so that what it plays (and what
// SDL's disk driver writes) is known sample for sample.
constexpr int kSampleRate = 44100;
constexpr int kAudioBufferSamples = 512;

constexpr int64_t kFrameMicros = 16667;  // at most about 60 frames a second
// Between waits the program looks at the window this often (a little over a frame time, so that
// each look may show a frame): a fast sweep draws millions of points without asking the clock
// or the display at each of them.
constexpr Uint32 kLookMillis = 17;
constexpr int64_t kPumpMicros = 2000;      // drawing loops look at the event queue this often
constexpr int kKeyWaitMillis = 10;         // a key check that finds none sleeps this long
constexpr int64_t kTitleMicros = 4000000;  // an answer (capture, drop) stays in the title this long
constexpr int64_t kReadMicros = 250000;    // the screen's texts are read this often at most
constexpr std::size_t kMostTexts = 400;    // then the texts no longer shown are let go
constexpr const char* kTitle = "Ortskurven";

// SDL falls back to drawing into memory when it finds no display; that counts as none, unless it
// was asked for by name (SDL_VIDEODRIVER=offscreen, as in measurements).
bool NoRealDisplay() {
    const char* driver = sdl::SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const bool virtualDriver =
        std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return virtualDriver && !(asked && std::strcmp(asked, driver) == 0);
}

}  // namespace

struct WindowHost::Impl {
    WindowHost* owner = nullptr;  // whose pointer choices a click or the hand looks up
    SDL_Window* window = nullptr;
    SDL_Surface* windowSurface = nullptr;  // owned by the window; new after a resize
    SDL_Surface* picture = nullptr;        // the screen scaled up, in 0xAARRGGBB
    int scale = 0;
    SDL_AudioDeviceID audio = 0;
    ToneSynth synth{kSampleRate};
    bool sounding = false;  // tones were queued since the speaker last fell silent

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::deque<KeyString> keys;
    bool closed = false;
    std::function<std::string()> capture;
    std::string title = kTitle;  // the window's own title, in the program's language
    std::function<std::string(const std::string&)> drop;
    std::function<std::optional<std::string>(PicturePoint)> pointerValues;
    std::function<std::optional<std::string>(CurveStep)> curveStep;
    std::optional<std::string> valuesShown;  // in the title now
    std::string hint;                        // the waiting screen's host key, after the title

    // The title with nothing else to say: its name, the screen and its prompt, and the hint of
    // the screen that waits.
    std::string PlainTitle() const {
        const std::string named = screenName.empty() ? title : title + " - " + screenName;
        return hint.empty() ? named : named + " - " + hint;
    }

    // The screen's texts, read for the title and for speech.
    ScreenText text;
    std::function<std::string(const std::vector<ScreenLine>&)> nameScreen;
    std::string screenName;  // in the title now
    Announcer announcer;
    std::string description;  // the sentence about the finished curve on the screen
    std::unique_ptr<WindowSpeech> speech;
    std::function<std::string()> schemeTold;
    std::string schemeSaid;
    int64_t readAt = -kReadMicros;
    bool waitingRead = false;
    const Surface* lastScreen = nullptr;  // the machine's screen, once shown

    void Say(const std::string& said, WindowSpeech::Kind kind) const {
        if (speech) speech->Say(said, kind);
    }

    // Reads the screen's texts: for the title while the program waits, for speech as they come.
    // While the program draws a few times a second at most; at a wait at once, then as often;
    // with `atOnce` now, as though the program waited (a key was taken at the screen).
    void Read(const Surface& screen, bool waiting, bool atOnce = false) {
        lastScreen = &screen;
        if (!nameScreen && !speech) return;
        if (!waiting && !speech) return;
        const int64_t now = Micros();
        if (!atOnce && now - readAt < kReadMicros && (!waiting || waitingRead)) return;
        readAt = now;
        waitingRead = waiting;
        if (text.Remembered() > kMostTexts) text.Prune(screen);
        const std::vector<ScreenLine> lines = text.Lines(screen);
        if (waiting && nameScreen) {
            if (std::string name = nameScreen(lines); name != screenName) {
                screenName = std::move(name);
                // An answer or a point's values keep the title until they go.
                if (titleUntil < 0 && !valuesShown) SetWindowTitle(PlainTitle());
            }
        }
        if (!speech) return;
        std::vector<ScreenLine> told = lines;
        if (!description.empty()) told.push_back({kScreenHeight, description});
        if (std::optional<std::string> said = announcer.Look(now, text.Screens(), told, waiting))
            Say(*said, announcer.ToldOnlyOpenings() ? WindowSpeech::Kind::Replaced
                                                    : WindowSpeech::Kind::Kept);
        if (schemeTold) {
            if (std::string scheme = schemeTold(); scheme != schemeSaid) {
                schemeSaid = std::move(scheme);
                Say(schemeSaid, WindowSpeech::Kind::Kept);
            }
        }
    }
    WindowCaptures* background = nullptr;
    int64_t titleUntil = -1;  // the title shows a capture's or a drop's answer until then

    // What the window shows now, to upload only what changed.
    std::array<uint8_t, kScreenPixels> shown{};
    int shownBackground = -1;
    bool exposed = true;  // the window needs drawing again even if the screen is the same
    int64_t lastFrame = -kFrameMicros;
    int64_t lastPump = -kPumpMicros;
    bool reportFirstFrame = std::getenv("OK_REPORT_FIRST_FRAME") != nullptr;
    WindowEvents events;  // for a watcher from outside, if there is one
    bool presentedOnce = false;
    SDL_TimerID lookTimer = 0;
    std::atomic<bool> frameDue{true};  // a look is owed a Present

    // The pointer: the picture point under it (none outside the picture), and the hand shown
    // over the screen's choices.
    std::optional<PicturePoint> pointerAt;
    SDL_Cursor* hand = nullptr;
    SDL_Cursor* arrow = nullptr;
    bool handShown = false;

    ~Impl() {
        if (hand) sdl::SDL_FreeCursor(hand);
        if (arrow) sdl::SDL_FreeCursor(arrow);
        if (lookTimer) sdl::SDL_RemoveTimer(lookTimer);
        if (audio) sdl::SDL_CloseAudioDevice(audio);
        if (picture) sdl::SDL_FreeSurface(picture);
        if (window) sdl::SDL_DestroyWindow(window);
        sdl::SDL_Quit();
    }

    int64_t Micros() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

    static void AudioCallback(void* user, Uint8* stream, int len) {
        Impl& h = *static_cast<Impl*>(user);
        h.synth.Render(reinterpret_cast<int16_t*>(stream),
                       static_cast<size_t>(len) / sizeof(int16_t));
        // Told while the device is locked, so that it never comes after a tone queued later.
        if (h.sounding && h.synth.Idle()) {
            h.sounding = false;
            h.events.Line("quiet");
        }
    }

    void OpenAudio(Language language) {
        bool ok = false;
        {
            os::QuietStderr quiet;
            ok = OpenAudioDevice();
        }
        if (ok)
            sdl::SDL_PauseAudioDevice(audio, 0);
        else
            std::fprintf(stderr, "ortskurven: %s (%s)%s\n",
                         std::string(Translate(language, "kein Ton")).c_str(), sdl::SDL_GetError(),
                         std::string(Translate(language, "; es geht ohne Ton weiter")).c_str());
    }

    bool OpenAudioDevice() {
        if (sdl::SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{}, have{};
        want.freq = kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = kAudioBufferSamples;
        want.callback = AudioCallback;
        want.userdata = this;
        // No changes allowed: SDL converts to whatever the device wants.
        audio = sdl::SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        return audio != 0;
    }

    // The picture point under window pixel (x, y), as the window is placed now.
    std::optional<PicturePoint> PointAt(int x, int y) const {
        SDL_Surface* out = sdl::SDL_GetWindowSurface(window);
        if (!out) return std::nullopt;
        return PicturePointAt(PlacePicture(out->w, out->h), x, y);
    }

    // The hand over a choice of the screen, the arrow elsewhere.
    void ShowPointer() {
        const bool over = pointerAt && owner->OverChoice(*pointerAt);
        if (over == handShown) return;
        SDL_Cursor* cursor = over ? hand : arrow;
        if (cursor) sdl::SDL_SetCursor(cursor);
        handShown = over;
    }

    // The values of the swept point under the pointer in the title, while it is over one and no
    // answer stands there.
    void ShowPointerValues() {
        if (!pointerValues || titleUntil >= 0) return;
        std::optional<std::string> line;
        if (pointerAt) line = pointerValues(*pointerAt);
        if (line == valuesShown) return;
        valuesShown = line;
        SetWindowTitle(line ? title + " - " + *line : PlainTitle());
    }

    void SetWindowTitle(const std::string& text) const {
        sdl::SDL_SetWindowTitle(window, text.c_str());
        if (events.On()) events.Line("title " + text);
    }

    // Takes one event in; true if it brought a key.
    bool Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEMOTION:
                pointerAt = PointAt(e.motion.x, e.motion.y);
                ShowPointer();
                ShowPointerValues();
                if (events.On())
                    events.Line(pointerAt ? "pointer " + std::to_string(pointerAt->x) + " " +
                                                std::to_string(pointerAt->y)
                                          : "pointer none");
                return false;
            case SDL_MOUSEBUTTONDOWN: {
                // A right click on the picture is the extras key.
                if (e.button.button == SDL_BUTTON_RIGHT && PointAt(e.button.x, e.button.y)) {
                    keys.push_back(ScanKey(scan::Extras));
                    return true;
                }
                // A touch comes as the left button too.
                if (e.button.button != SDL_BUTTON_LEFT) return false;
                pointerAt = PointAt(e.button.x, e.button.y);
                ShowPointer();
                if (!pointerAt) return false;
                std::optional<KeyString> key = owner->KeyAtPointer(*pointerAt);
                if (!key) return false;
                keys.push_back(std::move(*key));  // as if typed
                return true;
            }
            case SDL_QUIT:
                closed = true;
                return false;
            case SDL_SYSWMEVENT:
                if (DestroysWindow(e)) closed = true;  // by another client
                return false;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        closed = true;
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        pointerAt.reset();
                        ShowPointer();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        exposed = true;  // the window needs the whole picture again
                        break;
                    default:
                        break;
                }
                return false;
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT: {
                WindowKeys k = KeysOfEvent(e);
                if (k.toggleFullScreen) {
                    const bool full =
                        sdl::SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    sdl::SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    exposed = true;
                }
                if (k.capture && capture) Answer(capture());
                if (k.curveStep && curveStep && titleUntil < 0) {
                    // The point's values stand in the title as the pointer's do; the next
                    // point's cut them short when spoken.
                    valuesShown = curveStep(*k.curveStep);
                    SetWindowTitle(valuesShown ? title + " - " + *valuesShown : PlainTitle());
                    if (valuesShown) Say(*valuesShown, WindowSpeech::Kind::Replaced);
                }
                for (KeyString& key : k.keys) keys.push_back(std::move(key));
                return !k.keys.empty();
            }
            case SDL_DROPFILE: {
                const std::string path = e.drop.file ? e.drop.file : "";
                sdl::SDL_free(e.drop.file);
                if (drop && !path.empty()) Answer(drop(path));
                return false;
            }
            case SDL_DROPTEXT:  // dropped text is no file: only its copy is freed
                sdl::SDL_free(e.drop.file);
                return false;
            default:
                return false;
        }
    }

    // The title says `answer` for a few seconds.
    void Answer(const std::string& answer) {
        SetWindowTitle(title + " - " + answer);
        Say(answer, WindowSpeech::Kind::Kept);
        titleUntil = Micros() + kTitleMicros;
    }

    bool Pump() {
        bool key = false;
        SDL_Event e;
        while (sdl::SDL_PollEvent(&e)) key |= Handle(e);
        if (WindowGone()) closed = true;
        lastPump = Micros();
        if (background) {
            if (std::optional<std::string> answer = background->Finished()) Answer(*answer);
        }
        if (titleUntil >= 0 && lastPump >= titleUntil && !(background && background->Busy())) {
            SetWindowTitle(PlainTitle());
            titleUntil = -1;
        }
        return key;
    }

    // Sleeps until an event arrives or `millis` have passed; true if a key came.
    bool WaitForEvent(int millis) {
        SDL_Event e;
        bool key = false;
        if (sdl::SDL_WaitEventTimeout(&e, millis)) key = Handle(e);
        return Pump() || key;
    }

    void CheckClosed() const {
        if (closed) throw ProgramEnd{0};
    }

    // The box of screen pixels that differ from what the window shows (w 0 if none).
    SDL_Rect Changed(const Surface& screen) const {
        const SDL_Rect all{0, 0, kScreenWidth, kScreenHeight};
        if (screen.BackgroundValue() != shownBackground) return all;  // every colour-0 pixel
        const PixelBox box = DifferingBox(screen, shown);
        return SDL_Rect{box.x, box.y, box.w, box.h};
    }

    // Paints the box `r` of `screen` into the scaled picture, `scale` window pixels per pixel.
    void Paint(const Surface& screen, const SDL_Rect& r) const {
        uint32_t palette[16];
        for (int c = 0; c < 16; ++c)
            palette[c] = 0xFF000000u | PaletteRgb(c, screen.BackgroundValue());
        const uint8_t* src = screen.Pixels().data();
        const int s = scale;
        uint8_t* base = static_cast<uint8_t*>(picture->pixels);
        for (int y = r.y; y < r.y + r.h; ++y) {
            uint8_t* first = base + static_cast<std::ptrdiff_t>(y) * s * picture->pitch +
                             static_cast<std::ptrdiff_t>(r.x) * s * 4;
            uint32_t* out = reinterpret_cast<uint32_t*>(first);
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint32_t v = palette[src[y * kScreenWidth + x] & 15];
                for (int k = 0; k < s; ++k) *out++ = v;
            }
            for (int k = 1; k < s; ++k)
                std::memcpy(first + static_cast<std::ptrdiff_t>(k) * picture->pitch, first,
                            static_cast<size_t>(r.w) * s * 4);
        }
    }

    // Shows `screen` if it differs from what the window shows; only the part that changed goes
    // to the display. `now` false: only if the last frame is at least a frame time ago.
    void Show(const Surface& screen, bool now) {
        const int64_t t = Micros();
        if (!now && t - lastFrame < kFrameMicros) return;
        SDL_Surface* out = sdl::SDL_GetWindowSurface(window);
        if (!out) return;
        // The largest whole-number scale that fits, the picture centred in black bars.
        const PicturePlace place = PlacePicture(out->w, out->h);
        const int s = place.scale;
        bool whole = exposed || s != scale || out != windowSurface || !picture;
        if (s != scale || !picture) {
            if (picture) sdl::SDL_FreeSurface(picture);
            picture = sdl::SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth * s, kScreenHeight * s,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
            if (!picture) return;
            scale = s;
        }
        const SDL_Rect box = whole ? SDL_Rect{0, 0, kScreenWidth, kScreenHeight} : Changed(screen);
        if (box.w == 0) return;
        Paint(screen, box);
        shown = screen.Pixels();
        shownBackground = screen.BackgroundValue();
        windowSurface = out;
        const int ox = place.x, oy = place.y;
        SDL_Rect from{box.x * s, box.y * s, box.w * s, box.h * s};
        SDL_Rect to{ox + from.x, oy + from.y, from.w, from.h};
        if (whole) sdl::SDL_FillRect(out, nullptr, sdl::SDL_MapRGB(out->format, 0, 0, 0));
        sdl::SDL_BlitSurface(picture, &from, out, &to);
        if (whole)
            sdl::SDL_UpdateWindowSurface(window);
        else
            sdl::SDL_UpdateWindowSurfaceRects(window, &to, 1);
        exposed = false;
        lastFrame = t;
        if (whole && events.On())
            events.Line("shown " + std::to_string(out->w) + " " + std::to_string(out->h));
        if (reportFirstFrame && !presentedOnce) {
            const auto wall = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "ortskurven: first frame at %.6f s (%.1f ms after start-up)\n",
                         std::chrono::duration<double>(wall).count(),
                         static_cast<double>(t) / 1000.0);
        }
        presentedOnce = true;
    }
};

WindowHost::WindowHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowHost::~WindowHost() = default;

std::unique_ptr<WindowHost> WindowHost::Open(int scale, bool mute, Language language,
                                             OpenError& error, std::string& why) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    if (!sdl::Load(why)) {
        error = OpenError::NoSdl;
        return nullptr;
    }
    TolerateLateWakeups();
    bool video = false;
    {
        os::QuietStderr quiet;
        video = sdl::SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    if (!video || NoRealDisplay()) {
        error = OpenError::NoDisplay;
        why = video ? "none found" : sdl::SDL_GetError();
        sdl::SDL_Quit();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();  // from here on its destructor cleans up
    SDL_Rect usable{0, 0, 0, 0};
    if (sdl::SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const int fits = std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
        if (scale > fits)
            std::fprintf(stderr, "ortskurven: %s%d (%d x %d)%s%d x %d%s%d%s\n",
                         tr("ein Fenster mit Maßstab ").c_str(), scale, kScreenWidth * scale,
                         kScreenHeight * scale, tr(" ist zu groß für den Desktop (").c_str(),
                         usable.w, usable.h, tr("); Maßstab ").c_str(), fits,
                         tr(" stattdessen").c_str());
        if (scale <= 0 || scale > fits) scale = fits;
    } else if (scale <= 0) {
        scale = 1;
    }
    sdl::SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    impl->window =
        sdl::SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    // The picture goes to the window's own surface, a changed box at a time: a blinking mark
    // costs a few hundred pixels, not a frame through a graphics pipeline. (SDL would put a
    // 3D renderer behind the surface; shared-memory images serve this picture better.)
    if (impl->window) {
        sdl::SDL_SetWindowMinimumSize(impl->window, kScreenWidth, kScreenHeight);
        WatchWindow(impl->window);
    }
    if (!impl->window || !sdl::SDL_GetWindowSurface(impl->window)) {
        error = OpenError::NoWindow;
        why = sdl::SDL_GetError();
        return nullptr;
    }
    sdl::SDL_StartTextInput();
    impl->hand = sdl::SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    impl->arrow = sdl::SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!mute) impl->OpenAudio(language);
    error = OpenError::None;
    std::unique_ptr<WindowHost> host(new WindowHost(std::move(impl)));
    host->impl_->owner = host.get();
    // From SDL's timer thread: the next poll point looks at the window and offers a frame.
    auto look = [](Uint32 interval, void* param) -> Uint32 {
        auto* h = static_cast<WindowHost*>(param);
        h->impl_->frameDue = true;
        h->WantPoll(true);
        return interval;
    };
    if (sdl::SDL_InitSubSystem(SDL_INIT_TIMER) == 0)
        host->impl_->lookTimer = sdl::SDL_AddTimer(kLookMillis, look, host.get());
    if (!host->impl_->lookTimer) host->impl_->frameDue = false;  // no timer: every poll looks
    return host;
}

uint64_t WindowHost::Ticks() {
    return TicksAt(impl_->Micros());
}

void WindowHost::WaitTick(uint64_t tick, const Surface& screen) {
    Impl& h = *impl_;
    WantPoll(true);  // for the keys the wait brings
    h.Show(screen, true);
    h.Read(screen, false);
    const int64_t until = TickStartMicros(tick + 1);
    for (;;) {
        h.CheckClosed();
        const int64_t left = until - h.Micros();
        if (left <= 0) return;
        // Rounded up: waking a moment after the tick is right, before it would only loop.
        if (h.WaitForEvent(static_cast<int>((left + 999) / 1000))) {
            h.CheckClosed();
            return;  // the caller takes the key in and waits again
        }
    }
}

void WindowHost::Type(const std::vector<KeyString>& keys) {
    impl_->keys.insert(impl_->keys.end(), keys.begin(), keys.end());
}

std::optional<KeyString> WindowHost::PollKey() {
    Impl& h = *impl_;
    if (h.Micros() - h.lastPump >= kPumpMicros) h.Pump();
    h.CheckClosed();
    if (h.keys.empty()) {
        // Nothing more until the next look or wait, unless a frame is still owed.
        if (h.lookTimer && !h.frameDue) WantPoll(false);
        return std::nullopt;
    }
    KeyString k = std::move(h.keys.front());
    h.keys.pop_front();
    return k;
}

void WindowHost::FoundNoKey(const Surface& screen) {
    Impl& h = *impl_;
    WantPoll(true);  // for the keys the wait brings
    h.Show(screen, true);
    h.Read(screen, true);
    h.CheckClosed();
    h.events.FoundNoKey();
    if (h.keys.empty()) h.WaitForEvent(kKeyWaitMillis);
    h.CheckClosed();
}

void WindowHost::KeyTaken(const KeyString& key) {
    Impl& h = *impl_;
    // The screen the key was typed at is read as it stood, waiting: with keys typed ahead the
    // program may never look for a key on it, and what it said would not be told.
    if (h.speech && h.lastScreen) h.Read(*h.lastScreen, true, true);
    h.readAt = -kReadMicros;  // the next wait is at a screen the key changed: read it at once
    if (h.events.On()) h.events.KeyTaken(KeyNotation(key));
}

void WindowHost::Present(const Surface& screen) {
    impl_->CheckClosed();
    impl_->frameDue = false;
    impl_->Show(screen, false);
    impl_->Read(screen, false);
}

void WindowHost::Trace(const TraceEvent& e) {
    Impl& h = *impl_;
    if (!h.nameScreen && !h.speech) return;
    if (e.kind == TraceEvent::Kind::Clear) h.description.clear();
    h.text.Take(e);
    // A screen that draws and draws without a look at it keeps its list short all the same.
    if (h.text.Remembered() > 4 * kMostTexts && h.lastScreen) h.text.Prune(*h.lastScreen);
}

void WindowHost::Describe(std::string_view sentence) {
    impl_->description = sentence;
    impl_->readAt = -kReadMicros;  // the next look reads the screen again
}

void WindowHost::NameScreensBy(ReadingWords words,
                               std::function<std::string(const std::vector<ScreenLine>&)> name) {
    impl_->text.SetWords(std::move(words));
    impl_->nameScreen = std::move(name);
}

void WindowHost::SpeakWith(std::unique_ptr<WindowSpeech> speech,
                           std::function<std::string()> scheme) {
    Impl& h = *impl_;
    h.speech = std::move(speech);
    h.schemeTold = std::move(scheme);
    if (h.schemeTold) h.schemeSaid = h.schemeTold();
}

void WindowHost::SpeakIn(const std::string& code) {
    if (impl_->speech) impl_->speech->SpeakIn(code);
}

void WindowHost::PlayTone(int hz, int ticks) {
    Impl& h = *impl_;
    if (!h.audio) return;
    sdl::SDL_LockAudioDevice(h.audio);
    h.synth.Push({hz, ticks});
    h.sounding = true;
    sdl::SDL_UnlockAudioDevice(h.audio);
}

void WindowHost::Finish(const Surface& screen) {
    impl_->Show(screen, true);
    impl_->events.Ended();
}

void WindowHost::PointerChoicesChanged() {
    impl_->ShowPointer();  // the pointer may stand on a choice that came or went
}

bool WindowHost::ShowsHand() const {
    return impl_->handShown;
}

void WindowHost::OnCapture(std::function<std::string()> capture, WindowCaptures* background) {
    impl_->capture = std::move(capture);
    impl_->background = background;
}

void WindowHost::Hint(std::string_view hint) {
    Impl& h = *impl_;
    if (hint == h.hint) return;
    h.hint = hint;
    // An answer or a point's values keep the title until they go.
    if (h.window && h.titleUntil < 0 && !h.valuesShown) h.SetWindowTitle(h.PlainTitle());
}

void WindowHost::SetTitle(const std::string& title) {
    impl_->title = title;
    if (impl_->window) impl_->SetWindowTitle(impl_->PlainTitle());
}

void WindowHost::OnPointerValues(
    std::function<std::optional<std::string>(PicturePoint at)> values) {
    impl_->pointerValues = std::move(values);
}

void WindowHost::OnCurveStep(std::function<std::optional<std::string>(CurveStep step)> step) {
    impl_->curveStep = std::move(step);
}

void WindowHost::OnDrop(std::function<std::string(const std::string& path)> drop) {
    impl_->drop = std::move(drop);
}

std::string WindowHost::Title() const {
    const char* title = sdl::SDL_GetWindowTitle(impl_->window);
    return title ? title : "";
}

void WindowHost::Tell(std::string_view line) const {
    impl_->events.Line(line);
}

bool WindowHost::Closed() const {
    return impl_->closed;
}

void WindowHost::Silence() {
    if (impl_->speech) impl_->speech->Silence();
}

void WindowHost::DrainTones(int maxMillis) {
    Impl& h = *impl_;
    if (!h.audio) return;
    const int64_t until = h.Micros() + int64_t{maxMillis} * 1000;
    for (;;) {
        sdl::SDL_LockAudioDevice(h.audio);
        const bool idle = h.synth.Idle();
        sdl::SDL_UnlockAudioDevice(h.audio);
        if (idle || h.Micros() >= until) break;
        sdl::SDL_Delay(5);
    }
    // The last buffer the synthesiser filled still has to reach the speaker.
    sdl::SDL_Delay(2 * kAudioBufferSamples * 1000 / kSampleRate + 10);
}

int WindowMain(int scale, bool mute, bool speak, const std::string& captureFolder,
               Language language, const MeasuredPoints& measured,
               const std::vector<std::string>& typed, const std::optional<Lesson>& lesson) {
    WindowHost::OpenError error = WindowHost::OpenError::None;
    std::string why;
    std::unique_ptr<WindowHost> host = WindowHost::Open(scale, mute, language, error, why);
    if (!host) {
        // In the window's language, as the window would have spoken.
        auto say = [language](std::string_view german) {
            return std::string(Translate(language, german));
        };
        if (error == WindowHost::OpenError::NoDisplay)
            std::fprintf(
                stderr, "ortskurven: %s (%s)%s\n", say("kein Bildschirm").c_str(), why.c_str(),
                say("; ohne einen läuft es headless: ortskurven --headless --keys SKRIPT").c_str());
        else if (error == WindowHost::OpenError::NoSdl)
            std::fprintf(stderr, "ortskurven: %s (%s)\n",
                         say("SDL für das Fenster nicht ladbar").c_str(), why.c_str());
        else
            std::fprintf(stderr, "ortskurven: %s (%s)\n", say("kein Fenster zu öffnen").c_str(),
                         why.c_str());
        return 2;
    }
    int status = 0;
    {
        HostSession session(*host, {language, measured, {}});
        if (lesson) StartLesson(session.program(), *lesson);
        session.KeepLessonsIn(captureFolder);
        session.KeepWorksheetsIn(captureFolder);
        host->SetTitle(session.WindowTitle());
        const Program& program = session.program();
        host->NameScreensBy(session.ScreenReading(),
                            [&program](const std::vector<ScreenLine>& lines) {
                                return ScreenTitle(program, lines);
                            });
        if (speak || ScreenReaderRuns()) {
            std::string noSpeech;
            if (std::unique_ptr<WindowSpeech> speech = WindowSpeech::Start(language, noSpeech))
                host->SpeakWith(std::move(speech), [&session] { return session.SchemeTold(); });
            else
                std::fprintf(stderr, "ortskurven: %s (%s)%s\n",
                             std::string(Translate(language, "keine Sprachausgabe")).c_str(),
                             noSpeech.c_str(),
                             std::string(Translate(language, "; es geht ohne Sprachausgabe weiter"))
                                 .c_str());
        }
        session.OnLanguageChosen([&host, &session] {
            host->SetTitle(session.WindowTitle());
            host->SpeakIn(std::string(EditionOf(session.program().language).code));
        });
        // A watcher hears of each band a sweep starts.
        session.OnSweepBand([&host] { host->Tell("band"); });
        WindowCaptures captures(captureFolder);
        host->OnCapture(
            [&session, &captures] {
                const CaptureShot shot = session.Shot();
                return captures.Take(shot.screen, shot.swept, shot.measured, shot.program.language,
                                     BuildFigure(shot.program, shot.swept));
            },
            &captures);
        host->OnPointerValues([&session](PicturePoint at) { return session.PointerValues(at); });
        host->OnCurveStep([&session](CurveStep step) -> std::optional<std::string> {
            if (const std::optional<CurveStop> stop = session.StepKeyboardPoint(step))
                return stop->text;
            return std::nullopt;
        });
        // A lesson's keys, pressed before any the user presses.
        host->Type(typed);
        host->OnDrop([&session](const std::string& path) {
            std::string answer = session.TakeMeasured(LoadMeasuredFile(path, session.language()));
            std::fprintf(stderr, "ortskurven: %s\n", answer.c_str());
            return answer;
        });
        status = session.Run();
        // The farewell tones are part of the goodbye, and the captures still being saved are
        // saved, the window going on meanwhile, unless it was closed: then the program ends at
        // once, and what was not saved yet is not.
        const Surface& screen = session.machine().surface();
        if (host->Closed()) host->Silence();
        if (!host->Closed()) {
            host->Finish(screen);
            host->DrainTones(1000);
            try {
                while (captures.Busy()) host->FoundNoKey(screen);
            } catch (const ProgramEnd&) {
            }
        }
    }
    return status;
}

}  // namespace ok

#if defined(__SANITIZE_ADDRESS__)
// Checked builds: the system's display, sound and message-bus libraries keep some memory until
// the process ends, by design. Those are not the program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\nleak:libasound.so\n"
           "leak:libpulse\n";
}
#endif
