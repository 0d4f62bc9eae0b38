#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# --sanitize: builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize
# (or R4MXT_BUILD_DIR) and runs every test there.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [[ "${1:-}" == "--sanitize" ]]; then
  shift
  export R4MXT_SANITIZE=1
  export R4MXT_BUILD_DIR=${R4MXT_BUILD_DIR:-$root/build-sanitize}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
"$root/scripts/install-deps.sh"
# Programs run while building (generators, the listing of the tests) are not under test.
ASAN_OPTIONS=detect_leaks=0 "$root/scripts/build.sh"
build=${R4MXT_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
