#!/bin/sh
# Regenerates cross/GlyphTables.cpp. Needs the fonts on this machine (not the build):
#   apt-get install xfonts-base; apt-get download console-setup-linux && dpkg -x it somewhere,
#   or install it, and pass its consolefonts folder as $1.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
consolefonts=${1:-/usr/share/consolefonts}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
c++ -std=c++20 -O1 -Wall -Wextra "$here/GenerateGlyphs.cpp" -o "$tmp/gen" \
    $(pkg-config --cflags --libs freetype2 zlib)
"$tmp/gen" /usr/share/fonts/X11/misc/5x8.pcf.gz "$consolefonts/Lat15-VGA8.psf.gz" \
    "$consolefonts/Lat15-VGA16.psf.gz" "$root/cross/GlyphTables.cpp"
