#!/usr/bin/env bash
# Installs whichever of the named Debian packages are missing, without the packages they only
# recommend; silent when all are there. It first says in one line what it will fetch, by
# apt-get's own figures, and keeps apt's output in build/apt.log. Where it cannot install (no
# apt-get; neither root nor a sudo that works) it stops with the command to run instead.
# TALLWICK_SKIP_PACKAGES=1 leaves the packages to the user, as on another distribution.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ -n ${TALLWICK_SKIP_PACKAGES:-} ]] && exit 0

missing=()
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if ! command -v apt-get >/dev/null; then
    echo "This needs these packages, named as Debian names them, and finds no apt-get here:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install your distribution's packages of the same software, then run this again" \
        "with TALLWICK_SKIP_PACKAGES=1." >&2
    exit 1
fi

command=(apt-get install --no-install-recommends "${missing[@]}")
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if [[ -t 0 ]] && command -v sudo >/dev/null; then
        as_root=(sudo) # asks for the password on the terminal
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        as_root=(sudo -n)
    else
        echo "Missing Debian packages, and no way to install them here. As root, run:" >&2
        echo "  ${command[*]}" >&2
        echo "or, where you may use sudo: sudo ${command[*]}" >&2
        exit 1
    fi
fi

log=$root/build/apt.log
mkdir -p "$root/build"
echo "== $(date -u '+%F %T') ${command[*]}" >>"$log"
apt() {
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$log" 2>&1; then
        echo "apt-get $1 failed; the last lines of $log:" >&2
        tail -n 15 "$log" >&2
        exit 1
    fi
}

apt update -q
# An install that stops before it does anything tells what the real one will fetch.
figures=$("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --assume-no \
    --no-install-recommends "${missing[@]}" 2>&1 || true)
count=$(grep -oE '[0-9]+ newly installed' <<<"$figures" | grep -oE '^[0-9]+' || echo "?")
size=$(sed -n 's/^Need to get \(.*\) of archives.*/\1/p' <<<"$figures" | grep . || echo "?")
echo "Installing ${#missing[@]} Debian packages (${missing[*]}): $count packages with what" \
    "they need, $size to download; apt's output goes to ${log#"$root"/}" >&2
apt install -y -q --no-install-recommends "${missing[@]}"
