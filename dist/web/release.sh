#!/usr/bin/env bash
# Makes Tallwick's site for the browser on Debian 13 and tests it: Qt Core for WebAssembly from
# Debian's source (built once, then taken from /var/cache/tallwick-web), the cost sheet's
# module, the page's window and the tests built with Debian's Emscripten, the tests run under
# Node.js, the site made twice to the same bytes, and the site checked in headless Chromium
# (a desktop, phones and a tablet, with axe-core), Firefox ESR, WebKit and Lighthouse, and heard
# with Debian 13's Orca in Chromium and Firefox. Installs the Debian packages it needs.
# The site lands in build-web/site, its zip beside it.
# Usage: dist/web/release.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
project=$(pwd)

source scripts/packages.sh
scripts/need-packages.sh "${web_packages[@]}"

qt=$(dist/web/build-qt.sh /var/cache/tallwick-web | tail -n 1)
build=$project/build-web
mkdir -p "$build"
source dist/web/emsdk.sh "$build/emsdk"

# configure FOLDER [CMAKE_OPTION...]: the browser's build against that Qt.
configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
        -DTALLWICK_WERROR=ON "${@:2}" >"$1.configure.log" || {
        tail -n 20 "$1.configure.log" >&2
        return 1
    }
}

echo "== the cost sheet's module, the page's window and the tests, against $qt"
configure "$build/program" -DBUILD_TESTING=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="node;$project/dist/web/run-test.cjs"
cmake --build "$build/program"

echo "== the tests, under Node.js"
ctest --test-dir "$build/program" --output-on-failure --timeout 300

echo "== the site"
dist/web/make-site.sh "$build/program/page" "$qt" "$build"
ls -l "$build/site" | awk 'NR > 1 { print "  " $5, $9 }'

echo "== the same commit built again in another folder: the same bytes"
configure "$build/again" -DBUILD_TESTING=OFF
cmake --build "$build/again" >/dev/null
dist/web/make-site.sh "$build/again/page" "$qt" "$build/again"
zip=$(basename "$(echo "$build"/Tallwick-*-web.zip)")
cmp "$build/$zip" "$build/again/$zip"
echo "$zip: $(sha256sum <"$build/$zip" | cut -c1-16), both times"
rm -rf "$build/again"

echo "== the site in headless Chromium"
check=$build/check
mkdir -p "$check"
cp tests/page/package.json tests/page/package-lock.json tests/page/*.mjs dist/web/serve.mjs \
    "$check/"
(cd "$check" && npm ci --no-audit --no-fund --ignore-scripts \
    --cache /var/cache/tallwick-web/npm >"$check/npm.log" 2>&1) || {
    tail -n 20 "$check/npm.log" >&2
    exit 1
}
node "$check/check-site.mjs" "$build/site"
echo "== the site in headless Firefox ESR"
node "$check/check-firefox.mjs" "$build/site"
echo "== the site judged by Lighthouse"
node "$check/lighthouse.mjs" "$build/site"
scripts/need-packages.sh "${webkit_packages[@]}"
echo "== the site in WebKit (WebKitGTK $(dpkg-query -W -f='${Version}' webkit2gtk-driver))"
localedef -i de_DE -f UTF-8 de_DE.UTF-8
tests/with-desktop.sh node "$check/check-webkit.mjs" "$build/site"
scripts/need-packages.sh "${page_reader_packages[@]}"
for browser in chromium firefox; do
    echo "== the site heard with Orca $(dpkg-query -W -f='${Version}' orca) in $browser"
    tests/with-desktop.sh tests/page/screen-reader.sh "$build/site" "$browser"
done
