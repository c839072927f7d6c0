#!/usr/bin/env bash
# Copies the project's work tree as it is, committed or not (what git ignores left out), with
# its history, into a folder; each file gets the time of copying, as in a fresh checkout.
# Usage: scripts/copy-work-tree.sh DESTINATION
set -euo pipefail
to=$1
cd "$(dirname "$0")/.."
mkdir -p "$to"
{ git ls-files -co --exclude-standard && find .git -type f; } |
    while IFS= read -r file; do [[ -e $file ]] && printf '%s\n' "$file"; done |
    tar -cf - -T - | tar -xmf - -C "$to"
