#!/usr/bin/env bash
# The Debian packages the build and the tests need, listed once, in groups. Installs the missing
# ones of the groups asked for when run as root; otherwise prints the apt-get command that would
# and stops.
#
#   tools/deps.sh run    what the window program needs to be built (make run)
#   tools/deps.sh web    what the browser build needs (make web, make serve)
#   tools/deps.sh        everything: both builds, every test and check (make test, CI)
set -euo pipefail

RUN=(
    build-essential cmake pkg-config # compiler and build
    libsdl2-dev libx11-dev           # window, sound, X errors (headers; loaded at run time)
    librsvg2-bin                     # the icon's PNG sizes, drawn from its SVG
    libfmt-dev                       # the number texts ({fmt}, header-only)
    libeigen3-dev                    # the fit of a circuit's values (Eigen, header-only)
    python3                          # the text tables made from the catalogs (tools/po.py)
    gettext appstream                # the menu entry's and the metainfo's translations (msgfmt,
                                     # with AppStream's rules for its XML)
    libcairo2-dev                    # the vector figures' PDF (cairo)
    libqrencode-dev                  # the QR code of a lesson's link (libqrencode)
)
WEB=(
    cmake make emscripten            # the browser build (with its node and LLVM)
    librsvg2-bin                     # the installable page's icons, drawn from the SVG icon
    python3                          # make serve, the catalogs' text tables
    libfmt-dev                       # the number texts ({fmt}, header-only, as natively)
    libeigen3-dev                    # the fit of a circuit's values (Eigen, as natively)
    gettext                          # the page's own texts found in its script (xgettext)
)
ALL=(
    "${RUN[@]}" "${WEB[@]}"
    clang-format clang-tidy          # the formatting and static checks of CI
    shellcheck eslint                # the shell scripts' and the page's JavaScript's checks
    clang libclang-rt-dev            # the key fuzzer: libFuzzer and the sanitizers of clang
    libgtest-dev libbenchmark-dev    # tests and benchmarks (GoogleTest's sources also for wasm)
    hyperfine                        # whole-process timings of make bench
    ngspice                          # the admittance loci against a circuit simulator's AC analysis
    gettext                          # msgfmt --check over the catalogs, msgmerge (make pot)
    libpng-dev zlib1g-dev            # the tests read screenshots back with them
    poppler-utils                    # the tests read the figures' PDF text (pdftotext)
    zbar-tools                       # and the lessons' QR codes (zbarimg)
    xvfb xauth xfonts-base xdotool python3 # the window tests: a private X server (with its
                                           # default fonts), typing, checks
    libspeechd2                      # the window's speech (loaded at run time; its test
                                     # talks to a stand-in speech service)
    chromium chromium-driver python3-selenium # the page tests in a headless browser
    npm                              # their accessibility checker (npm ci in tests/web/a11y):
                                     # Debian's nodejs, which emscripten brings, has no npm
    lintian appstream desktop-file-utils man-db file # the package checks (make deb)
    debootstrap                      # the package in a fresh system (make deb-chroot)
)

case "${1:-all}" in
    run) PACKAGES=("${RUN[@]}") ;;
    web) PACKAGES=("${WEB[@]}") ;;
    all) PACKAGES=("${ALL[@]}") ;;
    *) echo "usage: tools/deps.sh [run|web|all]" >&2; exit 2 ;;
esac

# What is installed, and what the installed packages provide: a nodejs that brings its own npm
# provides npm, and Debian's npm would conflict with it.
declare -A present=()
while IFS='|' read -r status name provides; do
    [[ $status == ii* ]] || continue
    present[${name%%:*}]=1
    IFS=',' read -ra provided <<<"$provides"
    for q in "${provided[@]}"; do
        q=${q%%(*}
        q=${q// /}
        [[ -n $q ]] && present[$q]=1
    done
done < <(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n')

missing=()
declare -A seen=()
for p in "${PACKAGES[@]}"; do
    [[ -n ${seen[$p]:-} ]] && continue
    seen[$p]=1
    [[ -n ${present[$p]:-} ]] || missing+=("$p")
done
[[ ${#missing[@]} == 0 ]] && exit 0

if [[ $(id -u) != 0 ]]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
