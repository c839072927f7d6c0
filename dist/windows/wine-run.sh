#!/usr/bin/env bash
# Runs a Windows program under Wine, finding Qt's DLLs and plugins in QT_PREFIX and MinGW's
# runtime DLLs where Debian's cross compiler keeps them: how CMake runs the cross-built tests
# (CMAKE_CROSSCOMPILING_EMULATOR). Variables named QT_*, which Wine does not hand on, reach the
# program through WINPROBE (winprobe.exe). Needs WINEPREFIX and DISPLAY, as with-wine.sh sets.
# TALLWICK_WINDOWS_VERSION (windows10, the default, or windows11) and TALLWICK_WINDOWS_THEME
# (light, the default, or dark) say which Windows the prefix pretends to be for this program.
# Usage: wine-run.sh QT_PREFIX WINPROBE PROGRAM [ARG...]
set -euo pipefail
qt=$1 probe=$2
shift 2
runtime=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
done
# WINEPATH is the Windows PATH's first part; Windows looks there for a program's DLLs after the
# program's own folder.
WINEPATH="$(winepath -w "$qt/bin" "${runtime[@]}" 2>/dev/null | paste -sd ';')"
export WINEPATH
wine=${TALLWICK_WINE:-/usr/lib/wine/wine64}

# Qt picks its windows11 style from the version Windows reports, and its palette from the
# apps' theme; both are read as the program starts. The prefix is changed only when the last
# program ran as another Windows.
desktop="${TALLWICK_WINDOWS_VERSION:-windows10} ${TALLWICK_WINDOWS_THEME:-light}"
if [[ $desktop != "$(cat "$WINEPREFIX/tallwick-desktop" 2>/dev/null || echo 'windows10 light')" ]]; then
    case $desktop in
    windows10\ *) "$wine" winecfg /v win10 ;;
    windows11\ *) "$wine" winecfg /v win11 ;;
    *) echo "wine-run: no such Windows: $desktop" >&2 && exit 2 ;;
    esac
    case $desktop in
    *\ light) light=1 ;;
    *\ dark) light=0 ;;
    *) echo "wine-run: no such theme: $desktop" >&2 && exit 2 ;;
    esac
    "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d $light /f >/dev/null
    wineserver -w
    echo "$desktop" >"$WINEPREFIX/tallwick-desktop"
fi
settings=()
for name in $(compgen -e | grep '^QT_' || true); do
    settings+=("$name=${!name}")
done
# A Qt test's report reaches no pipe under Wine; given "-o FILE,txt" it is printed from there.
report=''
for ((i = 2; i < $#; i++)); do
    [[ ${!i} == -o ]] && next=$((i + 1)) && [[ ${!next} == *,txt ]] && report=${!next%,txt}
done
[[ -n $report ]] && rm -f "$report"
status=0
if [[ ${#settings[@]} -eq 0 ]]; then
    "$wine" "$@" || status=$?
else
    "$wine" "$probe" run "${settings[@]}" -- "$(winepath -w "$1")" "${@:2}" || status=$?
fi
[[ -n $report && -e $report ]] && cat "$report"
exit $status
