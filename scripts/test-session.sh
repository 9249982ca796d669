#!/usr/bin/env bash
# Runs the given command (a ctest run) as the tests need it: the protected-store tests talk
# to a real Secret Service, so it runs inside a private D-Bus session with a freshly
# unlocked gnome-keyring and a throw-away HOME.
set -euo pipefail
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home" XDG_DATA_HOME="$test_home/.local/share" XDG_CONFIG_HOME="$test_home/.config"
export XDG_RUNTIME_DIR="$test_home/run"
mkdir -p "$HOME/.local/share/keyrings" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
  set -euo pipefail
  printf pw | gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null
  "$@"
' bash "$@"
