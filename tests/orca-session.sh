# What the screen-reader tests share; sourced by them. Starts the Orca screen reader and checks
# what it says, line by line, from its debug output (with no sound device Orca speaks nowhere
# else, and still logs every utterance). Run under with-desktop.sh; Orca's settings live in a
# temporary home, so nothing of the user's changes.
#   orca_start             starts Orca and waits until it says it is on
#   press "XDOTOOL COMMAND" LINE...
#                          Orca must say each LINE after the command
#   heard FROM LINE [TENTHS]
#                          whether Orca says LINE after its first FROM lines, within the time
#   times_said LINE        how often Orca said LINE since the last press
#   fail WHY               ends the test, with what Orca said
#   kill_at_exit PID       a process of the test's, ended with it (with its process group, if
#                          it leads one: start it with setsid)
# Its temporary folder is $work; what Orca said is in $speech.
command -v orca >/dev/null || {
    echo "FAIL: the screen reader orca is not installed (Debian package orca)" >&2
    exit 1
}
work=$(mktemp -d)
speech=$work/speech
at_exit=()
orca_pid=''

orca_cleanup() {
    local pid
    # A browser leaves helpers behind that go on writing to its profile for a moment: the
    # whole process group goes (kill_at_exit's processes lead their own), and the folder
    # goes once they all have.
    for pid in "${at_exit[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    done
    [[ -n $orca_pid ]] && kill "$orca_pid" 2>/dev/null
    wait 2>/dev/null || true
    for pid in "${at_exit[@]}"; do
        for _ in $(seq 50); do
            kill -0 -- "-$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    rm -rf "$work" 2>/dev/null || { sleep 1 && rm -rf "$work"; } ||
        echo "warning: could not remove $work" >&2
}
trap orca_cleanup EXIT

kill_at_exit() {
    at_exit+=("$1")
}

fail() {
    echo "FAIL: $*" >&2
    echo "Orca said:" >&2
    sed 's/^/  /' "$speech" >&2
    exit 1
}

orca_start() {
    # Orca starts only where no other Orca of the same user runs: wait for one that another
    # test run started to end; a screen reader the user runs stays, and the test says so.
    local others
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
    "$(dirname "${BASH_SOURCE[0]}")/orca-speech.py" "$speech" "$work/orca.log" \
        orca -u "$work/prefs" &
    orca_pid=$!
    heard 0 "Screen reader on." 200 || fail "Orca did not start: $(tail -n 3 "$work/orca.log")"
}

# What a user hears, without the words in which Orca versions differ for the same thing:
# Orca 43 says "Calculate push button." and "notification 1200 GP.", Orca 48 "Calculate
# button.", Orca 51 ends a line without the full stop. A page's dialog is read by Orca 43 as
# "Error dialog Please enter Price.", its name, role and description, by Orca 48 as "Error
# Please enter Price.", its name and text.
same_words() {
    sed -E 's/^notification //; s/ push button/ button/; s/ dialog / /; s/\.$//'
}

heard() {
    local from=$1 line=$2 tenths=${3:-100}
    line=$(same_words <<<"$line")
    for _ in $(seq "$tenths"); do
        tail -n +"$((from + 1))" "$speech" | same_words | grep -qxF -- "$line" && return 0
        sleep 0.1
    done
    return 1
}

# After the command, a moment for the events that follow what Orca said (where the caret went,
# say) to reach it too.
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

times_said() {
    tail -n +"$((from + 1))" "$speech" | same_words | grep -cxF -- "$(same_words <<<"$1")" || true
}
