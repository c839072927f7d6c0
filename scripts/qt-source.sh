#!/usr/bin/env bash
# Fetches and unpacks the source of Qt's base module, the version of this machine's own Qt
# tools (qt6-base-dev-tools), from the Debian release's own source package into
# WORK_DIR/source; a later run that finds it there fetches nothing. apt gets it through a
# configuration of its own, made from this machine's sources with deb-src lines, so the
# machine's own apt configuration is left as it is. Needs dpkg-dev and xz-utils.
# Usage: scripts/qt-source.sh WORK_DIR
set -euo pipefail
work=$1
[[ -e $work/source/.fetched ]] && exit 0

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources"
# deb-src lines for each of the machine's deb lines, in either form of apt's sources.
if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/*.sources \
        >"$work/apt/sources/src.sources"
fi
if [[ -s /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/apt/sources/src.list"
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
    -o "Dir::State::Lists=$work/apt/lists" -o Acquire::Check-Valid-Until=false)
echo "fetching Qt's source (qt6-base $version) from Debian" >&2
if ! apt-get "${apt_private[@]}" -q update >"$work/apt.log" 2>&1 ||
    ! (cd "$work" && apt-get "${apt_private[@]}" -q source --download-only \
        "qt6-base=$version" >>"$work/apt.log" 2>&1) ||
    ! (cd "$work" && dpkg-source --no-check -x ./*.dsc source >>"$work/apt.log" 2>&1); then
    tail -n 5 "$work/apt.log" >&2
    exit 1
fi
touch "$work/source/.fetched"
