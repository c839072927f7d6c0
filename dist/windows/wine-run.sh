#!/usr/bin/env bash
# Runs a Windows program under Wine, finding Qt's DLLs and plugins in QT_PREFIX and MinGW's
# runtime DLLs where Debian's cross compiler keeps them: how CMake runs the cross-built tests
# (CMAKE_CROSSCOMPILING_EMULATOR). Variables named QT_*, which Wine does not hand on, reach the
# program through WINPROBE (winprobe.exe). Needs WINEPREFIX and DISPLAY, as with-wine.sh sets.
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
