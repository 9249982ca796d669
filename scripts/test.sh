#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test with ctest.
# The protected-store tests talk to a real Secret Service: ctest runs inside a
# private D-Bus session with a freshly unlocked gnome-keyring and a throw-away HOME.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Assertions stay on; debug info is left out, which keeps the build tree a fraction of its size.
bash scripts/build.sh -DCMAKE_CXX_FLAGS_DEBUG=-g0

test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home" XDG_DATA_HOME="$test_home/.local/share" XDG_CONFIG_HOME="$test_home/.config"
export XDG_RUNTIME_DIR="$test_home/run"
mkdir -p "$HOME/.local/share/keyrings" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
  set -euo pipefail
  printf pw | gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null
  ctest --test-dir build --output-on-failure --parallel "$(nproc)"
'
