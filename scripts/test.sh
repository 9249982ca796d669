#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test with ctest (inside the session that
# scripts/test-session.sh sets up for the protected-store tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Assertions stay on; debug info is left out, which keeps the build tree a fraction of its size.
bash scripts/build.sh -DCMAKE_CXX_FLAGS_DEBUG=-g0
bash scripts/test-session.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)"
