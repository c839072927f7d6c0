#!/usr/bin/env bash
# What a blind user hears: starts the Orca screen reader, drives the program by keyboard alone
# and checks what Orca says, line by line, from its debug output (with no sound device Orca
# speaks nowhere else, and still logs every utterance). Run it under with-desktop.sh; Orca's
# settings live in a temporary home, so nothing of the user's changes.
# Usage: screen-reader.sh PROGRAM
set -euo pipefail
program=$1
command -v orca >/dev/null || {
    echo "FAIL: the screen reader orca is not installed (Debian package orca)" >&2
    exit 1
}
work=$(mktemp -d)
pid='' orca_pid=''

cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    [[ -n $orca_pid ]] && kill "$orca_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

speech=$work/speech
fail() {
    echo "FAIL: $*" >&2
    echo "Orca said:" >&2
    sed 's/^/  /' "$speech" >&2
    exit 1
}

# Orca starts only where no other Orca of the same user runs: wait for one that another test
# run started to end; a screen reader the user runs stays, and the test says so.
for _ in $(seq 120); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.5
done
if others=$(pgrep -u "$(id -u)" -x orca); then
    fail "another Orca of this user runs (process $others); Orca allows one per user"
fi

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache GSETTINGS_BACKEND=memory
: >"$speech"
"$(dirname "$0")/orca-speech.py" "$speech" "$work/orca.log" orca -u "$work/prefs" &
orca_pid=$!

# What a user hears, without the words in which Orca versions differ for the same thing:
# Orca 43 says "Calculate push button." and "notification 1200 GP.", Orca 48 "Calculate
# button.", Orca 51 ends a line without the full stop.
same_words() {
    sed -E 's/^notification //; s/ push button/ button/; s/\.$//'
}

# Waits up to the given tenths of a second for Orca to say LINE, word for word but for the
# above, after the first FROM lines of what it said.
heard() {
    local from=$1 line=$2 tenths=${3:-100}
    line=$(same_words <<<"$line")
    for _ in $(seq "$tenths"); do
        tail -n +"$((from + 1))" "$speech" | same_words | grep -qxF -- "$line" && return 0
        sleep 0.1
    done
    return 1
}

# press "XDOTOOL COMMAND" LINE...: Orca must say each LINE after the command. Then a moment
# for the events that follow what it said (where the caret went, say) to reach it too.
from=0
press() {
    local command=$1
    shift
    from=$(wc -l <"$speech")
    # shellcheck disable=SC2086
    xdotool $command
    for line in "$@"; do
        heard "$from" "$line" || fail "after '$command' Orca did not say '$line'"
    done
    sleep 0.3
}

# How often Orca said LINE since the last press.
times_said() {
    tail -n +"$((from + 1))" "$speech" | same_words | grep -cxF -- "$(same_words <<<"$1")" || true
}

heard 0 "Screen reader on." 200 || fail "Orca did not start: $(tail -n 3 "$work/orca.log")"

"$program" 2>"$work/program.log" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tallwick$' | head -n 1) ||
    fail "no window came up"
xdotool windowactivate --sync "$window"
heard 0 "Price text." || fail "the price box was not read at start"

echo "Calculate and Add are spoken at once, while the focus stays on the button"
press "type 12" "2"
press "key Tab" "Amount of Ingots text."
press "type 100" "0"
press "key Tab" "Calculate push button."
press "key space" "notification 1200 GP."
press "key Tab" "Add push button."
press "key space" "notification 1200."
press "key space" "notification 2400."
press "key Tab" "Reset push button."

echo "a display is read once, in full, when Tab reaches it"
press "key Tab" "Total Costs text." "2400 selected." "Displays the Total Costs."
[[ $(times_said "2400 selected.") -eq 1 && $(times_said "2400") -eq 0 ]] ||
    fail "the total was read more than once"
press "key Tab" "Costs text." "1200 GP selected." "Displays the current Costs."
[[ $(times_said "1200 GP selected.") -eq 1 && $(times_said "1200 GP") -eq 0 ]] ||
    fail "the cost was read more than once"
press "key Tab" "About push button."

echo "word by word in a box, without a freeze"
press "key Tab" "Price text."
press "key 1 2 space 3 4" "4"
# Ctrl stays down as a person's finger would: let go at once, Orca may take the caret's move
# for one by a character.
xdotool keydown ctrl
press "key Left" "34"
press "key Left" "12"
press "key Right" "12"
press "key Right" "34"
xdotool keyup ctrl

echo "an error box is read with its title, prompt and button"
press "key Tab" "Amount of Ingots text."
press "key Tab" "Calculate push button."
press "key space" "alert Error." "Please enter Amount of Ingots." "OK push button."
press "key Return" "Calculate push button."
press "key Tab" "Add push button."
press "key Tab" "Reset push button."
press "key space"
press "key shift+Tab" "Add push button."
press "key shift+Tab" "Calculate push button."
press "key space" "alert Error." "Please enter Price and Amount of Ingots." "OK push button."
press "key Return" "Calculate push button."

echo "Shift+Tab goes back through the order, round to the last control"
press "key shift+Tab" "Amount of Ingots text."
press "key shift+Tab" "Price text."
press "key shift+Tab" "About push button."

echo "the About box is read like an error box"
press "key space" "alert Version 1.1." \
    "Written by tallwick@example.org -- https://tallwick.example.org" "OK push button."
press "key Return" "About push button."

xdotool key alt+F4
for _ in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs three seconds after Alt+F4"
status=0
wait "$pid" || status=$?
pid=''
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"

# What the program writes lands in the user's journal. A question from the screen reader that
# the program cannot answer costs a warning line each, and Orca asks hundreds about a message
# box that is gone.
lines=$(wc -l <"$work/program.log")
[[ $lines -lt 20 ]] || fail "the program wrote $lines lines while Orca read it, most often:
$(sort "$work/program.log" | uniq -c | sort -rn | head -n 5)"

echo "Orca said:"
sed 's/^/  /' "$speech"
echo "the program wrote $lines lines"
echo "all passed"
