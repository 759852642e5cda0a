#!/usr/bin/env bash
# Installs what is missing, builds (Release), stages build/app and starts the program from it.
# Without a display the program runs on a virtual one; a screenshot of the main window is
# saved to build/screenshots/main.png and the program is ended.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target orvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mkdir -p build/screenshots
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/screenshot.sh build/app/orvane build/screenshots/main.png
fi
exec build/app/orvane
