#!/usr/bin/env python3
"""Fails when a translation file is behind the code or wrong for it: a source text of the code
missing from a language, a translation left unfinished or empty, one whose source text the code
no longer has, or one that drops a %1 or %2 of its source text. lupdate runs on copies, so the
files themselves are left as they are.
Usage: check-translations.py LUPDATE TS_FILE... -- SOURCE..."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def faults(ts_file):
    for context in ElementTree.parse(ts_file).getroot().iter('context'):
        context_name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            where = f'{context_name} "{source}"'
            kind = translation.get('type')
            if kind == 'unfinished':
                yield f'{where} is not translated'
            elif kind in ('vanished', 'obsolete'):
                yield f'{where} is no longer in the code'
            elif not (translation.text or '').strip():
                yield f'{where} is translated as nothing'
            else:
                for marker in sorted(set(re.findall(r'%\d', source))):
                    if marker not in translation.text:
                        yield f'{where} lost {marker} in its translation'


def main():
    arguments = sys.argv[1:]
    split = arguments.index('--')
    lupdate, ts_files, sources = arguments[0], arguments[1:split], arguments[split + 1:]
    found = 0
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts_file in ts_files:
            copies.append(Path(work) / Path(ts_file).name)
            shutil.copyfile(ts_file, copies[-1])
        subprocess.run([lupdate, '-silent', '-locations', 'none', *sources, '-ts', *copies],
                       check=True)
        for copy in copies:
            for fault in faults(copy):
                print(f'{copy.name}: {fault}')
                found += 1
    if found:
        print(f'FAIL: {found} faults; `cmake --build build --target update_translations` '
              'brings the files up to date with the code, and Qt Linguist fills them in')
        return 1
    print(f'every source text translated in each of {len(ts_files)} languages')
    return 0


if __name__ == '__main__':
    sys.exit(main())
