#!/usr/bin/env bash
# Counts the instructions (callgrind) of a list page's first frame (its skeleton) and of its
# first frame with rows beside those of the sign-in page's first frame, in turns in one
# process, each open from its show to its frame, on all of the process's threads (the QML
# loader's, the HTTP thread, the JSON decoding worker). Instructions do not move with the
# machine's load as milliseconds do. The demo backend runs on a thread of its own in the
# benchmark; its share (its connection handler, request to answer) is printed apart and
# left out of the ratio. Under valgrind the wait for the answer stretches, and the frames
# the page draws meanwhile (its skeleton's shimmer) count in: the benchmark prints them.
# The process's first open with rows (which finds no font engine or glyph of its cards yet)
# is printed against the sign-in samples and against the process's own first sign-in page.
#
#   bash scripts/list-instructions.sh [bench [opens [build-dir]]]
#
# bench: bench_order_list (default) or bench_test_list, of a Release build (default
# build-release); opens: how many of each (default 3). Run it where the benchmarks run (a
# keyring session). Takes a minute or two: everything runs under valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-bench_order_list}
opens=${2:-3}
build=${3:-build-release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.%p" \
    "$build/bench/$bench" "$opens" >"$out/bench.log" 2>"$out/valgrind.log" || {
    cat "$out/bench.log" "$out/valgrind.log" >&2
    exit 1
}

# One file per dump: "desc: Trigger: Client Request: <name>" and "totals: <instructions>".
for f in "$out"/cg.*.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
    [ -n "$name" ] || continue
    total=$(sed -n 's/^totals: //p' "$f")
    stub=$(callgrind_annotate --inclusive=yes "$f" 2>/dev/null |
        grep -m1 'StubBackend::StubBackend(QObject\*)::{lambda' | awk '{ gsub(",", "", $1); print $1 }' || true)
    echo "$name $total ${stub:-0}"
done >"$out/opens"

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1e6 }'; }
signin=$(awk '$1 == "sign-in" { print $2 }' "$out/opens" | median)
page=$(awk '$1 == "page" { print $2 }' "$out/opens" | median)
rows=$(awk '$1 == "rows" { print $2 - $3 }' "$out/opens" | median)
stub=$(awk '$1 == "rows" { print $3 }' "$out/opens" | median)
first=$(awk '$1 == "first" { print $2 - $3 }' "$out/opens" | median)
firstSignin=$(awk '$1 == "first-sign-in" { print $2 }' "$out/opens" | median)
cat "$out/bench.log"
echo "$bench, $opens opens of each, M instructions (medians):"
echo "  sign-in page, first frame:          $signin"
echo "  list page, first frame (skeleton):  $page ($(awk -v a="$page" -v b="$signin" 'BEGIN { printf "%.2f", a / b }')x)"
echo "  list with rows, first frame:        $rows ($(awk -v a="$rows" -v b="$signin" 'BEGIN { printf "%.2f", a / b }')x), without the backend's $stub"
if grep -q '^first ' "$out/opens"; then # builds before it was counted have none
    echo "  the process's first open with rows: $first ($(awk -v a="$first" -v b="$signin" 'BEGIN { printf "%.2f", a / b }')x; $(awk -v a="$first" -v b="$firstSignin" 'BEGIN { printf "%.2f", a / b }')x the process's first sign-in page, $firstSignin)"
fi
awk '{ printf "    %-8s %7.1f  backend %5.1f\n", $1, $2 / 1e6, $3 / 1e6 }' "$out/opens"
