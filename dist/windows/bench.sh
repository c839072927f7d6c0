#!/usr/bin/env bash
# The start-up benchmark's pair on Windows: Tallwick and the empty Qt window, both as built for
# Windows, opened by turns under one Wine and one private X server; the tool measures from
# exec to the window's MapNotify, as on Linux. Prints the medians and Tallwick's ratio. Run
# after release.sh, in the same Debian root. A benchmark: it judges no figure.
# Usage: dist/windows/bench.sh [--runs N] [--settle MS]
set -euo pipefail
cd "$(dirname "$0")/../.."
project=$(pwd)
source scripts/packages.sh
# The measuring tool is built for this machine: a native compiler and libxcb.
scripts/need-packages.sh g++ libxcb1-dev "${desktop_packages[@]}"
build=$project/build-windows
stage=$(echo "$build"/Tallwick-*/)
# Both programs from one folder, so that they load the same DLLs and plugins.
bench=$build/bench
rm -rf "$bench"
cp -r "$stage" "$bench"
cp "$build/program/bench/barewindow.exe" "$bench/"
x86_64-w64-mingw32-strip --strip-unneeded "$bench/barewindow.exe"
g++ -O2 -std=c++20 bench/startup.cpp -o "$build/startup" -lxcb
tests/with-desktop.sh dist/windows/with-wine.sh bash -c '
    wineserver -p # one Wine server for every run, as on a desktop where Wine is in use
    "$TALLWICK_WINE" "$1/barewindow.exe" & # a first start reads the DLLs into memory
    sleep 5
    kill $!
    "$2" "${@:3}" "$TALLWICK_WINE $1/tallwick.exe" "$TALLWICK_WINE $1/barewindow.exe"
' bench "$bench" "$build/startup" "$@"
