#!/usr/bin/env bash
# Builds the Debian package (build-package/corvane32_<version>_amd64.deb) and checks it: the menu
# entry passes desktop-file-validate, both as installed under a prefix whose path needs quoting and
# as packed; the package holds the start script, the program, the menu entry, the icon and the
# home folder's data files, and nothing outside /usr; it names its dependencies; and its start
# script writes a first settings file naming the packed home folder, and keeps one that is there.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh package || exit 1
build="${BUILD:-build-package}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" || exit 1
rm -f "$build"/corvane32_*.deb
# HOME is a scratch folder: packing must write no settings file into anyone's home.
work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/packer-home"
(cd "$build" && HOME="$work/packer-home" cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$build"/corvane32_*_amd64.deb)

passed=0
failed=0
check() { # name, command...
    local name="$1"
    shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $name"; else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
# desktop-file-validate fails on errors; its hints (another category that could be named) pass.
valid_entry() { desktop-file-validate "$1"; }

# An install of one's own, under a prefix with a blank, a dollar and a percent sign in its path.
prefix="$work/my apps \$5 100%"
mkdir -p "$work/home"
HOME="$work/home" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
check "menu entry in the source is valid" valid_entry data/corvane32.desktop
check "installed menu entry is valid" valid_entry "$prefix/share/applications/corvane32.desktop"
check "installed menu entry starts the installed program by its quoted path" \
    grep -qxF "Exec=\"$work/my apps \\\\\$5 100%%/bin/corvane32\"" "$prefix/share/applications/corvane32.desktop"

check "packing wrote no settings file" test -z "$(ls -A "$work/packer-home")"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/corvane32 usr/libexec/corvane32/corvane32 usr/share/applications/corvane32.desktop \
    usr/share/icons/hicolor/scalable/apps/corvane32.svg usr/share/corvane32/corvane.hlp \
    usr/share/corvane32/DEFAULT.TEM usr/share/corvane32/DEFAULT.TAG usr/share/corvane32/OTHER.TAG \
    usr/share/corvane32/corvane.tip usr/share/corvane32/gangscreen.dat usr/share/corvane32/CORVANE.RCT \
    usr/share/corvane32/note06.ico usr/share/corvane32/sample-site/Sample.sit \
    usr/share/corvane32/sample-site/index.htm; do
    check "package holds /$f" grep -qxF "./$f" <<<"$listing"
done
check "package holds nothing outside /usr" bash -c '! grep -v "^\./\(usr/.*\)\?$" <<<"$1"' _ "$listing"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6 fonts-liberation fonts-dejavu-core \
    xdg-utils; do
    check "package depends on $package" bash -c 'tr , "\n" <<<"$1" | awk "{print \$1}" | grep -qxF "$2"' _ "$depends" "$package"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
check "packed menu entry is valid" valid_entry "$root/usr/share/applications/corvane32.desktop"
check "packed menu entry starts /usr/bin/corvane32" \
    grep -qx "Exec=/usr/bin/corvane32" "$root/usr/share/applications/corvane32.desktop"
check "known-sites file names the sample site under /usr" \
    grep -qxF '"Sample","/usr/share/corvane32/sample-site"'$'\r' "$root/usr/share/corvane32/CORVANE.RCT"
check "program is stripped" bash -c 'file "$1" | grep -q "ELF.*, stripped"' _ "$root/usr/libexec/corvane32/corvane32"

# First start with no settings file: the start script writes one, then the program runs.
first="$work/first-home"
mkdir -p "$first"
HOME="$first" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/corvane32" \
    >"$work/app.log" 2>&1 &
app_pid=$!
sleep 3
check "program started by the start script is running" kill -0 "$app_pid"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
expected=$(printf '%s\r\n' "$(cd "$root/usr/share/corvane32" && pwd -P)" \
    "This line left in for compatability with Corvane16" "" "MS Sans Serif" " 10 " " 0 " " 0 " " 0 ")
check "first start writes the settings file naming the home folder" \
    test "$(cat "$first/corvane.ini" 2>/dev/null)" = "$expected"

# A settings file of the user's, in another letter case, is kept and no second one is written.
kept="$work/kept-home"
mkdir -p "$kept"
printf 'C:\\MINE\r\n' >"$work/mine.ini"
cp "$work/mine.ini" "$kept/CORVANE.INI"
HOME="$kept" QT_QPA_PLATFORM=offscreen "$root/usr/bin/corvane32" >"$work/app2.log" 2>&1 &
app_pid=$!
sleep 2
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
check "no second settings file beside the user's" test "$(ls -A "$kept")" = CORVANE.INI
check "the user's settings file is kept as it was" cmp -s "$work/mine.ini" "$kept/CORVANE.INI"

echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
