/*
 * Reports on stderr that no window can open and returns status 2.
 */
#include "host/window_host.h"

#include <cstdio>

namespace ok {

int WindowMain(int scale, bool mute) {
    (void)scale;
    (void)mute;
    std::fprintf(stderr, "ortskurven: no display; run with --headless --keys SCRIPT instead\n");
    return 2;
}

}  // namespace ok
