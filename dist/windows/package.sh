#!/usr/bin/env bash
# Makes the Windows release from a cross build: a folder with the program and exactly the DLLs
# and plugins it loads, the licence texts of what it carries, a portable zip of that folder and
# an NSIS installer. Every program and DLL is stripped; every file gets the time of the
# last commit, so that the same commit gives the same program and zip bytes. With
# TALLWICK_SIGN_CERT and TALLWICK_SIGN_KEY (PEM files) the program and the installer are
# signed with osslsigncode.
# Usage: dist/windows/package.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
qt=$2
mkdir -p "$3"
out=$(cd "$3" && pwd)
triplet=x86_64-w64-mingw32

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct)}
name=Tallwick-$version
stage=$out/$name
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"

sign() {
    [[ -n ${TALLWICK_SIGN_CERT:-} && -n ${TALLWICK_SIGN_KEY:-} ]] || return 0
    osslsigncode sign -certs "$TALLWICK_SIGN_CERT" -key "$TALLWICK_SIGN_KEY" \
        -n Tallwick -h sha256 -in "$1" -out "$1.signed" >/dev/null
    mv "$1.signed" "$1"
}

cp "$build/app/tallwick.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/"*.dll "$stage/styles/"

# Qt's own words (a box's right-click menu, OK) in each language the program has words for,
# in the folder beside it where the program looks for them: Debian's build of the translations
# of the same Qt version (qt6-translations-l10n). Swedish has none there; the program carries
# those few words itself.
qt_version=$(sed -n 's/^qt6-base \([0-9.]*\).*/\1/p' "$qt/licenses/SOURCE")
qt_words=/usr/share/qt6/translations
words_version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
[[ $words_version == "$qt_version"[+-]* ]] || {
    echo "Qt's translations are of $words_version, the Qt for Windows is $qt_version" >&2
    exit 1
}
mkdir -p "$stage/translations"
for ts in "$here/../../translations"/tallwick_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#tallwick_}
    if [[ -e $qt_words/qtbase_$language.qm ]]; then
        cp "$qt_words/qtbase_$language.qm" "$stage/translations/"
    fi
done

# Every DLL that one of these files names and that is not Windows' own, from Qt or from MinGW's
# runtime, and the DLLs those name in turn.
runtime_dirs=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(realpath "$("$triplet-g++-posix" -print-file-name="$dll")")")")
done
declare -A runtime_packages=()
pending=("$stage/tallwick.exe" "$stage/platforms/"*.dll "$stage/styles/"*.dll)
while [[ ${#pending[@]} -gt 0 ]]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        [[ -e $stage/$dll ]] && continue
        for dir in "$qt/bin" "${runtime_dirs[@]}"; do
            if [[ -e $dir/$dll ]]; then
                cp "$dir/$dll" "$stage/"
                pending+=("$stage/$dll")
                [[ $dir == "$qt/bin" ]] ||
                    runtime_packages[$(dpkg -S "$dir/$dll" | cut -d: -f1)]=1
                break
            fi
        done
    done < <("$triplet-objdump" -p "$file" | sed -n 's/^\tDLL Name: //p')
done
"$here/check-hardening.sh" "$stage"
# No symbols: they would more than double the download. strip writes the time into each
# file's header, SOURCE_DATE_EPOCH's where it is set.
SOURCE_DATE_EPOCH=$epoch "$triplet-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
sign "$stage/tallwick.exe"

cp "$here/../../LICENSE" "$stage/licenses/Tallwick.txt"
cp -r "$qt/licenses" "$stage/licenses/Qt"
for package in "${!runtime_packages[@]}"; do
    cp "/usr/share/doc/$package/copyright" "$stage/licenses/$package.txt"
done
{
    echo "Tallwick $version for 64-bit Windows carries:"
    echo
    echo "- Qt: $(cat "$qt/licenses/SOURCE"). Its licences are in Qt/; its source:"
    echo "  apt-get source qt6-base=$(sed -n 's/^qt6-base \([^,]*\),.*/\1/p' "$qt/licenses/SOURCE")"
    echo "- Qt's translations (translations/) from the Debian package qt6-translations-l10n" \
        "$words_version; its source:"
    echo "  apt-get source $(dpkg-query -W -f='${source:Package}=${source:Version}' \
        qt6-translations-l10n)"
    for package in $(printf '%s\n' "${!runtime_packages[@]}" | sort); do
        echo "- MinGW-w64's runtime from the Debian package $package" \
            "$(dpkg-query -W -f='${Version}' "$package"), built from the source package" \
            "$(dpkg-query -W -f='${source:Package}' "$package"); licence in $package.txt; its source:"
        echo "  apt-get source $(dpkg-query -W -f='${source:Package}=${source:Version}' "$package")"
    done
} >"$stage/licenses/README.txt"
# Windows' own editor wants CRLF line ends.
find "$stage/licenses" -type f -exec sed -i 's/\r*$/\r/' {} +

find "$stage" -exec touch -h -d "@$epoch" {} +

# The zip: sorted entries, the commit's time, no owner or permission bits of this machine.
python3 - "$out" "$name" "$out/$name-portable.zip" "$epoch" <<'PY'
import os, sys, time, zipfile
root, name, target, epoch = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
stamp = time.gmtime(epoch)[:6]
files = []
for folder, dirs, names in os.walk(os.path.join(root, name)):
    files += [os.path.join(folder, n) for n in names]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for path in sorted(files):
        info = zipfile.ZipInfo(os.path.relpath(path, root).replace(os.sep, "/"), stamp)
        info.compress_type = zipfile.ZIP_DEFLATED
        info.external_attr = 0o644 << 16
        info.create_system = 0  # MS-DOS: the archive says nothing of Unix owners or modes
        with open(path, "rb") as f:
            z.writestr(info, f.read(), compresslevel=9)
PY

# The installer installs exactly the files of the folder and its uninstaller removes exactly
# those, then the folders, if nothing else is in them.
(
    cd "$stage"
    find . -type f | sort | while read -r file; do
        dir=$(dirname "${file#./}")
        [[ $dir == . ]] && dir='' || dir=\\${dir//\//\\}
        printf 'SetOutPath "$INSTDIR%s"\nFile "%s"\n' "$dir" "$stage/${file#./}"
    done
) >"$out/install-files.nsh"
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    find . -type d ! -name . | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$out/uninstall-files.nsh"
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
    -DFILES="$out/install-files.nsh" -DUNFILES="$out/uninstall-files.nsh" \
    -DICON="$here/../../icons/tallwick.ico" -DSIZE_KB="$size_kb" \
    "$here/tallwick.nsi"
sign "$out/$name-setup.exe"
echo "$out/$name-setup.exe"
echo "$out/$name-portable.zip"
