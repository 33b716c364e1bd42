#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (under a plain and a German locale).
# At the end it prints how long each stage took (wall clock, and the processor time of its programs).
#
#   ./test.sh                 the build of a newcomer: RelWithDebInfo into build/
#   SANITIZE=1 ./test.sh      AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (Debug, -O1 -g1,
#                             the test programs at -O0)
#                             into build-asan/: every finding ends the test with an error (what .ci/run runs)
#   BUILD_DIR=..., JOBS=..., UNITY=0 (one compiler run per source instead of the unity build)
#   LANG_C=gebietsschema      the LANG=C pass runs only the tests labelled "gebietsschema" (what .ci/run sets)
set -euo pipefail
cd "$(dirname "$0")"
# Compiler results are cached by content, whichever folder this clone lies in.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
JOBS="${JOBS:-$(nproc)}"
UNITY="${UNITY:-1}"
SANITIZE="${SANITIZE:-0}"

# Stage times: name, wall seconds and processor seconds (user + system of the stage's programs).
STUFEN=()
STUFE_START=0
STUFE_CPU=0
# The clock in seconds, and the processor seconds used so far by the programs this script started (the
# children line of `times`); both with a decimal point whatever the locale.
jetzt() {
    local t=$EPOCHREALTIME
    echo "${t/,/.}"
}
cpu_sekunden() {
    # `times` only in this shell (a command substitution would be a child of its own)
    times > "$ZEITEN_DATEI"
    tail -n 1 "$ZEITEN_DATEI" | tr , . | LC_ALL=C awk '{ s = 0
        for (i = 1; i <= NF; i++) { split($i, mt, "m"); sub("s", "", mt[2]); s += mt[1] * 60 + mt[2] }
        printf "%.1f", s }'
}
stufe_beginnen() {
    STUFE_NAME="$1"
    STUFE_START=$(jetzt)
    cpu_sekunden > "$ZEITEN_DATEI.cpu"
    STUFE_CPU=$(cat "$ZEITEN_DATEI.cpu")
}
stufe_beenden() {
    local ende cpu
    ende=$(jetzt)
    cpu_sekunden > "$ZEITEN_DATEI.cpu"
    cpu=$(cat "$ZEITEN_DATEI.cpu")
    STUFEN+=("$(LC_ALL=C awk -v n="$STUFE_NAME" -v a="$STUFE_START" -v e="$ende" -v c0="$STUFE_CPU" -v c1="$cpu" \
        'BEGIN { printf "%-30s %9.1f s %9.1f s", n, e - a, c1 - c0 }')")
    STUFE_NAME=""
}
# Runs one stage: name, command. Returns the command's status (a failed stage is marked in the table).
stufe() {
    local name="$1" status=0
    shift
    stufe_beginnen "$name"
    "$@" || status=$?
    stufe_beenden
    [ "$status" = 0 ] || STUFEN[-1]="${STUFEN[-1]}  (Fehler $status)"
    return "$status"
}
zeiten_ausgeben() {
    local status=$?
    if [ -n "${STUFE_NAME:-}" ]; then
        stufe_beenden
        STUFEN[-1]="${STUFEN[-1]}  (abgebrochen)"
    fi
    echo
    echo "Stage                               wall clock       processor"
    printf '%s\n' "${STUFEN[@]}"
    cpu_sekunden > "$ZEITEN_DATEI.cpu"
    LC_ALL=C awk -v a="$GESAMT_START" -v e="$(jetzt)" -v c="$(cat "$ZEITEN_DATEI.cpu")" \
        'BEGIN { printf "%-30s %9.1f s %9.1f s\n", "total", e - a, c }'
    rm -f "$ZEITEN_DATEI" "$ZEITEN_DATEI.cpu"
    [ -z "${TEST_TMP:-}" ] || rm -rf "$TEST_TMP"
    exit $status
}
ZEITEN_DATEI=$(mktemp)
TEST_TMP=""
GESAMT_START=$(jetzt)
STUFE_NAME=""
trap zeiten_ausgeben EXIT

stufe "install" ./tools/install-deps.sh
# Library layers: no include from a library that is not linked, no QtWidgets in logic. Debian's Python
# (what install-deps.sh installs) when it is there: a version manager's stand-in may take seconds to start.
PYTHON=python3
[ -x /usr/bin/python3 ] && PYTHON=/usr/bin/python3
stufe "layer check" "$PYTHON" tools/schichtenpruefung.py
# Every source that reads the machine's locale is listed with the tests that check it (tests/gebietsschema.txt).
stufe "locale check" "$PYTHON" tools/gebietsschemapruefung.py

CMAKE_OPTIONEN=(-DQD_UNITY_BUILD="$([ "$UNITY" = 0 ] && echo OFF || echo ON)")
if [ "$SANITIZE" = 1 ]; then
    BUILD_DIR="${BUILD_DIR:-build-asan}"
    CMAKE_OPTIONEN+=(-DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON)
    # Every finding ends the program with an error; LeakSanitizer ignores only the leaks of third-party
    # libraries listed in .ci/lsan.supp. The options hold during the build too, as test discovery runs
    # the test programs.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
    TIMEOUT=1800
else
    BUILD_DIR="${BUILD_DIR:-build}"
    CMAKE_OPTIONEN+=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
    TIMEOUT=900
fi
stufe "configure" cmake -S . -B "$BUILD_DIR" -G Ninja "${CMAKE_OPTIONEN[@]}"
stufe "build" cmake --build "$BUILD_DIR" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
# Each ctest test is a group of GoogleTest suites (all their cases in one process, see
# cmake/QdTestSuites.cmake), so the time limit holds for a whole group. Both passes run even when the first fails; then the script
# ends with an error.
TESTS_GESCHEITERT=0
# The tests' temporary folders lie in memory where the machine has /dev/shm: the timetable store syncs
# every file it writes, and on a disk each sync waits for it (the window and tool tests write whole sample
# systems). Removed at the end.
TEST_TMP=$(mktemp -d "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/quorada-test.XXXXXX")
export TMPDIR="$TEST_TMP"
# LANG_C=gebietsschema (what .ci/run sets): the LANG=C pass runs only the tests labelled "gebietsschema",
# those of the sources that read the machine's locale and the script tests (tests/gebietsschema.txt); the
# de_DE.UTF-8 pass runs every test either way.
LANG_C_AUSWAHL=()
[ "${LANG_C:-alle}" = gebietsschema ] && LANG_C_AUSWAHL=(-L '^gebietsschema$')
stufe "ctest LANG=C${LANG_C_AUSWAHL:+ (gebietsschema)}" env LANG=C LC_ALL=C \
    ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout "$TIMEOUT" "${LANG_C_AUSWAHL[@]}" \
    || TESTS_GESCHEITERT=1
stufe "ctest LANG=de_DE.UTF-8" env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout "$TIMEOUT" || TESTS_GESCHEITERT=1
exit $TESTS_GESCHEITERT
