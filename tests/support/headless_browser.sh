#!/bin/sh
# Stands in for the user's web browser in the tests: started with the page's URL, it loads it in
# headless chromium and writes the arguments it was given to $CORVANE_BROWSER_OUT.args and the DOM
# that chromium built to $CORVANE_BROWSER_OUT (each moved into place whole, so that the test
# never reads half a file).
set -u
out="${CORVANE_BROWSER_OUT:?}"
printf '%s\n' "$#" "$@" >"$out.args.part" && mv "$out.args.part" "$out.args"
profile=$(mktemp -d)
sandbox=""
[ "$(id -u)" -eq 0 ] && sandbox="--no-sandbox" # chromium's sandbox refuses to run as root
# shellcheck disable=SC2086 # $sandbox is one flag or none
timeout 55 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" $sandbox --dump-dom "$1" \
    >"$out.part" 2>"$out.log"
mv "$out.part" "$out"
rm -rf "$profile"
