#!/usr/bin/env bash
# Installs what is missing, builds (Release, tests on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/check_includes.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=ON
cmake --build build
cd build
ctest --output-on-failure -j2 --timeout 300
