#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs every test there, as scripts/test.sh does. Any report fails its test: undefined
# behaviour stops the program, and so does a leak that scripts/sanitizers/lsan.supp does not
# name.
# Extra arguments go to ctest (e.g. -R tst_api_service).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables only: enough for the reports to name files and lines.
# Warnings stay warnings here: the plain build enforces them, and the sanitizers make the
# compiler warn about things it does not warn about otherwise.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DVELTO_WERROR=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"

supp="$PWD/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

bash scripts/test-session.sh ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" "$@"
