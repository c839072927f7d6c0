#!/usr/bin/env bash
# Runs a command with a brand-new 64-bit Wine prefix (WINEPREFIX), the state of a new Windows
# user: no Qt and nothing of the program's anywhere. Needs an X server (DISPLAY): run it under
# tests/with-desktop.sh. The prefix is removed afterwards; the command's status is kept.
# Usage: with-wine.sh COMMAND [ARG...]
set -euo pipefail
[[ -n ${DISPLAY:-} ]] || {
    echo "with-wine: Wine needs an X server: run it under tests/with-desktop.sh" >&2
    exit 1
}
export TALLWICK_WINE=${TALLWICK_WINE:-/usr/lib/wine/wine64}
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/tallwick-wine.XXXXXX)
# No Mono or Gecko prompt, no menu entries in the user's desktop for the Start-menu shortcut,
# and none of Wine's own chatter in the tests' output.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEDEBUG=-all
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
"$TALLWICK_WINE" wineboot -i >/dev/null 2>&1
# Windows' dialog font, which Qt uses, is a sans face; Wine's stand-in would be a serif.
cat >"$WINEPREFIX/fonts.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"MS Shell Dlg"="Tahoma"
"MS Shell Dlg 2"="Tahoma"
REG
"$TALLWICK_WINE" regedit /S "$(winepath -w "$WINEPREFIX/fonts.reg")" >/dev/null 2>&1
wineserver -w
"$@"
