#!/usr/bin/env bash
# Measures the build and test times of docs/build-times.md on this machine:
# a fresh clone of the repository built and tested by .ci/run on two cores (taskset -c 0,1, JOBS=2), first
# with an empty compiler cache (a new CCACHE_DIR), then a second fresh clone with the cache the first
# filled; then ./test.sh the same way, cold and warm. Prints the stage tables, the 20 slowest compile
# steps (from .ninja_log), the 20 slowest ctest tests (groups of GoogleTest suites and script tests) and the 20
# slowest GoogleTest cases of the cold .ci/run, and the lines of C++ of the measured commit.
# Run it on a quiet machine: other load lengthens the wall clock and inflates the processor time.
#
#   tools/bauzeiten-messen.sh [WORK_FOLDER]       (default: a new temporary folder; about 2 GB)
#   KERNE=0,1 (the cores taskset allows), JOBS=2, NUR_CI=1 (skip ./test.sh)
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
ordner="${1:-$(mktemp -d)}"
# Every run builds this one commit, the one checked out when the measurement starts: the runs take hours,
# and a clone of the moving branch would build newer code in the warm run (a changed header included
# everywhere and the warm build misses the cache for most of its batches).
commit="$(git -C "$quelle" rev-parse HEAD)"
kerne="${KERNE:-0,1}"
export JOBS="${JOBS:-2}"
mkdir -p "$ordner"
ordner="$(cd "$ordner" && pwd)"
export CCACHE_DIR="$ordner/ccache"
rm -rf "$CCACHE_DIR"
mkdir -p "$CCACHE_DIR"
echo "Commit $(git -C "$quelle" rev-parse --short HEAD), work folder $ordner, cores $kerne, JOBS=$JOBS, CCACHE_DIR=$CCACHE_DIR (empty)"
protokoll="$ordner/bauzeiten.txt"
: > "$protokoll"
gescheitert=0

# One measured run: name, compiler cache folder, command (inside a fresh clone of the measured commit).
lauf() {
    local name="$1" klon="$ordner/$1" cache="$2"
    shift 2
    mkdir -p "$cache"
    CCACHE_DIR="$cache" ccache -z > /dev/null
    rm -rf "$klon"
    git clone -q "$quelle" "$klon"
    git -C "$klon" checkout -q --detach "$commit"
    echo "== $name ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores on the machine, load $(cut -d' ' -f1-3 /proc/loadavg))" |
        tee -a "$protokoll"
    # A failed run still gives its stage table (test.sh prints it whatever happens); the next runs go on.
    (cd "$klon" && CCACHE_DIR="$cache" taskset -c "$kerne" "$@") > "$ordner/$name.log" 2>&1 || {
        echo "$name failed: see $ordner/$name.log" | tee -a "$protokoll"; grep -E "Failed|\*\*\*" "$ordner/$name.log" | head -30
        gescheitert=1; }
    # The stage table test.sh prints at the end.
    sed -n '/^Stage  /,$p' "$ordner/$name.log" | tee -a "$protokoll"
    # The compiler runs of this run that found their object in the cache.
    CCACHE_DIR="$cache" ccache --print-stats | awk '{ n[$1] = $2 } END {
        printf "compiler cache: %d hits (%d direct, %d preprocessed), %d misses\n",
            n["direct_cache_hit"] + n["preprocessed_cache_hit"], n["direct_cache_hit"],
            n["preprocessed_cache_hit"], n["cache_miss"] }' | tee -a "$protokoll"
}

lauf ci-kalt "$CCACHE_DIR" .ci/run
lauf ci-warm "$CCACHE_DIR" .ci/run
if [ "${NUR_CI:-0}" != 1 ]; then
    rm -rf "$ordner/ccache-test"
    lauf test-kalt "$ordner/ccache-test" ./test.sh
    lauf test-warm "$ordner/ccache-test" ./test.sh
fi

# The 20 slowest compile steps of the cold build (last entry of each output in .ninja_log, milliseconds).
# `awk 'NR <= 20'` instead of `head`: head stops reading after 20 lines, and under pipefail the sort it
# cut off would end the script before the tables are written.
{
    echo "== 20 slowest build steps (cold .ci/run, seconds)"
    awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (k in t) printf "%8.1f  %s\n", t[k], k }' \
        "$ordner/ci-kalt/build-asan/.ninja_log" | sort -rn | awk 'NR <= 20'
    # ctest prints every test with its time; each test's first pass (LANG=C, or de_DE.UTF-8 for the tests
    # .ci/run's LANG=C pass leaves out).
    echo "== 20 slowest tests (cold .ci/run, first pass of each test, seconds)"
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) [ .]*Passed *\([0-9.]*\) sec$/\2 \1/p' "$ordner/ci-kalt.log" |
        awk '!gesehen[$2]++ { printf "%8.1f  %s\n", $1, $2 }' | sort -rn | awk 'NR <= 20'
    # The cases inside the suites: GoogleTest's own times from the log of the last pass (de_DE.UTF-8).
    echo "== 20 slowest GoogleTest cases (cold .ci/run, pass under de_DE.UTF-8, seconds)"
    sed -n 's/^\[       OK \] \([^ ]*\) (\([0-9]*\) ms)$/\2 \1/p' \
        "$ordner/ci-kalt/build-asan/Testing/Temporary/LastTest.log" |
        sort -rn | awk 'NR <= 20 { printf "%8.1f  %s\n", $1 / 1000, $2 }'
    # Size of the code the build compiled, for the figures per thousand lines.
    echo "== lines of C++ (sources and headers) of commit $(git -C "$ordner/ci-kalt" rev-parse --short HEAD)"
    (cd "$ordner/ci-kalt" && git ls-files '*.cpp' '*.h' | xargs cat | wc -l)
} | tee -a "$protokoll"
echo "All figures: $protokoll"
exit $gescheitert
