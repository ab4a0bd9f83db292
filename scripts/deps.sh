#!/usr/bin/env bash
# Installs the Debian packages the editor needs: "run" for building and running it, "package" for
# building its Debian package as well, "test" for the tests, fuzzers and benchmarks besides. Only
# what is missing is installed.
set -euo pipefail

run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-liberation fonts-dejavu-core xdg-utils)
package_packages=("${run_packages[@]}" dpkg-dev file desktop-file-utils)
test_packages=("${package_packages[@]}" libqt6test6 googletest libgtest-dev libbenchmark-dev xvfb xauth x11-utils
               clang libclang-rt-14-dev chromium time)

case "${1:-run}" in
run) wanted=("${run_packages[@]}") ;;
package) wanted=("${package_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
*) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
