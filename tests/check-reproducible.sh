#!/usr/bin/env bash
# Builds the Debian package twice from the same sources and history, in two folders of
# different names and at two different times, as the README says to build it, and checks that
# the two packages are the same bytes. Where they are not, it shows where they differ: the
# package's members and their times, the files inside with their times, then each file.
set -euo pipefail
shopt -s inherit_errexit
project=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package() {
    local sources=$1
    "$project/scripts/copy-work-tree.sh" "$sources"
    cmake -S "$sources" -B "$sources/build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$sources/build" -j"$(nproc)" --target tallwick documentation >/dev/null
    (cd "$sources/build" && cpack -G DEB >cpack.log 2>&1) || {
        cat "$sources/build/cpack.log" >&2
        return 1
    }
    ls "$sources"/build/tallwick_*.deb
}

first=$(package "$work/first/tallwick")
second=$(package "$work/elsewhere/a-longer-folder-name")
if cmp -s "$first" "$second"; then
    echo "two builds made the same package: $(sha256sum <"$first" | cut -d' ' -f1)"
    exit 0
fi

echo "two builds of the same sources made different packages:" >&2
sha256sum "$first" "$second" >&2
diff <(ar tv "$first") <(ar tv "$second") >&2 || true
list() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time; }
diff <(list "$first") <(list "$second") >&2 || true
dpkg-deb -R "$first" "$work/unpacked-first"
dpkg-deb -R "$second" "$work/unpacked-second"
diff -r "$work/unpacked-first" "$work/unpacked-second" >&2 || true
exit 1
