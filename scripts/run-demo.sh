#!/usr/bin/env bash
# Installs what is needed, builds, starts the demo backend and the app against it.
# Without a display the window is shown on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh

port="${DEMO_PORT:-8765}"
./build/tests/support/velto-demo-backend --port "$port" --stomp-port "$((port + 1))" &
backend=$!
trap 'kill $backend 2>/dev/null || true' EXIT

# The demo environment file points the app at the demo backend.
env_file=build/src/app/.env.production
sed -e "s|^API_BASE_URL=.*|API_BASE_URL=http://127.0.0.1:$port|" \
    -e "s|^WEBSOCKET_URL=.*|WEBSOCKET_URL=ws://127.0.0.1:$((port + 1))/ws|" \
    deploy/.env.production.template > "$env_file"

echo "Demo backend on http://127.0.0.1:$port — sign in as the user the README names."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  ./build/src/app/velto-provider --env-file "$env_file"
else
  xvfb-run -a -s "-screen 0 1440x900x24" ./build/src/app/velto-provider --env-file "$env_file"
fi
