#!/usr/bin/env bash
# Builds Qt's base module for WebAssembly from this Debian release's own source package, with
# Debian's Emscripten and only what Tallwick uses, and installs it into CACHE_DIR/qt-VERSION-KEY,
# keyed by Qt's version, these options and the Emscripten version; a later run that finds it
# there builds nothing. Prints that folder on its last line. The source comes from
# scripts/qt-source.sh. Needs the packages in web_packages (scripts/packages.sh).
# Usage: dist/web/build-qt.sh CACHE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=$(nproc)

# The host's moc, rcc and uic generate the code, so the source must be of the same version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${version#*:}
upstream=${upstream%%[-+~]*}
emscripten=$(dpkg-query -W -f='${Version}' emscripten)

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_GENERATE_SBOM=OFF
    # One thread: a page may then be served without cross-origin isolation headers.
    -DFEATURE_thread=OFF
    -DFEATURE_optimize_size=ON
    # Qt's own copies of these, compiled into the program.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
    # What a Widgets calculator does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_qmake=OFF -DFEATURE_pkg_config=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
)
key=$(printf '%s\n' "${options[@]}" "emscripten $emscripten" | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-$key
if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

# A build that was cut short goes on where it stopped.
work=$cache/qt-$upstream-$key.build
"$here/../../scripts/qt-source.sh" "$work"
source "$here/emsdk.sh" "$work/emsdk"

echo "building Qt $upstream for WebAssembly in $work (once; it takes about a quarter of an hour)" >&2
start=$SECONDS
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 30 "$work/configure.log" >&2
    exit 1
}
cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 || {
    grep -B2 -A20 -m3 'FAILED\|error:' "$work/build.log" | head -n 60 >&2
    exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
# Qt's licence texts and where its source came from go with the site.
mkdir -p "$prefix/licenses"
cp -r "$work/source/LICENSES/." "$prefix/licenses/"
cp "$work/source/debian/copyright" "$prefix/licenses/debian-copyright"
echo "qt6-base $version, Debian source package, built with Emscripten $emscripten and: ${options[*]}" \
    >"$prefix/licenses/SOURCE"
# The style sheet Qt's platform puts into the page, whose hash the page's
# Content-Security-Policy names (dist/web/make-site.sh).
mkdir -p "$prefix/web"
python3 - "$work/source/src/plugins/platforms/wasm/qwasmcssstyle.cpp" "$prefix/web/screen-style.css" <<'PYTHON'
import sys
source = open(sys.argv[1], encoding='utf-8').read()
start = source.index('R"css(') + len('R"css(')
open(sys.argv[2], 'w', encoding='utf-8').write(source[start:source.index(')css"', start)])
PYTHON
echo "Qt $upstream for WebAssembly built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
