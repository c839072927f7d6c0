#!/usr/bin/env bash
# Builds Qt's base module for WebAssembly from this Debian release's own source package, with
# Debian's Emscripten and only what Tallwick uses, and installs it into CACHE_DIR/qt-VERSION-KEY,
# keyed by Qt's version, these options, its trimming and the Emscripten version; a later run
# that finds it there builds nothing. Prints that folder on its last line. The source comes
# from scripts/qt-source.sh. Needs the packages in web_packages (scripts/packages.sh).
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
    # Qt's own copies, compiled into the program.
    "${qt_bundled_libraries[@]}"
    "${qt_unused_parts[@]}"
)
# Whatever a static program cannot reach is left out by the linker anyway; these are the parts
# that Qt's own code reaches whether a program uses them or not (through styles, style sheets,
# the event loop's graphics-scene and file-dialog hooks) and the widgets those hold on to.
# Tallwick keeps labels, line edits, buttons, message boxes, menus (the line edits' context
# menu), tooltips, drag and drop, the clipboard, accessibility and the Fusion style. The
# Windows style stays: Qt 6.8.2's style sheet header needs it even with style sheets left out.
# So do the raster engine's 64-bit and floating-point paths: without them Qt 6.8.2 drew the
# window with letters missing where a caption is partly covered (Calculate blank, "osts" for
# Costs; in Chromium and Firefox alike).
left_out=(
    style_stylesheet effects graphicsview graphicseffect
    mainwindow dockwidget toolbar toolbox menubar statusbar sizegrip mdiarea splitter
    itemviews listview treeview tableview columnview treewidget listwidget tablewidget
    datawidgetmapper undoview completer fscompleter combobox fontcombobox tabbar tabwidget
    spinbox datetimeedit calendarwidget keysequenceedit slider dial lcdnumber progressbar
    scroller radiobutton commandlinkbutton textbrowser splashscreen syntaxhighlighter
    colordialog filedialog fontdialog progressdialog inputdialog errormessage wizard
    textodfwriter textmarkdownreader textmarkdownwriter pdf movie picture image_text
    imageio_text_loading imageformat_bmp imageformat_ppm imageformat_xbm
    sessionmanager systemtrayicon whatsthis undocommand undostack undogroup
    standarditemmodel filesystemmodel graphicsframecapture
    xmlstream xmlstreamreader xmlstreamwriter mimetype mimetype_database settings
    process processenvironment filesystemwatcher commandlineparser gestures
    timezone timezone_locale datetimeparser jalalicalendar hijricalendar islamiccivilcalendar
    sortfilterproxymodel identityproxymodel
    transposeproxymodel concatenatetablesproxymodel stringlistmodel
)
for feature in "${left_out[@]}"; do
    options+=("-DFEATURE_$feature=OFF")
done

# Two parts of Qt's bundled data that a visitor would download for nothing: the common style's
# 199 standard icons (365 kB of PNG; a message box's four are kept) and the monospaced font
# (120 kB brotli; nothing here asks for a fixed-pitch font). Qt's platform plugin reads its
# fonts in order and stops at the first one missing, so the monospaced one goes from that list
# as well as from the resource.
trim_bundled_data() {
    local source=$1
    python3 - "$source/src/widgets/CMakeLists.txt" <<'PYTHON'
import re, sys
path = sys.argv[1]
text = open(path, encoding='utf-8').read()
start = text.index('set(qstyle_resource_files\n')
end = text.index(')', start)
kept = [line for line in text[start:end].splitlines()[1:]
        if re.search(r'/(information|warning|critical|question)-\d+\.png"', line)]
text = text[:start] + 'set(qstyle_resource_files\n' + '\n'.join(kept) + '\n' + text[end:]
open(path, 'w', encoding='utf-8').write(text)
PYTHON
    sed -i '/DejaVuSansMono\.ttf/d' "$source/src/plugins/platforms/wasm/CMakeLists.txt" \
        "$source/src/plugins/platforms/wasm/qwasmfontdatabase.cpp"
}

key=$(printf '%s\n' "${options[@]}" "emscripten $emscripten" "$(declare -f trim_bundled_data)" |
    sha256sum | cut -c1-12)
qt_build_begin "$cache" "$key"
[[ -e $qt_work/source/.trimmed ]] || {
    trim_bundled_data "$qt_work/source" && touch "$qt_work/source/.trimmed"
}
source "$here/emsdk.sh" "$qt_work/emsdk"

echo "building Qt $qt_upstream for WebAssembly in $qt_work (once; it takes about 8 minutes)" >&2
qt_build "$qt_work" "$qt_prefix" /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "${options[@]}"
qt_build_record "$qt_work" "$qt_prefix" "qt6-base $qt_version, Debian source package, without \
the common style's icons other than a message box's and without DejaVu Sans Mono, built with \
Emscripten $emscripten and: ${options[*]}"
# The style sheet Qt's platform puts into the page, whose hash the page's
# Content-Security-Policy names (dist/web/make-site.sh).
mkdir -p "$qt_prefix/web"
python3 - "$qt_work/source/src/plugins/platforms/wasm/qwasmcssstyle.cpp" \
    "$qt_prefix/web/screen-style.css" <<'PYTHON'
import sys
source = open(sys.argv[1], encoding='utf-8').read()
start = source.index('R"css(') + len('R"css(')
open(sys.argv[2], 'w', encoding='utf-8').write(source[start:source.index(')css"', start)])
PYTHON
qt_build_finish WebAssembly
