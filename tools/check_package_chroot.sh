#!/usr/bin/env bash
# Installs the Debian package into a freshly bootstrapped minimal Debian of this machine's release
# and runs it there, as a classroom machine would: apt fetches the dependencies the package names,
# nothing else is present.
#   tools/check_package_chroot.sh PACKAGE.deb      (as root, with network access to a mirror)
# Takes a few minutes, so `make test` does not run it; `make deb-chroot` does.
set -euo pipefail

deb=$(realpath "$1")
if [[ $(id -u) != 0 ]]; then
    echo "check_package_chroot: debootstrap and chroot need root" >&2
    exit 1
fi
. /etc/os-release
suite=${OK_CHROOT_SUITE:-$VERSION_CODENAME}
mirror=${OK_CHROOT_MIRROR:-}
work=$(mktemp -d)
root=$work/root
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work" # apt's download user must reach the chroot's cache
show_log() {
    tail -20 "$work/log" >&2
    exit 1
}

debootstrap --variant=minbase "$suite" "$root" ${mirror:+"$mirror"} >"$work/log" 2>&1 || show_log
mount -t proc proc "$root/proc"
name=$(basename "$deb")
cp "$deb" "$root/tmp/"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "/tmp/$name" >"$work/log" 2>&1 || show_log
chroot "$root" sh -c 'command -v ortskurven'
chroot "$root" ortskurven --version
chroot "$root" ortskurven --headless --keys w --screenshot /tmp/run.png
chroot "$root" sh -c 'test -s /tmp/run.png'
# The capture key of a headless run saves into the folder named, here a sweep's picture and table.
# shellcheck disable=SC2016 # the chroot's shell expands the captures' names
chroot "$root" sh -c 'mkdir /tmp/captures && ortskurven --headless --capture-dir /tmp/captures \
    --keys "11{Enter}k{Enter}100{Enter}n{Enter}js{Print}" 2>/dev/null &&
    test -s /tmp/captures/ortskurven-*.png && test "$(cat /tmp/captures/ortskurven-*.csv | wc -l)" = 1896'
# Without a display the window start says so and ends with status 2.
status=0
chroot "$root" env -u DISPLAY -u WAYLAND_DISPLAY ortskurven 2>/dev/null || status=$?
[[ $status == 2 ]] || {
    echo "check_package_chroot: the window start without a display ended with $status" >&2
    exit 1
}
echo "check_package_chroot: $name installs into a fresh $suite and runs"
