#!/usr/bin/env bash
# Builds Tallwick and runs every test headless; exits non-zero on any failure.
# Installs the Debian packages it needs first. Its stages, each reported at the end:
#   1. the normal build and its tests;
#   2. the Debian package built twice elsewhere, which must come out the same bytes;
#   3. a minute of fuzzing the cost sheet (TALLWICK_FUZZ_SECONDS to change it);
#   4. the same tests on a build with AddressSanitizer and UndefinedBehaviorSanitizer;
#   5. the whole build again with clang, warnings as errors, without fontconfig's files;
#   6. with TALLWICK_DEBIAN13=1 (CI sets it; it needs root), stage 1 again inside a brand-new
#      Debian 13 root, on Qt 6.8;
#   7. with TALLWICK_WINDOWS=1 (CI sets it; it needs root), the Windows release made in a
#      brand-new Debian 13 root, its tests run under Wine, and the installer and the zip
#      checked under Wine (scripts/windows.sh). The first run builds Qt for Windows, about half
#      an hour; later runs take it from /var/cache/tallwick-windows;
#   8. with TALLWICK_WEB=1 (CI sets it; it needs root), the browser's site made in a
#      brand-new Debian 13 root, its tests run under Node.js and the site checked in headless
#      Chromium (a desktop, phones and a tablet) and Firefox ESR (scripts/web.sh). The first
#      run builds Qt Core for WebAssembly, about 4 minutes; later runs take it from
#      /var/cache/tallwick-web.
# A stage that cannot run fails. TALLWICK_SKIP_REPRODUCIBLE=1, TALLWICK_SKIP_FUZZ=1,
# TALLWICK_SKIP_SANITIZE=1 or TALLWICK_SKIP_CLANG=1 skips one on purpose, and the summary
# says so.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
scripts/need-packages.sh "${build_packages[@]}" "${desktop_packages[@]}" "${test_packages[@]}"
# Fuzzing and the second build need clang. libFuzzer's runtime comes apart from it, in a package
# named by the clang version that the release installs (libclang-rt-14-dev on Debian 12, -19-
# on Debian 13).
if [[ -z ${TALLWICK_SKIP_FUZZ:-} || -z ${TALLWICK_SKIP_CLANG:-} ]]; then
    scripts/need-packages.sh clang
    if command -v clang >/dev/null; then
        scripts/need-packages.sh "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    fi
fi

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DBUILD_TESTING=ON -DTALLWICK_WERROR=ON "$@" >/dev/null &&
        cmake --build "$dir" -j"$(nproc)" &&
        ctest --test-dir "$dir" --output-on-failure
}

fuzz() {
    command -v clang++ >/dev/null || {
        echo "clang++ not found: install the Debian packages clang and libclang-rt-N-dev" \
            "for its version N" >&2
        return 1
    }
    fuzz/run.sh "${TALLWICK_FUZZ_SECONDS:-60}"
}

# A second compiler catches what only GCC accepts; fontconfig's pkg-config file is hidden, as
# where its development files are missing, which the build must not need.
clang_without_fontconfig() {
    command -v clang++ >/dev/null || {
        echo "clang++ not found: install the Debian package clang" >&2
        return 1
    }
    local visible dir pc
    visible=$(mktemp -d)
    for dir in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do
        for pc in "$dir"/*.pc; do
            [[ -e $pc && ${pc##*/} != fontconfig.pc ]] && ln -sf "$pc" "$visible/"
        done
    done
    rm -rf build-clang
    mkdir build-clang
    PKG_CONFIG_LIBDIR=$visible cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ \
        -DBUILD_TESTING=ON -DTALLWICK_WERROR=ON >build-clang/configure.log &&
        grep -q 'fontconfig not found' build-clang/configure.log &&
        cmake --build build-clang -j"$(nproc)"
    local status=$?
    rm -rf "$visible"
    return $status
}

summary=()
passed=0 failed=0 skipped=0
# stage NAME SKIP_VARIABLE COMMAND...
# skipped_stage NAME WHY
skipped_stage() {
    summary+=("$(printf '  %-26s skipped (%s)' "$1" "$2")")
    skipped=$((skipped + 1))
}
stage() {
    local name=$1 skip=$2 start=$SECONDS result
    shift 2
    if [[ -n ${!skip:-} ]]; then
        skipped_stage "$name" "$skip is set"
        return
    fi
    echo "== $name"
    if "$@"; then
        result=passed passed=$((passed + 1))
    else
        result=failed failed=$((failed + 1))
    fi
    local took=$((SECONDS - start))
    summary+=("$(printf '  %-26s %s in %dm %02ds' "$name" "$result" $((took / 60)) $((took % 60)))")
}

stage "build and tests" TALLWICK_SKIP_BUILD build_and_test build
stage "reproducible package" TALLWICK_SKIP_REPRODUCIBLE tests/check-reproducible.sh
stage "fuzzing" TALLWICK_SKIP_FUZZ fuzz
stage "sanitizer build and tests" TALLWICK_SKIP_SANITIZE build_and_test build-sanitize \
    -DTALLWICK_SANITIZE=ON
stage "clang, no fontconfig" TALLWICK_SKIP_CLANG clang_without_fontconfig
if [[ -n ${TALLWICK_DEBIAN13:-} ]]; then
    stage "Debian 13" TALLWICK_SKIP_DEBIAN13 scripts/in-debian-root.sh trixie
else
    skipped_stage "Debian 13" "TALLWICK_DEBIAN13 is not set"
fi
if [[ -n ${TALLWICK_WINDOWS:-} ]]; then
    stage "Windows" TALLWICK_SKIP_WINDOWS scripts/windows.sh
else
    skipped_stage "Windows" "TALLWICK_WINDOWS is not set"
fi

if [[ -n ${TALLWICK_WEB:-} ]]; then
    stage "Web" TALLWICK_SKIP_WEB scripts/web.sh
else
    skipped_stage "Web" "TALLWICK_WEB is not set"
fi

echo "== summary"
printf '%s\n' "${summary[@]}"
echo "stages: $passed passed, $failed failed, $skipped skipped"
[[ $failed -eq 0 ]]
