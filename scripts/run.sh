#!/usr/bin/env bash
# Builds Corvane32, installs it with its home folder of data files, its menu entry and its icon
# under ~/.local (writing ~/corvane.ini when there is none yet) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
prefix="${PREFIX:-$HOME/.local}"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF
cmake --build build-release
cmake --install build-release --prefix "$prefix"
exec "$prefix/bin/corvane32"
