#!/usr/bin/env bash
# Checks the Debian package as a user's system would meet it:
#   tools/check_package.sh PACKAGE.deb
# lintian (pedantic, with the informational tags) has nothing to say; the AppStream metadata, the
# menu entry and the manual page pass their validators; dpkg installs the package into an empty
# root, against this system's list of installed packages, so that its dependencies are checked
# too; the installed program runs from the PATH there (its version and a headless run) and shows
# the pictures of docs/; and removing the package leaves nothing behind.
set -euo pipefail

deb=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "check_package: $*" >&2
    failed=1
}

# lintian warns on stderr when run as root (as CI does); everything it has to say about the
# package goes to stdout. Its temporary files (and those it leaves behind) go into the work folder.
report=$(TMPDIR=$work lintian --pedantic --display-info "$deb" 2>"$work/lintian.err") || fail "lintian failed: $(cat "$work/lintian.err")"
[[ -z $report ]] || fail "lintian:"$'\n'"$report"

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --log=/dev/null)
[[ $(id -u) == 0 ]] || dpkg+=(--force-not-root)
"${dpkg[@]}" --install "$deb" >"$work/dpkg.out" 2>&1 || fail "dpkg --install: $(cat "$work/dpkg.out")"

share=$root/usr/share
metainfo=("$share"/metainfo/*.metainfo.xml)
desktop=("$share"/applications/*.desktop)
appstreamcli validate --no-net "${metainfo[@]}" >"$work/as.out" 2>&1 || fail "appstreamcli: $(cat "$work/as.out")"
appstreamcli validate-tree --no-net "$root" >"$work/tree.out" 2>&1 || fail "appstreamcli validate-tree: $(cat "$work/tree.out")"
out=$(desktop-file-validate "${desktop[@]}" 2>&1) || fail "desktop-file-validate failed"
[[ -z $out ]] || fail "desktop-file-validate: $out"
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/ortskurven.1.gz" 2>&1 >/dev/null) ||
    fail "man failed"
[[ -z $out ]] || fail "man --warnings: $out"

# The menu entry, its icon and the metadata name each other by the application id.
id=$(basename "${metainfo[0]}" .metainfo.xml)
grep -qx "Icon=$id" "${desktop[0]}" || fail "the menu entry's icon is not $id"
[[ ${desktop[0]} == "$share/applications/$id.desktop" ]] || fail "the menu entry is not $id.desktop"
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(file -b "$png" 2>/dev/null) == "PNG image data, $size x $size,"* ]] || fail "no ${size}x$size icon"
done
[[ -f $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
# Lessons (*.ortskurven) are a file type of their own, which the menu entry opens.
mime=$share/mime/packages/$id.xml
grep -q '<glob pattern="\*.ortskurven"/>' "$mime" 2>/dev/null || fail "no file type for lessons in $mime"
grep -qx 'MimeType=application/x-ortskurven-lesson;' "${desktop[0]}" ||
    fail "the menu entry does not open lessons"

# The libraries the program loads when it opens a window, which dpkg-shlibdeps cannot see.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libx11-6; do
    [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done
# The installed program, found on the PATH; every file that names the version names the same.
want=$(dpkg-deb -f "$deb" Version)
version=$(PATH="$root/usr/bin" ortskurven --version) || fail "ortskurven --version failed"
[[ $version == "ortskurven $want" ]] || fail "ortskurven --version says: $version"
grep -q "<release version=\"$want\"" "${metainfo[0]}" || fail "the metadata has no release $want"
[[ $(zcat "$share/doc/ortskurven/changelog.gz" | head -1) == "ortskurven ($want) "* ]] ||
    fail "the changelog does not start with $want"
zcat "$share/man/man1/ortskurven.1.gz" | grep -q "^\.TH ORTSKURVEN 1 .* \"ortskurven $want\"" ||
    fail "the manual page is not of $want"
PATH="$root/usr/bin" ortskurven --headless --keys "${OK_PACKAGE_KEYS:-w}" --screenshot "$work/run.png" ||
    fail "headless run failed"
[[ $(file -b "$work/run.png") == "PNG image data, 640 x 480, 8-bit/color RGB"* ]] || fail "no 640 x 480 screenshot"
python3 "$here/tools/docs_screenshots.py" --check "$root/usr/bin/ortskurven" >"$work/docs.out" ||
    fail "the installed program does not show the README's pictures: $(cat "$work/docs.out")"

"${dpkg[@]}" --purge ortskurven >"$work/dpkg.out" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.out")"
left=$(cd "$root" && find . -path ./var -prune -o -type f -print)
[[ -z $left ]] || fail "left behind after purge: $left"

((failed == 0)) && echo "check_package: $(basename "$deb") passes lintian, appstreamcli, desktop-file-validate, man and installs and runs"
exit $failed
