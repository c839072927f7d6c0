#!/usr/bin/env bash
# Checks what a build tree installs: "install" stages `cmake --install` into a temporary
# folder, "deb" makes the Debian package with cpack; both must hold the same files, and the
# package must depend on the Qt libraries with versions and pass lintian. With "hardened"
# last, the program in either must carry the protections that users' builds are made with.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 build=$2 appId=$3 hardened=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="bin/tallwick
share/applications/$appId.desktop
share/doc/tallwick/changelog.gz
share/doc/tallwick/copyright
share/icons/hicolor/32x32/apps/$appId.png
share/icons/hicolor/64x64/apps/$appId.png
share/icons/hicolor/scalable/apps/$appId.svg
share/man/man1/tallwick.1.gz
share/metainfo/$appId.metainfo.xml"

case $mode in
install)
    DESTDIR="$work" cmake --install "$build" --prefix /usr >/dev/null
    actual=$(cd "$work/usr" && find . -type f | sed 's|^\./||' | sort)
    [[ -z $hardened ]] || "$here/check-hardening.sh" "$work/usr/bin/tallwick"
    ;;
deb)
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
    deb=$(ls "$work"/tallwick_*.deb)
    actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
    dpkg-deb -x "$deb" "$work/root"
    [[ -z $hardened ]] || "$here/check-hardening.sh" "$work/root/usr/bin/tallwick"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # Since Debian 13 the libraries carry the 64-bit time_t transition's suffix (libqt6core6t64).
    for library in libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ $depends =~ $library(t64)?\ \(\>=\ [0-9.]+\) ]] || {
            echo "no versioned dependency on $library" >&2
            exit 1
        }
    done
    [[ $depends =~ (^|, )qt6-translations-l10n(,|$) ]] || {
        echo "no dependency on qt6-translations-l10n, Qt's own words in the user's language" >&2
        exit 1
    }
    # Debian's own checks: no error and no warning.
    findings=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
    if [[ -n $findings ]]; then
        echo "lintian: $findings" >&2
        exit 1
    fi
    ;;
esac

if [[ $actual != "$expected" ]]; then
    echo "installed files differ from what is expected:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2
    exit 1
fi
echo "$mode holds the expected files"
