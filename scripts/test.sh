#!/bin/sh
# Installs what the build needs, builds the sanitizer (dev) configuration and
# runs every test headless.
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev --timeout 900 -j "$(nproc)"
