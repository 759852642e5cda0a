#!/usr/bin/env bash
# Builds the Debian packages into build/packages/: orvane_<version>_amd64.deb (the program),
# librfbridge0 and librfbridge-dev (the radio library). Uses the Release build of ./test.sh in
# build/, so a tree already tested is packaged without compiling it again; from a clean clone
# it builds only what the packages hold. scripts/check_packages.sh checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# /usr: the library's folder and its pkg-config file follow the install prefix.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
# orvane brings the helper beside it and the content of build/app.
cmake --build build -j2 --target orvane rfbridge package_content
rm -rf build/packages
(cd build && cpack -G DEB)
ls -l build/packages/*.deb
