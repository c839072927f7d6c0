#!/usr/bin/env bash
# The README's two commands on a brand-new Debian, in the order a new user runs them: makes a
# minimal root of the release with debootstrap (the bare root and the packages it downloads
# are kept in a cache for the next time), clones the project into it, runs ./run.sh on an X
# server of its own shared into the root until the window shows, then ./test.sh, and prints
# pass or fail for each with its time. Needs root and the package mirror, so it is not part
# of CI.
# Usage: sudo scripts/fresh-machine.sh [RELEASE [CACHE_DIR]]
#   RELEASE: bookworm (Debian 12, the default), trixie (Debian 13) or forky (testing)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-bookworm}
cache=${2:-/var/cache/tallwick-roots}

[[ $(id -u) -eq 0 ]] || {
    echo "fresh-machine: run it as root: debootstrap and chroot need that" >&2
    exit 1
}
"$project/scripts/need-packages.sh" debootstrap xvfb xdotool git
source "$project/scripts/debian-root.sh"

xvfb='' session=''
cleanup() {
    [[ -n $session ]] && kill -- -"$session" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    debian_root_remove
}
trap cleanup EXIT

debian_root_make "$release" "$cache"
debian_root_mount /tmp/.X11-unix tmp/.X11-unix # the X server below, for ./run.sh
root=$debian_root
git clone -q "$project" "$root/root/tallwick"

Xvfb :77 -nolisten tcp -screen 0 1024x768x24 2>/dev/null &
xvfb=$!
sleep 1

results=()
report() {
    local name=$1 result=$2 took=$3
    results+=("$(printf '  %-32s %s in %dm %02ds' "$name" "$result" $((took / 60)) $((took % 60)))")
}

echo "== ./run.sh, the first command on the new machine"
start=$SECONDS
setsid chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin DISPLAY=:77 \
    bash -c 'cd /root/tallwick && ./run.sh' >"$cache/run-$release.log" 2>&1 &
session=$!
if DISPLAY=:77 timeout 1200 xdotool search --sync --onlyvisible --name '^Tallwick$' >/dev/null; then
    report "./run.sh opens the window" passed $((SECONDS - start))
else
    report "./run.sh opens the window" failed $((SECONDS - start))
    tail -n 20 "$cache/run-$release.log"
fi
kill -- -"$session" 2>/dev/null || true
session=''

echo "== ./test.sh"
start=$SECONDS
if debian_root_run bash -c 'cd /root/tallwick && ./test.sh' >"$cache/test-$release.log" 2>&1; then
    report "./test.sh" passed $((SECONDS - start))
else
    report "./test.sh" failed $((SECONDS - start))
fi
tail -n 9 "$cache/test-$release.log"

echo "== fresh Debian $release machine (logs in $cache)"
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q failed
