#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/format.sh --check

for preset in release sanitize; do
    cmake --preset $preset
    cmake --build --preset $preset
done
ctest --preset sanitize -j "$(nproc)"

# Every level can be won within a person's limits, and so can the whole first mode from a new save.
build/release/bin/zorbel-bot
build/release/bin/zorbel-bot --campaign
