#!/usr/bin/env bash
# Uses the program at random for longer than CI does: random_use.sh [events] [seed]
# (10,000 events by default, a fresh seed each run). Needs the test build of scripts/test.sh; runs
# on the X display when DISPLAY is set, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build-test}"
[ -x "$build/tests/mainwindow_test_random_use" ] || {
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
    cmake --build "$build" --target mainwindow_test_random_use
}
export CORVANE_RANDOM_EVENTS="${1:-10000}"
[ -n "${2:-}" ] && export CORVANE_RANDOM_SEED="$2"
# Leaks fail the run, less the desktop libraries' own allocations that last as long as the process.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    "$build/tests/mainwindow_test_random_use"
