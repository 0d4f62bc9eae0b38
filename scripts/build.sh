#!/usr/bin/env bash
# Configures and builds into build/ (or the folder in R4MXT_BUILD_DIR); R4MXT_SANITIZE=1 builds
# with the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${R4MXT_BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Paths below the checkout are hashed relative to it, so every checkout shares the cache.
  export CCACHE_BASEDIR=$root
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
sanitize=-DR4MXT_SANITIZE=OFF
[[ "${R4MXT_SANITIZE:-0}" == 1 ]] && sanitize=-DR4MXT_SANITIZE=ON
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$sanitize" "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
