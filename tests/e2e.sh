#!/usr/bin/env bash
# The built program from outside, as a person uses it: under a real X server with a window
# manager (run it under with-desktop.sh), typing and clicking through XTEST with xdotool and
# reading the boxes back through the clipboard. Also starts it in unusual locale settings.
# Usage: e2e.sh PROGRAM
set -euo pipefail
program=$1
pid='' window=''
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Where a person would click, in the window's own pixels at 96 dpi.
declare -A at=(
    [GPIngot]="24 25" [AnzIngots]="96 25" [KostenAusgabe]="40 57" [gkosten]="40 89"
    [Berechnen]="112 44" [add]="112 68" [clear]="112 92" [About]="72 110"
)

# Starts the program with these settings of the language and the number format alone.
start() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC "$@" "$program" &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tallwick$' | head -n 1) ||
        fail "no window with $*"
    xdotool windowactivate --sync "$window"
}

click() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" ${at[$1]} click 1
    sleep 0.1
}

type_into() {
    click "$1"
    xdotool key ctrl+a BackSpace type --delay 5 "$2"
}

# The whole text of a box, copied as a person would: select all, copy, paste elsewhere.
text_of() {
    printf '<untouched>' | xclip -selection clipboard -i >/dev/null 2>&1
    click "$1"
    xdotool key ctrl+a ctrl+c
    # A slow build (the sanitizers') may take a while to copy; an empty box copies nothing.
    local copied tries=0
    while copied=$(xclip -selection clipboard -o) && [[ $copied == '<untouched>' ]] &&
        ((tries++ < 20)); do
        sleep 0.1
    done
    [[ $copied == '<untouched>' ]] && copied=''
    printf '%s' "$copied"
}

expect() {
    local actual
    actual=$(text_of "$1")
    [[ $actual == "$2" ]] || fail "$1 reads '$actual', expected '$2' ($3)"
}

# Closing the window must end the program with status 0 within a second.
close_window() {
    xdotool windowactivate --sync "$window" key alt+F4
    for _ in $(seq 10); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running a second after the window closed"
    local status=0
    wait "$pid" || status=$?
    pid=''
    [[ $status -eq 0 ]] || fail "exit status $status"
}

echo "a session: Calculate, Add, Reset, an error box"
start LANG=C.UTF-8
echo "  Enter in a box runs nothing"
type_into GPIngot 12
type_into AnzIngots 100
type_into gkosten 007
for box in GPIngot AnzIngots KostenAusgabe gkosten; do
    click "$box"
    xdotool key Return
done
sleep 0.2
xdotool search --onlyvisible --name '^(Error|Version 1.1)$' >/dev/null && fail "Enter opened a box"
expect GPIngot 12 "after Enter in every box"
expect AnzIngots 100 "after Enter in every box"
expect KostenAusgabe "0 GP" "after Enter in every box"
expect gkosten 007 "after Enter in every box"
type_into gkosten 0
click Berechnen
expect KostenAusgabe "1200 GP" "after 12 x 100"
expect GPIngot "" "entries emptied"
click add
click add
expect gkosten 2400 "after Add, Add"
click clear
expect KostenAusgabe 0 "after Reset"
expect gkosten 0 "after Reset"
click add
expect gkosten 1200 "Add after Reset"

type_into AnzIngots 7
click Berechnen
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) ||
    fail "no error box for an empty price"
click clear # the window takes no clicks while the box is open
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Error$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Error$' >/dev/null && fail "Enter left the error box open"
expect AnzIngots 7 "the entry kept through the error box"
expect gkosten 1200 "Reset did nothing while the box was open"

# Escape and the window manager's close (Alt+F4) dismiss each message box.
dismiss() {
    local button=$1 title=$2 key=$3 box
    click "$button"
    box=$(timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
        fail "no box titled $title"
    xdotool windowactivate --sync "$box" key "$key"
    for _ in $(seq 20); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null || return 0
        sleep 0.1
    done
    fail "$key left the box titled $title open"
}
echo "  Escape and Alt+F4 close the message boxes"
for key in Escape alt+F4; do
    dismiss About "Version 1.1" "$key"
    dismiss Berechnen Error "$key"
done
expect gkosten 1200 "after the boxes"
close_window

echo "locale settings: half a unit times 3 in the number format, the Error box in the language"
while IFS='|' read -r settings price cost error; do
    echo "  $settings"
    # shellcheck disable=SC2086
    start $settings
    type_into GPIngot "$price"
    type_into AnzIngots 3
    click Berechnen
    expect KostenAusgabe "$cost" "$settings"
    dismiss Berechnen "$error" Escape
    close_window
done <<'CASES'
LANG=C|0.5|1.5 GP|Error
LANG=de_DE.UTF-8|0,5|1,5 GP|Fehler
LANG=not-a-locale|0.5|1.5 GP|Error
LANG=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8|0,5|1,5 GP|Error
LANG=de_DE.UTF-8 LC_ALL=en_GB.UTF-8|0.5|1.5 GP|Error
LANG=de_DE.UTF-8 LC_MESSAGES=C|0,5|1,5 GP|Error
LANG=de_DE.UTF-8 LANGUAGE=fr:de|0,5|1,5 GP|Erreur
CASES
echo "all passed"
