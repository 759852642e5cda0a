#!/usr/bin/env bash
# Checks (or with --fix, applies) clang-format over our C and C++ sources. The generated glyph
# tables keep the generator's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files -co --exclude-standard | grep -E '\.(c|cpp|h)$' | grep -vxF cross/GlyphTables.cpp)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i $files
  exit 0
fi
bad=$(for f in $files; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done)
if [ -n "$bad" ]; then
  echo "not formatted (run scripts/check_format.sh --fix):"
  echo "$bad"
  exit 1
fi
echo "format: clean"
