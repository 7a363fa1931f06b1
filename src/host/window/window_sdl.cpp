#include "host/window/window_sdl.h"

#include "host/os.h"

namespace ok::sdl {

namespace {

// The library SDL's development package links against: the same one, found the same way.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

struct Loaded {
    bool ok = false;
    std::string why;
};

Loaded LoadOnce() {
    void* library = os::LoadLibrary(kLibrary);
    if (!library) {
        const std::string error = os::LibraryError();
        return {false, error.empty() ? kLibrary : error};
    }
    // All or nothing: a library without one of them is not the one the program was built for.
#define OK_SDL_MISSING(name)                \
    if (!os::LibrarySymbol(library, #name)) \
        return {false, std::string(kLibrary) + " has no " #name};
    OK_SDL_FUNCTIONS(OK_SDL_MISSING)
#undef OK_SDL_MISSING
#define OK_SDL_RESOLVE(name) \
    name = reinterpret_cast<decltype(name)>(os::LibrarySymbol(library, #name));
    OK_SDL_FUNCTIONS(OK_SDL_RESOLVE)
#undef OK_SDL_RESOLVE
    return {true, {}};  // never unloaded: SDL's threads and handlers live until the end
}

}  // namespace

bool Load(std::string& why) {
    static const Loaded loaded = LoadOnce();
    if (!loaded.ok) why = loaded.why;
    return loaded.ok;
}

}  // namespace ok::sdl
