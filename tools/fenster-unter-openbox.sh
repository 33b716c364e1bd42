#!/usr/bin/env bash
# Shows the program's windows on a real X display with a window manager instead of offscreen: starts
# Xvfb and openbox, then either runs the window tests there, whose screenshots then carry the window
# manager's frames and title bars (saved into build/bildschirmfotos-openbox/), or, with "quorada", starts
# the program on that display for a look through a screenshot tool of one's own choice.
#
#     tools/fenster-unter-openbox.sh              # window tests, screenshots with frames
#     tools/fenster-unter-openbox.sh quorada      # the program on the virtual display (Ctrl+C ends)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
for p in Xvfb openbox; do
    command -v "$p" >/dev/null || { echo "$p fehlt: tools/install-deps.sh installiert es." >&2; exit 1; }
done
# A display number nobody uses.
nummer=90
while [ -e "/tmp/.X${nummer}-lock" ] || [ -e "/tmp/.X11-unix/X${nummer}" ]; do nummer=$((nummer + 1)); done
export DISPLAY=":${nummer}"
Xvfb "$DISPLAY" -screen 0 1280x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=""
aufraeumen() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap aufraeumen EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${nummer}" ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1.5
export QT_QPA_PLATFORM=xcb
if [ "${1:-}" = "quorada" ]; then
    echo "quorada läuft auf $DISPLAY (Xvfb 1280x1000, openbox)."
    "$BUILD_DIR/apps/quorada"
    exit 0
fi
export QD_BILD_ORDNER="$PWD/$BUILD_DIR/bildschirmfotos-openbox"
mkdir -p "$QD_BILD_ORDNER"
for t in qd_shell_ui_tests qd_planner_ui_tests qd_base_ui_tests qd_settings_ui_tests; do
    programm="$BUILD_DIR/tests/$t"
    [ -x "$programm" ] || continue
    echo "== $t"
    # The tests are written for offscreen windows; here a frame arrives a moment after a window shows,
    # so a test that reads a position at once may differ. test.sh gives the verdict.
    "$programm" --gtest_brief=1 "${@}" || echo "($t: Abweichungen unter der Fensterverwaltung, siehe oben)"
done
echo "Bildschirmfotos mit Fensterrahmen: $QD_BILD_ORDNER"
