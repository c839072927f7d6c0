#!/usr/bin/env bash
# Checks that a program carries the protections it is built with, as checksec reports them:
# full RELRO, a stack canary, a stack that cannot execute and a position-independent
# executable. Reads the ELF with readelf alone. It lists the calls to glibc's checked
# (fortified) functions without judging their number: the compiler checks a call only where it
# knows the size of the buffer written to; the test fortify-probe shows that it does.
set -euo pipefail
program=$1

headers=$(readelf -hW "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf --dyn-syms -W "$program")

failures=()
grep -q 'Type:[[:space:]]*DYN' <<<"$headers" && grep -qE 'FLAGS_1.*\bPIE\b' <<<"$dynamic" ||
    failures+=("not a position-independent executable")
grep -q 'GNU_RELRO' <<<"$segments" && grep -qE '\(BIND_NOW\)|FLAGS.*\bBIND_NOW\b|FLAGS_1.*\bNOW\b' <<<"$dynamic" ||
    failures+=("no full RELRO (a read-only relocation segment, bound at start)")
grep -qE 'GNU_STACK([[:space:]]+0x[0-9a-f]+){5}[[:space:]]+RW[[:space:]]' <<<"$segments" ||
    failures+=("an executable stack")
grep -q '__stack_chk_fail' <<<"$symbols" || failures+=("no stack canary")

if [[ ${#failures[@]} -gt 0 ]]; then
    printf '%s\n' "${failures[@]/#/$program: }" >&2
    exit 1
fi
fortified=$(grep -oE '\b__[a-z0-9_]+_chk@' <<<"$symbols" | tr -d @ | sort -u | tr '\n' ' ' || true)
echo "$program: PIE, full RELRO, NX, canary; fortified calls: ${fortified:-none}"
