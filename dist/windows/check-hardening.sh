#!/usr/bin/env bash
# Reads from their PE headers that the program and the Qt DLLs and plugins built for it have
# the protections Windows offers: a randomised place in 64-bit address space (DYNAMIC_BASE with
# HIGH_ENTROPY_VA), no running of data (NX_COMPAT), and GCC's stack protector (__stack_chk_fail,
# imported from libssp or linked in from MinGW's own library: the symbols tell, so run it before
# stripping). MinGW's runtime DLLs, as Debian built them, are listed but not judged.
# Usage: dist/windows/check-hardening.sh RELEASE_FOLDER
set -euo pipefail
cd "$1"
status=0
for file in tallwick.exe Qt6*.dll platforms/*.dll styles/*.dll lib*.dll; do
    header=$(x86_64-w64-mingw32-objdump -p "$file")
    flags=$(sed -n 's/^DllCharacteristics[[:space:]]*//p' <<<"$header")
    missing=()
    (((0x$flags & 0x20) != 0)) || missing+=(HIGH_ENTROPY_VA)
    (((0x$flags & 0x40) != 0)) || missing+=(DYNAMIC_BASE)
    (((0x$flags & 0x100) != 0)) || missing+=(NX_COMPAT)
    grep -q '__stack_chk_fail' <<<"$header" ||
        x86_64-w64-mingw32-nm "$file" 2>/dev/null | grep ' T __stack_chk_fail$' >/dev/null ||
        missing+=("stack protector")
    if [[ ${#missing[@]} -eq 0 ]]; then
        echo "$file: 0x$flags, stack protector"
    elif [[ $file == lib*.dll ]]; then
        echo "$file: 0x$flags, without ${missing[*]} (MinGW's runtime, as Debian builds it)"
    else
        echo "FAIL: $file lacks ${missing[*]} (DllCharacteristics 0x$flags)" >&2
        status=1
    fi
done
exit $status
