#!/usr/bin/env bash
# Installs what is needed, builds, starts the demo backend and the app against it.
# Without a display the window is shown on a virtual one (Xvfb). Without a D-Bus session
# (a bare console, a container) the app gets a private one with a freshly unlocked
# keyring, so that the session is kept in a real protected store as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh

source scripts/demo-backend.sh
port="${DEMO_PORT:-8765}"
keyring_home=""
backend_log=$(mktemp)
demo_backend_pid=""
cleanup() {
  if [ -n "$demo_backend_pid" ]; then kill "$demo_backend_pid" 2>/dev/null || true; fi
  rm -f "$backend_log"
  if [ -n "$keyring_home" ]; then rm -rf "$keyring_home"; fi
}
trap cleanup EXIT
# The app is started only against a backend that listens.
start_demo_backend ./build/tests/support/velto-demo-backend "$port" "$((port + 1))" "$backend_log" || exit 1

# The demo environment file points the app at the demo backend.
env_file=build/src/app/.env.production
sed -e "s|^API_BASE_URL=.*|API_BASE_URL=http://127.0.0.1:$port|" \
    -e "s|^WEBSOCKET_URL=.*|WEBSOCKET_URL=ws://127.0.0.1:$((port + 1))/ws|" \
    -e "s|^MAP_TILE_URL=.*|MAP_TILE_URL=http://127.0.0.1:$port/tiles/{z}/{x}/{y}.png|" \
    -e "s|^MAPS_API_URL=.*|MAPS_API_URL=http://127.0.0.1:$port|" \
    -e "s|^IP_LOCATION_URL=.*|IP_LOCATION_URL=http://127.0.0.1:$port/ip|" \
    deploy/.env.production.template > "$env_file"

run_app() {
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    ./build/src/app/velto-provider --env-file "$1"
  else
    xvfb-run -a -s "-screen 0 1440x900x24" ./build/src/app/velto-provider --env-file "$1"
  fi
}
export -f run_app

echo "Demo backend on http://127.0.0.1:$port — sign in as the user the README names."
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  run_app "$env_file"
else
  # A throw-away keyring for this run only, unlocked with a random password.
  keyring_home=$(mktemp -d)
  mkdir -p "$keyring_home/keyrings" "$keyring_home/run"
  chmod 700 "$keyring_home/run"
  echo "No D-Bus session: starting a private one with a keyring for this run."
  KEYRING_HOME="$keyring_home" dbus-run-session -- bash -c '
    set -euo pipefail
    head -c 24 /dev/urandom | base64 | XDG_DATA_HOME="$KEYRING_HOME" XDG_RUNTIME_DIR="$KEYRING_HOME/run" \
      gnome-keyring-daemon --unlock --replace --components=secrets >/dev/null 2>&1
    run_app "$0"
  ' "$env_file"
fi
