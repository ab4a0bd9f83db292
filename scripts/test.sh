#!/usr/bin/env bash
# Builds Corvane32 with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# (the window tests offscreen, the smoke test under Xvfb), then each fuzzer for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
jobs=$(nproc)

if [ -z "${DISPLAY:-}" ]; then
    display=":$((100 + RANDOM % 400))"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    export DISPLAY="$display"
    for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
fi

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

# The menu entry and the Debian package: built from the install rules, then checked.
scripts/package.sh

# The benchmarks are programs, not tests: they are built, so that none falls behind the code.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON -DCORVANE_TESTS=OFF
cmake --build build-bench -j "$jobs"

# The fuzzers need clang's libFuzzer; each file reader gets a short run.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
passed=0
failed=0
for fuzzer in build-fuzz/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    corpus=$(mktemp -d)
    if ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="${FUZZ_SECONDS:-10}" \
        -timeout=10 -rss_limit_mb=4096 "$corpus" >"$corpus.log" 2>&1; then
        passed=$((passed + 1))
        echo "fuzz $(basename "$fuzzer"): ok"
    else
        failed=$((failed + 1))
        echo "fuzz $(basename "$fuzzer"): FAILED"
        tail -40 "$corpus.log"
    fi
    rm -rf "$corpus" "$corpus.log"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
