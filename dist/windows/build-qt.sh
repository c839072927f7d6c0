#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows from this Debian release's own source package,
# with Debian's MinGW-w64 compiler and only what Tallwick uses, and installs it into
# CACHE_DIR/qt-VERSION-KEY, keyed by Qt's version and by these options; a later run that finds
# it there builds nothing. Prints that folder on its last line. The source comes from
# scripts/qt-source.sh. Needs the packages in windows_packages (scripts/packages.sh).
# Usage: dist/windows/build-qt.sh CACHE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
source "$here/../../scripts/qt-build.sh"
qt_build_versions

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_GENERATE_SBOM=OFF
    # Qt's own copies, so that the program needs no DLL besides Qt's and MinGW's.
    "${qt_bundled_libraries[@]}"
    "${qt_unused_parts[@]}"
    # OpenGL off needs both: FEATURE_opengl alone leaves the dynamic GL loader on.
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    # Qt 6.8.2's DirectWrite font database does not compile without Direct2D.
    -DFEATURE_direct2d=ON
)
key=$(printf '%s\n' "${options[@]}" | cat - "$here/mingw-w64.cmake" | sha256sum | cut -c1-12)
qt_build_begin "$cache" "$key"

echo "building Qt $qt_upstream for Windows in $qt_work (once; it takes about half an hour)" >&2
qt_build "$qt_work" "$qt_prefix" "$here/mingw-w64.cmake" "${options[@]}"
qt_build_record "$qt_work" "$qt_prefix" \
    "qt6-base $qt_version, Debian source package, built with: ${options[*]}"
qt_build_finish Windows
