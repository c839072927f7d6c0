#!/usr/bin/env bash
# Remakes the program's icons from tallwick.svg: PNGs in true colour at 32 and 64 pixels and in
# 256 colours (palette PNG) at 32 pixels; a Windows .ico holding those three; a macOS .icns at
# the sizes macOS looks for. Needs rsvg-convert, ImageMagick, icoutils and icnsutils.
set -euo pipefail
cd "$(dirname "$0")"
../scripts/need-packages.sh librsvg2-bin imagemagick icoutils icnsutils

rsvg-convert -w 32 -h 32 tallwick.svg -o tallwick-32.png
rsvg-convert -w 64 -h 64 tallwick.svg -o tallwick-64.png
convert tallwick-32.png -strip -colors 256 PNG8:tallwick-32-256colours.png

icotool -c -o tallwick.ico tallwick-32-256colours.png tallwick-32.png tallwick-64.png

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 128 256 512; do
    rsvg-convert -w "$size" -h "$size" tallwick.svg -o "$work/$size.png"
done
png2icns tallwick.icns "$work"/{16,32,48,128,256,512}.png >/dev/null
