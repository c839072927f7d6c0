#!/usr/bin/env bash
# Builds Tallwick and starts it on the current display.
# Installs the Debian packages it needs first; needs no test tool.
set -euo pipefail
cd "$(dirname "$0")"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "run.sh: Tallwick is a desktop program and needs a desktop session, but neither" \
        "DISPLAY nor WAYLAND_DISPLAY is set" >&2
    exit 1
fi

source scripts/packages.sh
scripts/need-packages.sh "${build_packages[@]}"

cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tallwick
exec build/app/tallwick "$@"
