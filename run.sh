#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

ensure_packages "${GAME_PACKAGES[@]}"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target zorbel
) >&2
exec "$root/build/release/bin/zorbel" "$@"
