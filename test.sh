#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (under a plain and a German locale).
set -euo pipefail
cd "$(dirname "$0")"
# Compiler results are cached by content, whichever folder this clone lies in.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
./tools/install-deps.sh
# Library layers: no include from a library that is not linked, no QtWidgets in logic.
python3 tools/schichtenpruefung.py
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$BUILD_DIR" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
LANG=C LC_ALL=C ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 300
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 300
