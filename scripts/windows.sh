#!/usr/bin/env bash
# Makes Tallwick's Windows release, on Debian alone: in a brand-new Debian 13 root, from the
# work tree as it is, dist/windows/release.sh builds Qt for Windows from Debian's source (once:
# it is kept in /var/cache/tallwick-windows), cross-builds the program and its tests, runs them
# under Wine, makes the installer and the portable zip and checks both under Wine. The release
# lands in build-windows/. Needs root and the package mirror.
# Usage: scripts/windows.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cache=/var/cache/tallwick-roots

source "$project/scripts/debian-root.sh"
debian_root_start windows trixie "$cache"
debian_root_mount /var/cache/tallwick-windows var/cache/tallwick-windows
"$project/scripts/copy-work-tree.sh" "$debian_root/root/tallwick"
rm -rf "$debian_root/root/tallwick/build-windows"
debian_root_run bash -c 'cd /root/tallwick && dist/windows/release.sh'
rm -rf "$project/build-windows"
mkdir -p "$project/build-windows"
cp "$debian_root"/root/tallwick/build-windows/{Tallwick-*{-setup.exe,-portable.zip},german-wine.xwd} \
    "$project/build-windows/"
ls -l "$project"/build-windows/Tallwick-*
