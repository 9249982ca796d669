#!/usr/bin/env bash
# Rebuilds the shipped health icon drawings: installs the pinned @iconify-json/healthicons
# package (scripts/health-icons/package-lock.json) into a temporary folder and writes three
# SVG documents per drawing listed in scripts/health-icons/drawings.txt (see generate.mjs),
# plus the set's licence, into src/kit/icons/health/. Needs node/npm (node 18 or newer).
# The output is committed: the build itself needs no network.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
here="$root/scripts/health-icons"
out="$root/src/kit/icons/health"

command -v npm >/dev/null || { echo "npm is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts --silent)
pkg="$work/node_modules/@iconify-json/healthicons"

mkdir -p "$out"
node "$here/generate.mjs" "$pkg/icons.json" "$here/drawings.txt" "$out"

# The package carries its licence in info.json (MIT, by the icon set's authors) rather
# than as a file: write the MIT text with the holder and source it names.
node -e '
const info = require(process.argv[1]);
if (info.license.spdx !== "MIT") { console.error("licence changed: " + info.license.spdx); process.exit(1); }
const pkg = require(process.argv[2]);
console.log(`Health icon drawings from ${pkg.name} ${pkg.version} (icon set ${info.name} ${info.version})
Source: ${info.author.url}
Licence: ${info.license.url}

MIT License

Copyright (c) ${info.author.name}

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.`);
' "$pkg/info.json" "$pkg/package.json" > "$out/LICENSE.healthicons"
echo "licence -> $out/LICENSE.healthicons"
