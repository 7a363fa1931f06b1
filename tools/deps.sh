#!/usr/bin/env bash
# The Debian packages the build and the tests need, listed once. Installs the missing ones when
# run as root; otherwise prints the apt-get command that would and stops.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config # compiler and build
    clang-format                     # the formatting check of CI
    clang libclang-rt-dev            # the key fuzzer: libFuzzer and the sanitizers of clang
    libsdl2-dev                      # window, sound
    libgtest-dev libbenchmark-dev    # tests and benchmarks
    libpng-dev zlib1g-dev            # the tests read screenshots back with them
    xvfb xauth xfonts-base xdotool python3 # the window tests: a private X server (with its
                                           # default fonts), typing, checks
    librsvg2-bin                     # the icon's PNG sizes, drawn from its SVG
    lintian appstream desktop-file-utils man-db file # the package checks (make deb)
    debootstrap                      # the package in a fresh system (make deb-chroot)
)

missing=()
for p in "${PACKAGES[@]}"; do
    if [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) != "install ok installed" ]]; then
        missing+=("$p")
    fi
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
