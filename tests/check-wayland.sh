#!/usr/bin/env bash
# The program on a native Wayland session: a headless weston of its own, the program on Qt's
# wayland platform, a screenshot. The window must be there with its four headings drawn, and
# the program must print nothing (Qt warns on standard error when something does not work).
# The program starts as a Wayland session starts it: no DISPLAY, no platform chosen by hand.
# Usage: check-wayland.sh PROGRAM QTPATHS (Qt's qtpaths tool, which says where its plugins are)
set -euo pipefail
program=$1
plugins=$("$2" --query QT_INSTALL_PLUGINS)
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid='' pid=''
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for need in weston:weston weston-screenshooter:weston convert:imagemagick; do
    command -v "${need%%:*}" >/dev/null || fail "${need%%:*} not found: install ${need#*:}"
done
# Qt names the plugin's file differently from one version to the next.
compgen -G "$plugins/platforms/*wayland*" >/dev/null ||
    fail "Qt's wayland platform is not in $plugins/platforms: install qt6-wayland"

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM
# --debug lets weston-screenshooter ask for the screen.
weston --backend=headless-backend.so --socket=tallwick --width=640 --height=480 --use-pixman \
    --debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [[ -S $runtime/tallwick ]] && break
    sleep 0.1
done
[[ -S $runtime/tallwick ]] || fail "weston did not start: $(tail -n 3 "$runtime/weston.log")"

WAYLAND_DISPLAY=tallwick XDG_SESSION_TYPE=wayland "$program" 2>"$runtime/program.log" &
pid=$!
# The screenshot holds the window once the headings' colour is in it.
headings=0
for _ in $(seq 30); do
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$runtime/program.log")"
    rm -f "$runtime"/wayland-screenshot*.png
    (cd "$runtime" && WAYLAND_DISPLAY=tallwick timeout 5 weston-screenshooter) || continue
    shot=$(ls "$runtime"/wayland-screenshot*.png 2>/dev/null | head -n 1)
    [[ -n $shot ]] || continue
    headings=$(convert "$shot" -fill black +opaque '#FFC080' -fill white -opaque '#FFC080' \
        -format '%[fx:round(mean*w*h)]' info:)
    [[ $headings -gt 2000 ]] && break
done
[[ $headings -gt 2000 ]] || fail "the headings are not on the screen ($headings pixels of their colour)"
[[ ! -s $runtime/program.log ]] || fail "the program printed: $(cat "$runtime/program.log")"
cp "$shot" "${TALLWICK_SCREENSHOT:-/dev/null}" 2>/dev/null || true
echo "on Wayland: the window shows $headings pixels of heading colour, and no warning"
