#!/usr/bin/env bash
# Installs what is missing, builds quorada and its updater, writes the sample timetable system into the
# build's program folder when it has none, and starts quorada on it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$BUILD_DIR" -j "$JOBS" --target quorada QuoradaUpdater qd_beispiel
PROGRAMM="$BUILD_DIR/apps"
if [ ! -f "$PROGRAMM/Version.txt" ] || [ ! -f "$PROGRAMM/PLAENE/ALLE-LFP.GFP" ] ||
    [ ! -f "$PROGRAMM/SYSTEM/OPNVSY.TTF" ]; then
    "$BUILD_DIR/tools/qd_beispiel" "$PROGRAMM"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found, so quorada cannot show its windows here."
    echo "To run it without a display (no window to see; end it with Ctrl+C):"
    echo "    QT_QPA_PLATFORM=offscreen $0"
    echo "To look at the windows, run the tests; the start and window tests save screenshots into"
    echo "$BUILD_DIR/bildschirmfotos/:"
    echo "    BUILD_DIR=$BUILD_DIR ./test.sh"
    exit 0
fi
exec "$PROGRAMM/quorada"
