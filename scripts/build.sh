#!/usr/bin/env bash
# Configures and builds the game, its sample data, the tests and the benchmarks.
#   scripts/build.sh            release build in build/
#   scripts/build.sh ci         sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) in build-ci/
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-release}"
case "$mode" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=OFF) ;;
  ci) dir=build-ci; flags=(-DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON) ;;
  *) echo "usage: $0 [release|ci]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
