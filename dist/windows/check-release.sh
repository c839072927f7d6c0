#!/usr/bin/env bash
# The Windows release as a user meets it, each part in a brand-new Wine prefix with no Qt in
# it: the installer run silently, the program started from its Start-menu shortcut, a short
# session typed and clicked, the Error box met, Apps & features' entry read, then a silent
# uninstall that leaves the prefix as it was; the portable zip unpacked into a folder whose
# name has blanks and non-ASCII letters, run with another Qt's plugin folders in the
# environment and at 150 % display scaling, writing nothing; and a German regional format, where
# 1,5 × 3 is "4,5 GP"; and, on Windows 11, what a screen reader is told through UI Automation.
# What Windows knows of the window comes from winprobe.exe, what UI Automation tells from
# uiaprobe.exe; release.sh builds both. Run it under tests/with-desktop.sh.
# Usage: dist/windows/check-release.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
setup=$(echo "$build"/Tallwick-*-setup.exe)
zip=$(echo "$build"/Tallwick-*-portable.zip)
version=${setup##*/Tallwick-}
version=${version%-setup.exe}

if [[ -z ${TALLWICK_CHECK:-} ]]; then
    status=0
    for check in installer zip german screen-reader; do
        echo "-- $check"
        TALLWICK_CHECK=$check "$here/with-wine.sh" "$0" "$build" || status=1
    done
    exit $status
fi

wine=$TALLWICK_WINE
drive=$WINEPREFIX/drive_c
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
probe() { "$wine" "$build/winprobe.exe" "$@" | tr -d '\r'; }
window=''

# Waits for the program's window, activates it and checks what Windows knows of it.
# expect_window CLIENT_LINE
expect_window() {
    # xdotool gives up at the first window that goes while it walks the tree, as the frame of
    # the previous check's window may: search again until the window is there.
    window=''
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Tallwick$' 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "no Tallwick window came up"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 1
    local seen
    seen=$(probe window Tallwick)
    for line in "maximise box: no" "sizing border: no" "minimise box: yes" "system menu: yes" \
        "$1"; do
        grep -qxF "$line" <<<"$seen" || fail "the window is not as it should be ($line):
$seen"
    done
    # Wine hands the window's Windows icons to the desktop as its X icon.
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | paste -sd ' ')
    [[ -n $icons ]] || fail "the window has no icon"
    echo "window: $(grep client <<<"$seen"), $(grep dpi <<<"$seen"), icons: $icons"
}

# The text of the focused box, through the clipboard.
focused_text() {
    xdotool key ctrl+a ctrl+c
    sleep 0.5
    probe clipboard || echo "(nothing)"
}

# session PRICE AMOUNT COST TOTAL: types a price and an amount, Calculate, Add; reads both
# displays; then Calculate with both boxes empty, whose Error box is closed with Enter.
# Usage: session PRICE AMOUNT COST TOTAL [ERROR_TITLE]
session() {
    local error=${5:-Error}
    xdotool type --delay 50 "$1"
    xdotool key Tab
    xdotool type --delay 50 "$2"
    xdotool key Tab space Tab space Tab Tab # Calculate, Add, then into the total display
    sleep 0.5
    local total cost
    total=$(focused_text)
    xdotool key Tab
    cost=$(focused_text)
    [[ $cost == "$3" && $total == "$4" ]] ||
        fail "after $1 × $2, Calculate, Add: cost '$cost', total '$total' (expected '$3', '$4')"
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space
    timeout 10 xdotool search --sync --onlyvisible --name "^$error\$" >/dev/null ||
        fail "Calculate with both boxes empty showed no $error box"
    xdotool key Return
    sleep 1
    xdotool search --onlyvisible --name "^$error\$" >/dev/null 2>&1 &&
        fail "the $error box stayed open"
    xdotool key alt+F4
    wineserver -w
}

# The files of the prefix, but for Windows' own folder and the user's temporary files (an
# NSIS uninstaller runs from a copy of itself there, which Windows clears, not the uninstaller).
prefix_files() {
    (cd "$drive" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' -prune \
        -o -print | sort)
}

case $TALLWICK_CHECK in
installer)
    before=$(prefix_files)
    "$wine" "$setup" /S
    wineserver -w
    installed="$drive/Program Files/Tallwick"
    [[ -x $installed/tallwick.exe ]] || fail "the silent install put no tallwick.exe into Program Files"
    link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tallwick.lnk"
    [[ -e $link ]] || fail "no Start-menu shortcut Tallwick"
    entry=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallwick' |
        tr -d '\r')
    for value in "DisplayName    REG_SZ    Tallwick" "DisplayVersion    REG_SZ    $version" \
        "Publisher    REG_SZ    The Tallwick developers" \
        'DisplayIcon    REG_SZ    "C:\Program Files\Tallwick\tallwick.exe",0' \
        'UninstallString    REG_SZ    "C:\Program Files\Tallwick\uninstall.exe"' \
        'QuietUninstallString    REG_SZ    "C:\Program Files\Tallwick\uninstall.exe" /S'; do
        grep -qF "    $value" <<<"$entry" || fail "Apps & features lacks '$value':
$entry"
    done
    grep -q "EstimatedSize    REG_DWORD    0x[1-9a-f]" <<<"$entry" || fail "no EstimatedSize"
    for file in "$installed/tallwick.exe" "$setup"; do
        resource=$(probe version "$(winepath -w "$file")")
        grep -qx "ProductName: Tallwick" <<<"$resource" &&
            grep -qx "ProductVersion: $version" <<<"$resource" ||
            fail "${file##*/} says otherwise of its name and version: $resource"
    done
    # Installing again over the first install works, and the shortcut starts the program.
    "$wine" "$setup" /S
    wineserver -w
    "$wine" start /unix "$link"
    expect_window "client: 145x119 at 37,372"
    session 12 100 "1200 GP" 1200
    "$wine" "$installed/uninstall.exe" /S
    wineserver -w
    sleep 1
    wineserver -w
    after=$(prefix_files)
    [[ $after == "$before" ]] || fail "the uninstaller left the prefix otherwise than it found it:
$(diff <(echo "$before") <(echo "$after"))"
    "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallwick' \
        >/dev/null 2>&1 && fail "the uninstaller left the Apps & features entry"
    echo "installed, run from its shortcut, uninstalled without a trace"
    ;;
zip)
    folder="$drive/users/Public/Tallwick Prüfung ø"
    mkdir -p "$folder"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
        "$zip" "$folder"
    # At 150 % the window keeps its physical size.
    cat >"$WINEPREFIX/scale.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000090
REG
    "$wine" regedit /S "$(winepath -w "$WINEPREFIX/scale.reg")"
    wineserver -w
    # Another Qt's plugin folders, as another program may leave them in the environment. Qt
    # says where it looks for plugins when QT_DEBUG_PLUGINS is set, on standard error when
    # QT_FORCE_STDERR_LOGGING is.
    other="$drive/Other Qt"
    mkdir -p "$other/platforms"
    cp "$folder/Tallwick-$version/platforms/qwindows.dll" "$other/platforms/"
    touch "$WINEPREFIX/before"
    "$wine" "$build/winprobe.exe" run QT_DEBUG_PLUGINS=1 QT_FORCE_STDERR_LOGGING=1 \
        "QT_PLUGIN_PATH=C:\Other Qt" "QT_QPA_PLATFORM_PLUGIN_PATH=C:\Other Qt\platforms" \
        -- "$(winepath -w "$folder/Tallwick-$version/tallwick.exe")" 2>"$WINEPREFIX/plugins.log" &
    expect_window "client: 218x179 at 56,558"
    probe window Tallwick | grep -qx "dpi: 144" || fail "the window is not at 144 dpi"
    session 12 100 "1200 GP" 1200
    wait
    LC_ALL=C grep -aq 'Tallwick Pr.*platforms' "$WINEPREFIX/plugins.log" ||
        fail "Qt did not say where it looked for plugins:
$(head -n 20 "$WINEPREFIX/plugins.log")"
    grep -aq 'Other Qt' "$WINEPREFIX/plugins.log" &&
        fail "the program looked for plugins in another Qt's folder:
$(grep -a 'Other Qt' "$WINEPREFIX/plugins.log" | head -n 5)"
    written=$(cd "$drive" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' \
        -prune -o -newer "$WINEPREFIX/before" -type f -print)
    [[ -z $written ]] || fail "the program wrote files: $written"
    echo "ran from '${folder#"$drive"/}' at 150 %, writing nothing"
    ;;
german)
    mkdir -p "$drive/Tallwick"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
        "$zip" "$drive/Tallwick"
    # Wine takes the user's regional format from the locale of each Unix process it starts, and
    # writes it into the registry: a German one, made in the prefix so that the machine's own
    # locales stay as they are, for every Windows program of this check.
    mkdir -p "$WINEPREFIX/locale"
    localedef -i de_DE -c -f UTF-8 "$WINEPREFIX/locale/de_DE.UTF-8" 2>/dev/null ||
        [[ -e $WINEPREFIX/locale/de_DE.UTF-8 ]] || fail "no German locale (Debian package locales)"
    { export LOCPATH=$WINEPREFIX/locale LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8; } 2>/dev/null
    "$wine" "$drive/Tallwick/Tallwick-$version/tallwick.exe" &
    expect_window "client: 145x119 at 37,372"
    "$wine" reg query 'HKCU\Control Panel\International' /v sDecimal | grep -q 'REG_SZ    ,' ||
        fail "Wine did not take the German regional format"
    # And Windows' display language, which Wine takes from the same locale: German words.
    tree=$("$wine" "$build/uiaprobe.exe" tree Tallwick | tr -d '\r')
    tab=$'\t'
    for line in "edit${tab}Preis${tab}Hier den Preis eingeben.${tab}focused" \
        "edit${tab}Gesamtkosten${tab}Zeigt die Gesamtkosten${tab}-" \
        "button${tab}Berechnen${tab}Preis mit der Anzahl der Barren berechnen${tab}-" \
        "button${tab}Löschen${tab}Setzt alle Datenfelder zurück${tab}-"; do
        grep -qxF "$line" <<<"$tree" || fail "not in German: '${line//$tab/ | }'
$tree"
    done
    xwd -root -silent >"$build/german-wine.xwd"
    session 1,5 3 "4,5 GP" "4,5" Fehler
    wait
    echo "German: its words, and 1,5 × 3 = 4,5 GP; the Fehler box"
    ;;
screen-reader)
    # What a Windows screen reader is told, read through UI Automation as it reads it: each
    # control's type, name (a text box's is its heading) and tooltip, where the focus is, and
    # where Tab moves it (the focus-changed events, as UI Automation delivers them).
    "$wine" winecfg /v win11
    mkdir -p "$drive/Tallwick"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
        "$zip" "$drive/Tallwick"
    # Qt announces a result as a UI Automation notification, which Wine 10 takes and does not
    # deliver; it logs the call, with its text, on the program's standard error.
    WINEDEBUG=-all,fixme+uiautomation "$wine" "$drive/Tallwick/Tallwick-$version/tallwick.exe" \
        2>"$WINEPREFIX/program.log" &
    expect_window "client: 145x119 at 37,372"
    tree=$("$wine" "$build/uiaprobe.exe" tree Tallwick | tr -d '\r')
    echo "$tree"
    tab=$'\t'
    for line in "edit${tab}Price${tab}Enter Price here.${tab}focused" \
        "edit${tab}Amount of Ingots${tab}Enter Amount of Ingots here.${tab}-" \
        "edit${tab}Costs${tab}Displays the current Costs.${tab}-" \
        "edit${tab}Total Costs${tab}Displays the Total Costs${tab}-" \
        "button${tab}Calculate${tab}Calculate Price with Amount of Ingots${tab}-" \
        "button${tab}Add${tab}Add Costs to Total Costs${tab}-" \
        "button${tab}Reset${tab}Resets all Datafields${tab}-" \
        "button${tab}About${tab}Displays Information about the Program${tab}-"; do
        grep -qxF "$line" <<<"$tree" || fail "UI Automation does not tell '${line//$tab/ | }'"
    done
    [[ $(grep -c "${tab}focused\$" <<<"$tree") -eq 1 ]] || fail "not one element has the focus"
    tabs=$("$wine" "$build/uiaprobe.exe" tabs Tallwick 8 | tr -d '\r' | cut -f1,2)
    expected="edit${tab}Amount of Ingots
button${tab}Calculate
button${tab}Add
button${tab}Reset
edit${tab}Total Costs
edit${tab}Costs
button${tab}About
edit${tab}Price"
    [[ $tabs == "$expected" ]] || fail "Tab moves the focus otherwise:
$tabs"
    echo "Tab: $(paste -sd ',' <<<"$tabs" | tr '\t' ' ')"
    xdotool type --delay 50 12
    xdotool key Tab
    xdotool type --delay 50 100
    xdotool key Tab space Tab space # Calculate, Add
    sleep 1
    xdotool key alt+F4
    wait
    for said in '1200 GP' '1200'; do
        grep -aq "UiaRaiseNotificationEvent.*L\"$said\"" "$WINEPREFIX/program.log" ||
            fail "'$said' was not announced:
$(grep -a UiaRaise "$WINEPREFIX/program.log" | head -n 5)"
    done
    echo "announced: 1200 GP, 1200"
    ;;
esac
