#!/usr/bin/env bash
# Rebuilds the shipped Lucide icon font: installs the pinned lucide-static package
# (scripts/icon-font/package-lock.json) into a temporary folder and keeps only the
# glyphs listed in src/kit/assets/lucide_glyphs.txt, with their code points as they are.
# Needs node/npm and pyftsubset (Debian package "fonttools").
# Writes src/kit/assets/lucide.ttf and src/kit/assets/LICENSE.lucide.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
assets="$root/src/shell/assets"

command -v npm >/dev/null || { echo "npm is missing" >&2; exit 1; }
command -v pyftsubset >/dev/null || { echo "pyftsubset is missing: apt-get install fonttools" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/scripts/icon-font/package.json" "$root/scripts/icon-font/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts --silent)
pkg="$work/node_modules/lucide-static"

unicodes="$(grep -oE '^U\+[0-9A-Fa-f]{4,5}' "$assets/lucide_glyphs.txt" | paste -sd, -)"
[ -n "$unicodes" ] || { echo "no glyphs listed" >&2; exit 1; }

# Drop hinting, layout tables and glyph names: the app addresses glyphs by code point only.
pyftsubset "$pkg/font/lucide.ttf" \
  --unicodes="$unicodes" \
  --output-file="$assets/lucide.ttf" \
  --no-hinting --layout-features='' --drop-tables+=GSUB,GPOS,GDEF --name-IDs='*' --notdef-outline

cp "$pkg/LICENSE" "$assets/LICENSE.lucide"
echo "lucide-static $(node -p "require('$pkg/package.json').version"): $(echo "$unicodes" | tr ',' '\n' | wc -l) glyphs -> $assets/lucide.ttf"
