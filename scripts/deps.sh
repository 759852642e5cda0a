#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing. clang with its
# runtimes (libFuzzer, sanitizers) and llvm's symbolizer serve the fuzz and sanitizer runs;
# dpkg-dev, file, lintian and desktop-file-utils build and check the Debian packages.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6 qt6-image-formats-plugins
  libhidapi-dev libudev-dev libzip-dev pxlib-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick x11-utils
  fonts-comic-neue fonts-wine fonts-liberation2 fonts-dejavu-core
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  git clang-format clang libclang-rt-14-dev llvm
  dpkg-dev file lintian desktop-file-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
