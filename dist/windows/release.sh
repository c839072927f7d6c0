#!/usr/bin/env bash
# Makes Tallwick's Windows release on Debian 13 and tests it under Wine: Qt for Windows from
# Debian's source (built once, then taken from /var/cache/tallwick-windows), the program and
# its tests cross-built with MinGW-w64, the tests run as Windows programs, the installer and
# the portable zip, and the black-box check of both in brand-new Wine prefixes. Installs the
# Debian packages it needs. The release lands in build-windows/.
# Usage: dist/windows/release.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
project=$(pwd)

source scripts/packages.sh
scripts/need-packages.sh "${windows_packages[@]}" "${desktop_packages[@]}"

qt=$(dist/windows/build-qt.sh /var/cache/tallwick-windows | tail -n 1)
build=$project/build-windows
mkdir -p "$build"
# What the tests and the release check ask Windows itself (dist/windows/winprobe.cpp).
x86_64-w64-mingw32-g++-posix -O2 -Wall -Wextra -Werror -municode -static \
    dist/windows/winprobe.cpp -o "$build/winprobe.exe" -lversion
# What a Windows screen reader is told: UI Automation's client side.
x86_64-w64-mingw32-g++-posix -O2 -Wall -Wextra -Werror -municode -static \
    dist/windows/uiaprobe.cpp -o "$build/uiaprobe.exe" \
    -luiautomationcore -lole32 -loleaut32 -luuid

# configure FOLDER [CMAKE_OPTION...]: the program for Windows, built against that Qt.
configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$project/dist/windows/mingw-w64.cmake" \
        -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
        -DTALLWICK_WERROR=ON "${@:2}" >"$1.configure.log"
}

echo "== the program and its tests for Windows, against $qt"
configure "$build/program" -DBUILD_TESTING=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$project/dist/windows/wine-run.sh;$qt;$build/winprobe.exe"
cmake --build "$build/program"

echo "== the tests, as Windows programs under Wine"
tests/with-desktop.sh dist/windows/with-wine.sh \
    ctest --test-dir "$build/program" --output-on-failure --timeout 300

echo "== the installer and the portable zip"
dist/windows/package.sh "$build/program" "$qt" "$build"
name=$(basename "$(echo "$build"/Tallwick-*-setup.exe)" -setup.exe)

echo "== the same commit built again in another folder: the same bytes"
configure "$build/again" -DBUILD_TESTING=OFF
cmake --build "$build/again" --target tallwick >/dev/null
dist/windows/package.sh "$build/again" "$qt" "$build/again/release" >/dev/null
for file in "$name/tallwick.exe" "$name-portable.zip" "$name-setup.exe"; do
    cmp "$build/$file" "$build/again/release/$file" || exit 1
    echo "$file: $(sha256sum <"$build/$file" | cut -c1-16), both times"
done

echo "== signed with a throwaway certificate, and verified"
signing=$build/signing
mkdir -p "$signing"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Tallwick test signing" \
    -keyout "$signing/key.pem" -out "$signing/certificate.pem" 2>/dev/null
TALLWICK_SIGN_CERT=$signing/certificate.pem TALLWICK_SIGN_KEY=$signing/key.pem \
    dist/windows/package.sh "$build/again" "$qt" "$signing" >/dev/null
for file in "$name/tallwick.exe" "$name-setup.exe"; do
    osslsigncode verify -CAfile "$signing/certificate.pem" -in "$signing/$file" >"$signing/verify.log" ||
        { cat "$signing/verify.log"; exit 1; }
    echo "$file: signed, signature verified"
done
rm -rf "$build/again" "$signing"

echo "== the release in brand-new Wine prefixes"
tests/with-desktop.sh dist/windows/check-release.sh "$build"
