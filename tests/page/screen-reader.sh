#!/usr/bin/env bash
# What a blind user hears of the site in a browser: serves the site on 127.0.0.1, opens it with
# a brand-new profile in Chromium or Firefox ESR, not headless, on the desktop that
# with-desktop.sh gives, starts the Orca screen reader, drives the page by keyboard alone and
# checks what Orca says (../orca-session.sh): the session the desktop's test plays, each result
# said once, and never a result that a later command has replaced.
# Usage: with-desktop.sh screen-reader.sh SITE_FOLDER chromium|firefox
set -euo pipefail
site=$1 browser=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../orca-session.sh"
orca_start

node "$here/../../dist/web/serve.mjs" "$site" >"$work/serve.log" &
kill_at_exit $!
for _ in $(seq 50); do
    url=$(grep -o 'http://[^ ]*' "$work/serve.log" || true)
    [[ -n $url ]] && break
    sleep 0.1
done
[[ -n $url ]] || fail "the site was not served: $(cat "$work/serve.log")"

case $browser in
chromium)
    setsid chromium --no-sandbox --user-data-dir="$work/profile" --no-first-run \
        --disable-background-networking --disable-component-update \
        --force-renderer-accessibility --app="$url" >"$work/browser.log" 2>&1 &
    ;;
firefox)
    mkdir "$work/profile"
    GNOME_ACCESSIBILITY=1 setsid firefox-esr --profile "$work/profile" --no-remote \
        --new-instance "$url" >"$work/browser.log" 2>&1 &
    ;;
*)
    echo "usage: screen-reader.sh SITE_FOLDER chromium|firefox" >&2
    exit 2
    ;;
esac
kill_at_exit $!
heard 0 "Price entry." 300 || fail "the price box was not read as the page opened"
# The cost sheet's code arrives after the window: it is there once Calculate answers.
sleep 2

# Since the last press, Orca has said none of these: results that are no longer there.
none_of() {
    sleep 1
    local line
    for line in "$@"; do
        [[ $(times_said "$line") -eq 0 ]] || fail "Orca said '$line' again, a result no longer there"
    done
}

echo "Calculate and Add are spoken once each, while the focus stays on the button"
press "type 12" "2"
press "key Tab" "Amount of Ingots entry."
press "type 100" "0"
press "key Tab" "Calculate push button."
press "key space" "1200 GP"
press "key Tab" "Add push button."
press "key space" "1200"
press "key space" "2400"
[[ $(times_said "2400") -eq 1 ]] || fail "the total was said more than once"
press "key Tab" "Reset push button."
press "key space"
none_of "1200 GP" "1200" "2400"

echo "an Error box is read once, title, words and OK; the focus back is said, nothing stale"
press "key shift+Tab" "Add push button."
press "key shift+Tab" "Calculate push button."
press "key space" "Error dialog Please enter Price and Amount of Ingots." "OK push button."
sleep 1
[[ $(times_said "Error dialog Please enter Price and Amount of Ingots.") -eq 1 ]] ||
    fail "the Error box was read more than once"
press "key Return" "Calculate push button."
none_of "1200 GP" "2400"

echo "the same result twice is said twice"
for _ in 1 2; do
    press "key shift+Tab" "Amount of Ingots entry."
    press "key shift+Tab" "Price entry."
    press "type 2"
    press "key Tab"
    press "type 3"
    press "key Tab" "Calculate push button."
    press "key space" "6 GP"
done

echo "the About box is read once; Escape closes it, and where the focus went is said"
press "key shift+Tab" "Amount of Ingots entry."
press "key shift+Tab" "Price entry."
press "key shift+Tab" "About push button."
press "key space" \
    "Version 1.1 dialog Written by tallwick@example.org -- https://tallwick.example.org" \
    "OK push button."
press "key Escape" "About push button."
none_of "6 GP"

echo "Orca said:"
sed 's/^/  /' "$speech"
echo "all passed"
