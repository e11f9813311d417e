#!/usr/bin/env bash
# Installs what is needed, builds everything with the sanitizers and runs the whole test suite:
# the unit tests and the end-to-end runs of the real program under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh ci
cd build-ci
export LSAN_OPTIONS="suppressions=$(pwd)/../tests/lsan.supp:print_suppressions=0"
ctest --output-on-failure -j"$(nproc)" --timeout 300
