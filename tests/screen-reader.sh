#!/usr/bin/env bash
# What a blind user hears: starts the Orca screen reader, drives the program by keyboard alone
# and checks what Orca says, line by line (orca-session.sh). Run it under with-desktop.sh.
# Usage: screen-reader.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/orca-session.sh"
orca_start

setsid "$program" 2>"$work/program.log" &
pid=$!
kill_at_exit "$pid"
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
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"

# What the program writes lands in the user's journal. A question from the screen reader that
# the program cannot answer costs a warning line each, and Orca asks hundreds about a message
# box that is gone.
lines=$(wc -l <"$work/program.log")
[[ $lines -lt 20 ]] || fail "the program wrote $lines lines while Orca read it, most often:
$(sort "$work/program.log" | uniq -c | sort -rn | head -n 5)"

echo "in German: the names, the Error box's words and its button"
before=$(wc -l <"$speech")
LANGUAGE=de LANG=de_DE.UTF-8 setsid "$program" 2>"$work/program.log" &
pid=$!
kill_at_exit "$pid"
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tallwick$' | head -n 1) ||
    fail "no window came up in German"
xdotool windowactivate --sync "$window"
heard "$before" "Preis text." || fail "the price box was not read in German"
press "key Tab" "Anzahl Barren text." "Hier die Anzahl der Barren eingeben."
press "key Tab" "Berechnen push button."
press "key space" "alert Fehler." "Bitte Preis und Anzahl der Barren eingeben." "OK push button."
press "key Return" "Berechnen push button."
xdotool key alt+F4

echo "Orca said:"
sed 's/^/  /' "$speech"
echo "the program wrote $lines lines"
echo "all passed"
