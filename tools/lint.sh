#!/usr/bin/env bash
# The checks of the sources that no compiler makes, as the tests run them (lint.shell,
# lint.javascript):
#   tools/lint.sh shell        shellcheck over every shell script of the repository
#   tools/lint.sh javascript   ESLint (Debian's) over the page's JavaScript, with the rules of
#                              src/host/web/.eslintrc.json
# Both come from tools/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folders not held to shellcheck yet; take one out once its scripts pass.
NOT_YET=()

need() {
    command -v "$1" >/dev/null || {
        echo "lint: $1 is missing (tools/deps.sh installs it)" >&2
        exit 1
    }
}

# Every file of the repository (not the builds, not what npm installed), one a line.
files() {
    find . \( -path ./.git -o -path ./build -o -path './build-*' -o -name node_modules \) -prune \
        -o -type f -print | sed 's|^\./||' | LC_ALL=C sort
}

shell_scripts() {
    local file dir skip
    while IFS= read -r file; do
        skip=
        for dir in "${NOT_YET[@]+"${NOT_YET[@]}"}"; do [[ $file == "$dir"/* ]] && skip=1; done
        [[ -n $skip ]] && continue
        if [[ $file == *.sh || $file == *.bash ]] ||
            head -n1 "$file" 2>/dev/null | grep -Eq '^#!(/usr)?/bin/(env )?(ba)?sh\b'; then
            echo "$file"
        fi
    done < <(files)
}

case "${1:-}" in
    shell)
        need shellcheck
        mapfile -t scripts < <(shell_scripts)
        # -x and the scripts' own folders: a sourced file is read for what it defines.
        shellcheck -x -P SCRIPTDIR "${scripts[@]}"
        echo "shellcheck: ${#scripts[@]} scripts clean"
        ;;
    javascript)
        need eslint
        # Debian's node modules, which a Node.js of another source does not look in by itself.
        export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
        mapfile -t scripts < <(files | grep -E '^(src/host/web|tests/web)/[^/]*\.js$')
        eslint --no-eslintrc -c src/host/web/.eslintrc.json -f unix "${scripts[@]}"
        echo "eslint: ${#scripts[@]} files clean"
        ;;
    *)
        echo "usage: tools/lint.sh shell|javascript" >&2
        exit 2
        ;;
esac
