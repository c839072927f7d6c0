#!/usr/bin/env bash
# Remakes the program's icons from tallwick.svg: PNGs in true colour at 32, 64, 192 and 512
# pixels and in 256 colours (palette PNG) at 32 pixels; a Windows .ico holding those and the
# sizes Windows looks for at other display scales; a macOS .icns at the sizes macOS looks for.
# Needs rsvg-convert, ImageMagick, icoutils and icnsutils.
set -euo pipefail
cd "$(dirname "$0")"
../scripts/need-packages.sh librsvg2-bin imagemagick icoutils icnsutils

rsvg-convert -w 32 -h 32 tallwick.svg -o tallwick-32.png
rsvg-convert -w 64 -h 64 tallwick.svg -o tallwick-64.png
# The browser's site: a page's and an installed web app's icons.
rsvg-convert -w 192 -h 192 tallwick.svg -o tallwick-192.png
rsvg-convert -w 512 -h 512 tallwick.svg -o tallwick-512.png
convert tallwick-32.png -strip -colors 256 PNG8:tallwick-32-256colours.png

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Windows picks from the .ico the size its display scaling asks for: 16, 20 and 24 pixels for
# title bars and lists at 100, 125 and 150 %, 32, 40 and 48 for the desktop and Alt+Tab, 256
# (stored as PNG) for Explorer's large views.
for size in 16 20 24 40 48 256; do
    rsvg-convert -w "$size" -h "$size" tallwick.svg -o "$work/ico-$size.png"
done
icotool -c -o tallwick.ico "$work"/ico-{16,20,24}.png tallwick-32-256colours.png \
    tallwick-32.png "$work"/ico-{40,48}.png tallwick-64.png -r "$work/ico-256.png"

for size in 16 32 48 128 256 512; do
    rsvg-convert -w "$size" -h "$size" tallwick.svg -o "$work/$size.png"
done
png2icns tallwick.icns "$work"/{16,32,48,128,256,512}.png >/dev/null
