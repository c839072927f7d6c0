#!/usr/bin/env bash
# Started where there is no desktop session, the program says so in one line and exits with
# status 1; a Qt platform chosen by hand still opens the window.
# Usage: check-no-display.sh PROGRAM
set -euo pipefail
program=$1
said=$(mktemp)
trap 'rm -f "$said"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$said" || status=$?
if [[ $status -ne 1 || $(wc -l <"$said") -ne 1 ]] || ! grep -q 'desktop session' "$said"; then
    echo "FAIL: without a display: status $status, said:" >&2
    cat "$said" >&2
    exit 1
fi
echo "without a display: $(cat "$said")"

for chosen in "-platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
    status=0
    if [[ $chosen == -* ]]; then
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 1 "$program" $chosen 2>/dev/null || status=$?
    else
        env -u DISPLAY -u WAYLAND_DISPLAY "$chosen" timeout 1 "$program" 2>/dev/null || status=$?
    fi
    # Still running a second later, so ended by timeout (124): the window is open.
    [[ $status -eq 124 ]] || {
        echo "FAIL: with $chosen the program ended with status $status" >&2
        exit 1
    }
    echo "with $chosen: the window opens"
done
