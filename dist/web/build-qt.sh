#!/usr/bin/env bash
# Builds Qt's core module (and its test library) for WebAssembly from this Debian release's own
# source package, with Debian's Emscripten and only what the cost sheet uses, and installs it
# into CACHE_DIR/qt-VERSION-KEY, keyed by Qt's version, these options and the Emscripten
# version; a later run that finds it there builds nothing. Prints that folder on its last line.
# The page draws the window with the browser's own controls, so no part of Qt that draws
# (Gui, Widgets, the wasm platform) is built. The source comes from scripts/qt-source.sh.
# Needs the packages in web_packages (scripts/packages.sh).
# Usage: dist/web/build-qt.sh CACHE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
source "$here/../../scripts/qt-build.sh"
qt_build_versions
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
    -DFEATURE_gui=OFF -DFEATURE_widgets=OFF
    # Qt's own copies, compiled into the program.
    "${qt_bundled_libraries[@]}"
    "${qt_unused_parts[@]}"
)
# A static program keeps only what it reaches, but Qt Core reaches some parts whatever the
# program uses (through its metatypes, QLocale's calendars and QDateTime). The cost sheet uses
# QString and QLocale; these it never needs. Regular expressions alone, which every QMetaType
# brings along, were 57 kB of the module's 461 kB with brotli.
left_out=(
    process processenvironment filesystemwatcher commandlineparser settings
    mimetype mimetype_database xmlstream xmlstreamreader xmlstreamwriter
    timezone timezone_locale datetimeparser jalalicalendar hijricalendar islamiccivilcalendar
    sortfilterproxymodel identityproxymodel transposeproxymodel concatenatetablesproxymodel
    stringlistmodel animation easingcurve permissions regularexpression
)
for feature in "${left_out[@]}"; do
    options+=("-DFEATURE_$feature=OFF")
done
# Qt 6.8.2 lists PCRE2 as required even with regular expressions left out: configure stops
# unless it is not looked for at all.
options+=(-DCMAKE_DISABLE_FIND_PACKAGE_WrapPCRE2=ON)

key=$(printf '%s\n' "${options[@]}" "emscripten $emscripten" | sha256sum | cut -c1-12)
qt_build_begin "$cache" "$key"
source "$here/emsdk.sh" "$qt_work/emsdk"

echo "building Qt $qt_upstream Core for WebAssembly in $qt_work (once; about 4 minutes)" >&2
qt_build "$qt_work" "$qt_prefix" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "${options[@]}"
qt_build_record "$qt_work" "$qt_prefix" "qt6-base $qt_version, Debian source package, built \
with Emscripten $emscripten and: ${options[*]}"
qt_build_finish WebAssembly
