// The headless program for node: the same main, but a build without a window.
#include <cstdio>

#include "host/host_entries.h"

namespace ok {

int WindowMain(int, bool, bool, const std::string&, Language, const MeasuredPoints&,
               const std::vector<std::string>&, const std::optional<Lesson>&) {
    std::fputs(
        "ortskurven: this build has no window; run it headless: "
        "ortskurven --headless --keys SCRIPT\n",
        stderr);
    return 2;
}

}  // namespace ok
