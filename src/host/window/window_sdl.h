// SDL, loaded when a window opens: the headless run, --help and --version load no SDL or X
// library. The window host calls SDL only through these pointers (sdl::SDL_Init(...)), which
// sdl::Load fills from libSDL2 at run time; the headers are SDL's own.
#pragma once

#include <SDL.h>

#include <string>

// SDL_syswm.h brings the X headers with it, whose macros (None, Bool, Status) the host's own
// names would meet; its one function the host calls is declared here as that header does.
struct SDL_SysWMinfo;
extern "C" DECLSPEC SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info);

// Every SDL function the window host calls (SDL_BlitSurface is SDL's macro for SDL_UpperBlit).
#define OK_SDL_FUNCTIONS(X)           \
    X(SDL_AddTimer)                   \
    X(SDL_CloseAudioDevice)           \
    X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_CreateSystemCursor)         \
    X(SDL_CreateWindow)               \
    X(SDL_Delay)                      \
    X(SDL_EventState)                 \
    X(SDL_DestroyWindow)              \
    X(SDL_FillRect)                   \
    X(SDL_free)                       \
    X(SDL_FreeCursor)                 \
    X(SDL_FreeSurface)                \
    X(SDL_GetCurrentVideoDriver)      \
    X(SDL_GetDisplayUsableBounds)     \
    X(SDL_GetError)                   \
    X(SDL_GetWindowFlags)             \
    X(SDL_GetWindowSurface)           \
    X(SDL_GetWindowTitle)             \
    X(SDL_GetWindowWMInfo)            \
    X(SDL_Init)                       \
    X(SDL_InitSubSystem)              \
    X(SDL_LockAudioDevice)            \
    X(SDL_MapRGB)                     \
    X(SDL_OpenAudioDevice)            \
    X(SDL_PauseAudioDevice)           \
    X(SDL_PollEvent)                  \
    X(SDL_Quit)                       \
    X(SDL_RemoveTimer)                \
    X(SDL_SetCursor)                  \
    X(SDL_SetHint)                    \
    X(SDL_SetWindowFullscreen)        \
    X(SDL_SetWindowMinimumSize)       \
    X(SDL_SetWindowTitle)             \
    X(SDL_StartTextInput)             \
    X(SDL_UnlockAudioDevice)          \
    X(SDL_UpdateWindowSurface)        \
    X(SDL_UpdateWindowSurfaceRects)   \
    X(SDL_UpperBlit)                  \
    X(SDL_WaitEventTimeout)

namespace ok::sdl {

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, not an expression.
#define OK_SDL_POINTER(name) inline decltype(&::name) name = nullptr;
OK_SDL_FUNCTIONS(OK_SDL_POINTER)
#undef OK_SDL_POINTER

// Loads libSDL2 (once) and fills the pointers. False, with what went wrong in `why`, when the
// library or one of its functions is missing; then no pointer is set.
bool Load(std::string& why);

}  // namespace ok::sdl
