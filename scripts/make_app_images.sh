#!/usr/bin/env bash
# Rebuilds the application's own images from their SVG sources in scripts/app-images/:
# the app icon at 120 and 180 px (the 40 and 60 px logos at 3x) and the light and dark
# word marks (50 px high at 3x). Needs the Qt 6 Svg development package and g++.
# Writes src/kit/icons/images/*.png (committed: the build does not run this).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/scripts/app-images"
out="$root/src/kit/icons/images"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -o "$work/render_png" "$src/render_png.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)

export QT_QPA_PLATFORM=offscreen
mkdir -p "$out"
"$work/render_png" "$src/app_icon.svg" "$out/AppIcon-40@3x.png" 120 120
"$work/render_png" "$src/app_icon.svg" "$out/AppIcon-60@3x.png" 180 180
"$work/render_png" "$src/logo_light.svg" "$out/logo_light.png" 380 150
"$work/render_png" "$src/logo_dark.svg" "$out/logo_dark.png" 380 150
ls -l "$out"
