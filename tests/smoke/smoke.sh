#!/usr/bin/env bash
# Installs the program into a temporary prefix with a temporary home, starts it on the X display
# and sees the splash window, then the maximised main window; the installed settings file names
# the installed home folder.
set -uo pipefail
build_dir="$1"
if [ -z "${DISPLAY:-}" ] || ! xwininfo -root >/dev/null 2>&1; then
    echo "no X display: smoke test skipped"
    exit 77
fi

work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"
passed=0
failed=0
check() { # name, command...
    local name="$1"
    shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $name"; else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

HOME="$work/home" cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
check "settings file names the home folder" \
    grep -qx "$work/prefix/share/corvane32"$'\r' "$work/home/corvane.ini"
check "help file installed" test -f "$work/prefix/share/corvane32/corvane.hlp"

mapped() { xwininfo -name "$1" 2>/dev/null | grep -q "IsViewable"; }
wait_for() { # seconds, command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.1
    done
}

HOME="$work/home" ASAN_OPTIONS=detect_leaks=0 "$work/prefix/bin/corvane32" >"$work/app.log" 2>&1 &
app_pid=$!
check "splash window shows" wait_for 10 mapped "Welcome to Corvane for Windows 95"
check "main window follows" wait_for 15 mapped "Corvane 1.6/32-bit"
check "splash is gone" bash -c "! xwininfo -name 'Welcome to Corvane for Windows 95' | grep -q IsViewable"
main_id=$(xwininfo -name "Corvane 1.6/32-bit" 2>/dev/null | awk '/Window id:/ {print $4}')
check "main window is maximised" bash -c "xprop -id '$main_id' _NET_WM_STATE | grep -q MAXIMIZED_VERT"
check "program still running" kill -0 "$app_pid"

echo "smoke: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || { cat "$work/app.log"; exit 1; }
