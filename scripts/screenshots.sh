#!/usr/bin/env bash
# Makes the pictures in docs/screenshots: the main window with a page and each dialog, drawn on a
# private Xvfb display by tests/screenshots/screenshots.cpp. The program is installed into a
# scratch prefix with a scratch home, so the dialogs read the installed data files and your own
# ~/corvane.ini is not used. Needs the test packages (scripts/deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD:-build-screenshots}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target corvane32 screenshots

# A fixed scratch folder: its name shows in the site manager's and the configuration's pictures.
work="${TMPDIR:-/tmp}/corvane32-screenshots"
rm -rf "$work"
mkdir "$work"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"
HOME="$work/home" cmake --install "$build" --prefix "$work/prefix" >/dev/null
# The page shown is the sample site's first page, opened by its name on the "C:" drive.
cp -r "$work/prefix/share/corvane32/sample-site" "$work/home/SAMPLE"

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p docs/screenshots
DISPLAY="$display" HOME="$work/home" "$build/tests/screenshots" docs/screenshots 'C:\SAMPLE\INDEX.HTM'
du -ch docs/screenshots/*.png | tail -1
