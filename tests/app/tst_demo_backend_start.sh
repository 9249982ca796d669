#!/usr/bin/env bash
# How run-demo.sh starts the demo backend: it answers once the backend listens, and a
# backend that ends or never listens is reported with its reason, as a failure.
# Arguments: the source folder and the built demo backend.
set -uo pipefail
source "$1/scripts/demo-backend.sh"
program="$2"
work=$(mktemp -d)
first=""
trap 'if [ -n "$first" ]; then kill "$first" 2>/dev/null; fi; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_demo_backend "$program" 0 0 "$work/first.log" > /dev/null || fail "the backend on free ports did not come up"
first=$demo_backend_pid
kill -0 "$first" 2> /dev/null || fail "the backend is not running after it came up"
port=$(sed -n 's|.*backend listening on http://127.0.0.1:\([0-9]*\).*|\1|p' "$work/first.log")
[ -n "$port" ] || fail "no listening line: $(cat "$work/first.log")"

# Its port is taken: the second backend ends at once.
if start_demo_backend "$program" "$port" 0 "$work/second.log" > /dev/null 2> "$work/why"; then
  fail "a backend that could not listen was taken as started"
fi
grep -q "stopped before it was listening" "$work/why" || fail "no reason given: $(cat "$work/why")"

# A program that never listens is given up after the wait, and stopped.
printf '#!/bin/sh\nexec sleep 60\n' > "$work/silent"
chmod +x "$work/silent"
if DEMO_BACKEND_WAIT=1 start_demo_backend "$work/silent" 0 0 "$work/silent.log" > /dev/null 2> "$work/why"; then
  fail "a backend that never listened was taken as started"
fi
grep -q "did not start listening within 1 seconds" "$work/why" || fail "no reason given: $(cat "$work/why")"
sleep 0.5
if kill -0 "$demo_backend_pid" 2> /dev/null; then fail "the silent program was left running"; fi
echo "PASS"
