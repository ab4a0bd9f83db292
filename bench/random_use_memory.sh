#!/usr/bin/env bash
# Resident memory of a Release build after random use of the whole program: the same seed run for
# two lengths, so that what the longer run holds beyond the shorter is memory that grows with use.
#   bench/random_use_memory.sh [SEED] [SHORT] [LONG]    (7, 1000 and 10000 by default)
# Runs on the X display when DISPLAY is set, else offscreen. Needs /usr/bin/time (Debian's time).
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-7}"
short="${2:-1000}"
long="${3:-10000}"
build="${BUILD:-build-release-tests}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target mainwindow_test_random_use >/dev/null
[ -n "${DISPLAY:-}" ] && export CORVANE_TEST_DISPLAY=1 || export QT_QPA_PLATFORM=offscreen
declare -A peak
for events in "$short" "$long"; do
    out=$(CORVANE_RANDOM_SEED="$seed" CORVANE_RANDOM_EVENTS="$events" \
        /usr/bin/time -f 'peak %M' "$build/tests/mainwindow_test_random_use" 2>&1)
    grep -q '\[  PASSED  \]' <<<"$out" || { echo "random use failed at $events events" >&2; exit 1; }
    peak[$events]=$(grep -o 'peak [0-9]*' <<<"$out" | tail -1 | cut -d' ' -f2)
    echo "seed $seed, $events events: peak resident memory $((peak[$events] / 1024)) MiB"
done
growth=$(( (peak[$long] - peak[$short]) * 1000 / (long - short) ))
echo "growth per 1,000 events: ${growth} KiB"
