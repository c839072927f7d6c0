#!/usr/bin/env bash
# Makes Tallwick's site for the browser, on Debian alone: in a brand-new Debian 13 root, from
# the work tree as it is, dist/web/release.sh builds Qt Core for WebAssembly from Debian's
# source with Debian's Emscripten (once: it is kept in /var/cache/tallwick-web), builds the
# cost sheet's module, the page's window and the tests, runs them, makes the site and checks
# it in headless Chromium, Firefox ESR and WebKit, judges it with axe-core and Lighthouse, hears
# it with Debian 13's Orca; then with this machine's Orca. The site lands in build-web/. Needs
# root and the package mirror.
# Usage: scripts/web.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cache=/var/cache/tallwick-roots

source "$project/scripts/debian-root.sh"
debian_root_start web trixie "$cache"
debian_root_mount /var/cache/tallwick-web var/cache/tallwick-web
# The npm registry is reached as this machine reaches it, through the certificate authorities
# it adds of its own (a proxy's, say).
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$debian_root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$debian_root/usr/local/share/ca-certificates/"
fi
"$project/scripts/copy-work-tree.sh" "$debian_root/root/tallwick"
rm -rf "$debian_root/root/tallwick/build-web"
debian_root_run bash -c 'cd /root/tallwick && dist/web/release.sh'
rm -rf "$project/build-web"
cp -r "$debian_root/root/tallwick/build-web/site" "$project/build-web"
cp "$debian_root"/root/tallwick/build-web/Tallwick-*-web.zip "$project/build-web/"
ls -l "$project/build-web"

# Heard with this machine's Orca too (Debian 12's, 43) in both browsers, as release.sh hears it
# with Debian 13's (48) in the root.
source "$project/scripts/packages.sh"
"$project/scripts/need-packages.sh" "${page_reader_packages[@]}"
for browser in chromium firefox; do
    echo "== the site heard with Orca $(dpkg-query -W -f='${Version}' orca) in $browser"
    "$project/tests/with-desktop.sh" "$project/tests/page/screen-reader.sh" \
        "$project/build-web" "$browser"
done
