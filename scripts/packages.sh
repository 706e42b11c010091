# shellcheck shell=bash
# The Debian 12 packages Zorbel needs, and the function that installs the missing ones.

GAME_PACKAGES=(g++ cmake ninja-build libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-quicksand
    libbox2d-dev libopenal-dev libssl-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libgl1 libgl1-mesa-dri)
TEST_PACKAGES=(clang-format mold openssl xvfb xauth xdotool)

ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Make sure its equivalents of these are installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
