#!/usr/bin/env bash
# Makes the browser's site: one folder of static files (the page, with the window written from
# the control table and the page's script and style written in, the cost sheet's module, the
# web app manifest, the service worker that keeps the site for offline use, the icons and the
# licences), each compressible file also as FILE.br for a server that sends brotli, and a zip
# of the folder named with the version. Every file time is the last commit's, so the same
# commit gives the same bytes. WEB_BUILD_DIR is the build's page folder (tallwick.js,
# tallwick.wasm, window.html, window.css).
# Usage: dist/web/make-site.sh WEB_BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
build=$1 qt=$2 out=$3
version=$(sed -n 's/^project(Tallwick VERSION \([0-9.]*\).*/\1/p' "$project/CMakeLists.txt")
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$project" log -1 --format=%ct)}
site=$out/site

rm -rf "$site"
mkdir -p "$site/icons" "$site/licenses/Qt"
cp "$build/tallwick.js" "$build/tallwick.wasm" "$site/"
cp "$project/page/information.svg" "$site/icons/"
for size in 32 64 192 512; do
    cp "$project/icons/tallwick-$size.png" "$site/icons/"
done
cp "$project/LICENSE" "$site/licenses/Tallwick.txt"
cp -r "$qt/licenses/." "$site/licenses/Qt/"
cp /usr/share/doc/emscripten/copyright "$site/licenses/emscripten.txt"
cat >"$site/licenses/README.txt" <<README
Tallwick $version for the browser carries, compiled into tallwick.wasm and tallwick.js:
- Qt's core module (qtbase), built from Debian's source package; its licences and Debian's
  copyright file are in Qt/, where SOURCE names the exact package and options;
- the runtime of Emscripten ($(dpkg-query -W -f='${Version}' emscripten)), Debian's package;
  its copyright file is emscripten.txt.
Their sources: apt-get source qt6-base emscripten (Debian 13).
README

# The page's words: those of the window, the cost sheet and the page itself from each language's
# translation file, by language (as the browser names it), context and English text. The page's
# style and script are written into it, so that the window is drawn once the page itself has
# arrived, a round trip sooner on a slow network than with files of their own.
python3 - "$project/page/index.html.in" "$build/window.html" "$site/index.html" "$version" \
    "$project/page/page.css" "$build/window.css" "$project/page/page.js" \
    "$project"/translations/tallwick_*.ts <<'PYTHON'
import base64, hashlib, json, os, re, sys
import xml.etree.ElementTree as ElementTree
page, window, out, version, page_css, window_css, page_js, *translations = sys.argv[1:]
read = lambda path: open(path, encoding='utf-8').read()
style = read(page_css) + read(window_css)
script = read(page_js)
# Text that would end the element early, or change how its script is read.
for text, ends in ((style, '</style'), (script, '</script'), (script, '<!--')):
    if ends in text.lower():
        sys.exit(f'make-site.sh: the page\'s style or script holds {ends}')
digest = lambda text: "'sha256-" + base64.b64encode(
    hashlib.sha256(text.encode('utf-8')).digest()).decode() + "'"
# Nothing runs or is loaded but the site's own files and the page's own style and script, known
# by their digests: nothing from another origin, WebAssembly compiled from the site's own file.
csp = (f"default-src 'none'; script-src 'self' {digest(script)} 'wasm-unsafe-eval';"
       f" style-src {digest(style)}; img-src 'self'; connect-src 'self'; manifest-src 'self';"
       " worker-src 'self'; base-uri 'none'; form-action 'none'")
words = {}
for path in translations:
    language = os.path.basename(path)[len('tallwick_'):-len('.ts')].replace('_', '-')
    contexts = words.setdefault(language, {})
    for context in ElementTree.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation.get('type') is None and translation.text:
                contexts.setdefault(context.findtext('name'), {})[
                    message.findtext('source')] = translation.text
data = json.dumps(words, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
parts = {'CSP': csp, 'VERSION': version, 'STYLE': style, 'SCRIPT': script,
         'WORDS': data.replace('</', '<\\/'), 'WINDOW': read(window).removesuffix('\n')}
text = re.sub('@(' + '|'.join(parts) + ')@', lambda part: parts[part[1]], read(page))
open(out, 'w', encoding='utf-8').write(text)
PYTHON
sed -e "s|@VERSION@|$version|" "$here/site/manifest.webmanifest.in" >"$site/manifest.webmanifest"

# The service worker keeps every file of the site; its cache is named by their contents.
files=$(cd "$site" && find . -type f ! -name '*.br' | sed 's|^\./||' | LC_ALL=C sort)
digest=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '%s\n' './' $files | grep -v '^licenses/' | python3 -c \
    'import json, sys; print(json.dumps([line.strip() for line in sys.stdin if line.strip()]))')
sed -e "s|@VERSION@|$version|" -e "s|@DIGEST@|$digest|" -e "s|@FILES@|$list|" \
    "$here/site/sw.js.in" >"$site/sw.js"

# A server that sends brotli sends these; the rest are already compressed (PNG) or small.
(cd "$site" && for file in index.html *.js *.wasm manifest.webmanifest icons/*.svg; do
    brotli -q 11 -f -k "$file"
done)

find "$site" -exec touch -h -d "@$epoch" {} +
rm -f "$out"/Tallwick-*-web.zip
python3 - "$site" "$out/Tallwick-$version-web.zip" "Tallwick-$version-web" "$epoch" <<'PYTHON'
import os, sys, time, zipfile
site, archive, top, epoch = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
stamp = time.gmtime(max(epoch, 315532800))[:6]
with zipfile.ZipFile(archive, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as out:
    for folder, folders, names in sorted(os.walk(site)):
        for name in sorted(names):
            path = os.path.join(folder, name)
            entry = zipfile.ZipInfo(os.path.join(top, os.path.relpath(path, site)), stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(path, 'rb') as data:
                out.writestr(entry, data.read())
PYTHON
