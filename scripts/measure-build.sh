#!/usr/bin/env bash
# Measures what CI pays: a clean configure and build of everything (app, demo backend,
# tests, benchmarks; Debug without debug info, as scripts/test.sh builds) and one run of
# every test, pinned to two cores and without the compiler cache. Prints the wall-clock
# and processor times of the build and of the tests, and where the build's time went.
#
#   bash scripts/measure-build.sh [build-dir [cmake options...]]
#
# The build folder (default build-measure) is made afresh; options go to the configure
# step (e.g. -DVELTO_BUILD_BENCH=OFF).
# VELTO_MEASURE_CORES picks the cores (default 0,1; empty: no pinning, for measuring
# processor time on a busy machine, where wall-clock times mean little).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-measure}
shift || true
cores=${VELTO_MEASURE_CORES-0,1}
pin=()
if [ -n "$cores" ]; then
    pin=(taskset -c "$cores")
fi
jobs=$("${pin[@]}" nproc)
export CCACHE_DISABLE=1

rm -rf "$dir"
mkdir -p "$dir"
log="$dir/measure" # its times and logs, inside the build folder
start=$(date +%s)
/usr/bin/time -f '%e %U %S' -o "$log.configure.time" "${pin[@]}" cmake -S . -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 "$@" >/dev/null
/usr/bin/time -f '%e %U %S' -o "$log.build.time" "${pin[@]}" cmake --build "$dir" --parallel "$jobs" >"$log.build.log"

# The tests as scripts/test.sh runs them: a private D-Bus session with an unlocked keyring.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
set +e
HOME="$test_home" XDG_DATA_HOME="$test_home/.local/share" XDG_CONFIG_HOME="$test_home/.config" \
XDG_RUNTIME_DIR="$test_home/run" /usr/bin/time -f '%e %U %S' -o "$log.test.time" "${pin[@]}" bash -c '
    mkdir -p "$HOME/.local/share/keyrings" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
    dbus-run-session -- bash -c "printf pw | gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null
        ctest --test-dir \"$0\" --output-on-failure --parallel \"$1\"" ' "$dir" "$jobs" >"$log.test.log" 2>&1
tests_rc=$?
set -e
end=$(date +%s)

minutes() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }
report() { # name, "wall user sys"
    read -r wall user sys <"$2"
    printf '%-10s wall %s, processor %s (user+sys)\n' "$1" "$(minutes "$wall")" "$(minutes "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')")"
}
echo "cores: ${cores:-all} ($jobs jobs)"
report configure "$log.configure.time"
report build "$log.build.time"
report tests "$log.test.time"
echo "total      wall $(minutes $((end - start)))"
grep -E '^[0-9]+% tests passed|tests failed' "$log.test.log" || true

# Where the build's time went: the steps' summed times by kind, then the slowest steps. A step
# with several outputs has a line for each (same times, same command hash): counted once.
awk -F'\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ {
    t = ($2 - $1) / 1000; out = $4
    if (out ~ /qmlcache.*\.o$/) kind = "QML cache compile"
    else if (out ~ /\.o$/ && out ~ /^(tests|bench)\//) kind = "test and bench compile"
    else if (out ~ /\.o$/) kind = "library compile"
    else if (out ~ /\.gch$/) kind = "precompiled header"
    else if (out ~ /\.a$/) kind = "archive"
    else if (out ~ /_autogen\//) kind = "generate (moc, rcc, qmlcachegen, ...)"
    else if (out !~ /\./ || out ~ /velto-/) kind = "link"
    else kind = "generate (moc, rcc, qmlcachegen, ...)"
    sum[kind] += t; n[kind]++
} END { for (k in sum) printf "  %-40s %7.1f s in %4d steps\n", k, sum[k], n[k] }' "$dir/.ninja_log" | sort -k2 -rn
echo "slowest steps:"
# (awk, not head: head would stop reading, and sort's broken pipe would end the script.)
awk -F'\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | awk 'NR <= 8'
exit $tests_rc
