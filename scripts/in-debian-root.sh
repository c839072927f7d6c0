#!/usr/bin/env bash
# The test command's first stage, the build and its tests, inside a brand-new Debian root of
# another release, on the work tree as it is: as a contributor on that release runs it. The
# minimal root and the packages it downloads are kept in CACHE_DIR for the next time; all else
# is made anew. Needs root and the package mirror.
# Usage: scripts/in-debian-root.sh RELEASE [CACHE_DIR]
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
release=$1
cache=${2:-/var/cache/tallwick-roots}

source "$project/scripts/debian-root.sh"
debian_root_start in-debian-root "$release" "$cache"
"$project/scripts/copy-work-tree.sh" "$debian_root/root/tallwick"
debian_root_run bash -c 'cd /root/tallwick && TALLWICK_SKIP_REPRODUCIBLE=1 TALLWICK_SKIP_FUZZ=1 \
    TALLWICK_SKIP_SANITIZE=1 TALLWICK_SKIP_CLANG=1 ./test.sh'
