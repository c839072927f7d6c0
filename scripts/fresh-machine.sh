#!/usr/bin/env bash
# The README's two commands on a brand-new Debian 12, in the order a new user runs them: makes
# a minimal root with debootstrap (kept in a cache for the next time), clones the project into
# it, runs ./run.sh on an X server of its own shared into the root until the window shows, then
# ./test.sh, and prints pass or fail for each with its time. Needs root and the package mirror,
# so it is not part of CI.
# Usage: sudo scripts/fresh-machine.sh [CACHE_DIR]
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-/var/cache/tallwick-fresh-machine}

[[ $(id -u) -eq 0 ]] || {
    echo "fresh-machine: run it as root: debootstrap and chroot need that" >&2
    exit 1
}
"$project/scripts/need-packages.sh" debootstrap xvfb xdotool git

# The mirror this machine installs from, in either form of apt's sources.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n 's/^URIs: *\([^ ]*\).*/\1/p; s/^deb \(\[[^]]*\] \)\?\([^ ]*\) bookworm .*/\2/p' |
    grep -v security | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

base=$cache/bookworm-minbase
if [[ ! -d $base ]]; then
    echo "making a minimal Debian 12 root from $mirror"
    mkdir -p "$cache"
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$cache/debootstrap.log"
    mv "$base.partial" "$base"
fi

root=$(mktemp -d /var/tmp/tallwick-fresh.XXXXXX)
mounts=() xvfb='' session=''
cleanup() {
    [[ -n $session ]] && kill -- -"$session" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT

cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
for dir in proc sys dev dev/pts tmp/.X11-unix; do
    mkdir -p "$root/$dir"
    mount --rbind "/$dir" "$root/$dir" 2>/dev/null || mount --bind "/$dir" "$root/$dir"
    mounts+=("$root/$dir")
done
git clone -q "$project" "$root/root/tallwick"

Xvfb :77 -nolisten tcp -screen 0 1024x768x24 2>/dev/null &
xvfb=$!
sleep 1
inside() { chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

results=()
report() {
    local name=$1 result=$2 took=$3
    results+=("$(printf '  %-32s %s in %dm %02ds' "$name" "$result" $((took / 60)) $((took % 60)))")
}

echo "== ./run.sh, the first command on the new machine"
start=$SECONDS
setsid chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin DISPLAY=:77 \
    bash -c 'cd /root/tallwick && ./run.sh' >"$cache/run.log" 2>&1 &
session=$!
if DISPLAY=:77 timeout 1200 xdotool search --sync --onlyvisible --name '^Tallwick$' >/dev/null; then
    report "./run.sh opens the window" passed $((SECONDS - start))
else
    report "./run.sh opens the window" failed $((SECONDS - start))
    tail -n 20 "$cache/run.log"
fi
kill -- -"$session" 2>/dev/null || true
session=''

echo "== ./test.sh"
start=$SECONDS
if inside bash -c 'cd /root/tallwick && ./test.sh' >"$cache/test.log" 2>&1; then
    report "./test.sh" passed $((SECONDS - start))
else
    report "./test.sh" failed $((SECONDS - start))
fi
tail -n 6 "$cache/test.log"

echo "== fresh machine (logs in $cache)"
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q failed
