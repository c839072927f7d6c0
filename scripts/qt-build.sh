# What building Qt's base module from Debian's source for another platform takes, whatever the
# platform: sourced by dist/windows/build-qt.sh and dist/web/build-qt.sh, which choose the
# options, the toolchain and the cache key.

# Options for every platform: Qt's own copies of the libraries it can use from the system,
# built in, and what a Widgets calculator never uses.
qt_bundled_libraries=(
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
)
qt_unused_parts=(
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_qmake=OFF -DFEATURE_pkg_config=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
)

# The host's moc, rcc and uic generate the code, so the source must be of their version: sets
# qt_version (Debian's, for the record) and qt_upstream (Qt's own, for the folder's name).
qt_build_versions() {
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    qt_upstream=${qt_version#*:}
    qt_upstream=${qt_upstream%%[-+~]*}
}

# qt_build_begin CACHE KEY: sets qt_prefix, the folder Qt is installed into
# (CACHE/qt-VERSION-KEY), and qt_work, where it is built. A Qt already finished there is
# printed and the script ends; else Qt's source is fetched into qt_work, where a build that
# was cut short goes on where it stopped.
qt_build_begin() {
    qt_prefix=$1/qt-$qt_upstream-$2
    qt_work=$qt_prefix.build
    if [[ -e $qt_prefix/.complete ]]; then
        echo "$qt_prefix"
        exit 0
    fi
    qt_build_start=$SECONDS
    "$(dirname "${BASH_SOURCE[0]}")/qt-source.sh" "$qt_work"
}

# qt_build_finish PLATFORM: marks the installed Qt finished, removes what building it took,
# and prints how long that was and, last, the folder.
qt_build_finish() {
    local took=$((SECONDS - qt_build_start))
    echo "Qt $qt_upstream for $1 built in $((took / 60)) min $((took % 60)) s" >&2
    touch "$qt_prefix/.complete"
    rm -rf "$qt_work"
    echo "$qt_prefix"
}

# qt_build WORK PREFIX TOOLCHAIN OPTION...: configures Qt's source in WORK/source with the
# toolchain file and the options, builds it in WORK/build and installs it into PREFIX, with a
# log of each step in WORK; on failure shows the log's telling lines and fails.
qt_build() {
    local work=$1 prefix=$2 toolchain=$3
    shift 3
    cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/configure.log" 2>&1 || {
        tail -n 30 "$work/configure.log" >&2
        return 1
    }
    cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 || {
        grep -B2 -A20 -m3 'FAILED\|error:' "$work/build.log" | head -n 60 >&2
        return 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1
}

# qt_build_record WORK PREFIX TEXT: Qt's licence texts and where its source came from (TEXT),
# which go with whatever is made from the installed Qt, into PREFIX/licenses.
qt_build_record() {
    local work=$1 prefix=$2 text=$3
    mkdir -p "$prefix/licenses"
    cp -r "$work/source/LICENSES/." "$prefix/licenses/"
    cp "$work/source/debian/copyright" "$prefix/licenses/debian-copyright"
    echo "$text" >"$prefix/licenses/SOURCE"
}
