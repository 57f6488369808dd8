#!/usr/bin/env bash
# Sets everything up, then runs the whole test suite. Tests need no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
# Further stages, one script each, run after the unit tests:
bash scripts/package-check.sh
bash scripts/screen-reader-check.sh
bash scripts/sanitize.sh
bash scripts/fuzz.sh
