#!/usr/bin/env bash
# The shipped program as the desktop knows it (run it under with-desktop.sh): its window's
# class, title and icons through the X server, and its name on the accessibility bus.
# Usage: check-identity.sh PROGRAM
set -euo pipefail
program=$1
pid=''
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tallwick$' | head -n 1) ||
    fail "no window came up"

class=$(xprop -id "$window" WM_CLASS)
[[ $class == 'WM_CLASS(STRING) = "tallwick", "Tallwick"' ]] || fail "window class: $class"
title=$(xprop -id "$window" _NET_WM_NAME)
[[ $title == '_NET_WM_NAME(UTF8_STRING) = "Tallwick"' ]] || fail "window title: $title"

# _NET_WM_ICON holds pictures one after the other: width, height, then their pixels.
icons=$(xprop -id "$window" -notype 32c _NET_WM_ICON | /usr/bin/python3 -c '
import sys
values = [int(v) for v in sys.stdin.read().split("=", 1)[1].replace(",", " ").split()]
sizes, at = [], 0
while at + 2 <= len(values):
    width, height = values[at], values[at + 1]
    sizes.append("%dx%d" % (width, height))
    at += 2 + width * height
print(" ".join(sorted(sizes)))')
[[ $icons == "32x32 64x64" ]] || fail "window icons: '$icons', expected 32x32 and 64x64"

name=$(/usr/bin/python3 -c '
import time, pyatspi
for _ in range(50):
    names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    if "Tallwick" in names:
        break
    time.sleep(0.1)
print(" ".join(names))')
[[ " $name " == *" Tallwick "* ]] || fail "no application named Tallwick on the accessibility bus: $name"
echo "class, title, icons $icons and the accessible name are the program's own"
