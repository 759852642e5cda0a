#!/usr/bin/env bash
# Checks that the program's includes follow the floors:
#   core/ includes only core/;  ui/ only core/ and ui/;  nothing but app/ and main.cpp includes app/;
#   link/, cross/, editors/, settings/ include core/, ui/ (from their window files only) and
#   each other's plain headers, never a window of another folder;  rfbridge/ includes nothing
#   of the program.
# A window file is one listed among a folder's ORVANE_GUI_SOURCES in its sources.cmake.
# Prints every wrong include as file:line and fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders="core ui link cross editors settings app"
gui_stems=$(for d in $folders; do
  [ -f "$d/sources.cmake" ] || continue
  awk '/ORVANE_GUI_SOURCES/ {g=1; next} /^\)/ {g=0} g && NF {print $1}' "$d/sources.cmake"
done | sed -E 's/\.(cpp|h)$//' | sort -u)

is_gui() { grep -qxF "$1" <<<"$gui_stems"; }

files=$(git ls-files -co --exclude-standard -- $folders rfbridge main.cpp | grep -E '\.(c|cpp|h)$' || true)
status=0
for f in $files; do
  src_dir=${f%%/*}
  [ "$f" = main.cpp ] && src_dir=main
  src_stem=${f%.*}
  while IFS=: read -r line inc; do
    [ -n "$inc" ] || continue
    t=${inc%%/*}
    [ "$t" = "$inc" ] && continue # same folder, no prefix
    case " $folders " in *" $t "*) ;; *) continue ;; esac
    why=""
    case "$src_dir" in
      core) [ "$t" = core ] || why="core/ includes only core/" ;;
      ui) case "$t" in core|ui) ;; *) why="ui/ includes only core/ and ui/" ;; esac ;;
      rfbridge) why="rfbridge/ includes nothing of the program" ;;
      app|main) ;;
      link|cross|editors|settings)
        case "$t" in
          core) ;;
          ui) is_gui "$src_stem" || why="only window files include ui/" ;;
          app) why="only app/ and main.cpp include app/" ;;
          "$src_dir") ;;
          *) if is_gui "${inc%.*}"; then why="a window of another folder"; fi ;;
        esac ;;
    esac
    if [ -z "$why" ] && [ "$t" = app ] && [ "$src_dir" != app ] && [ "$src_dir" != main ]; then
      why="only app/ and main.cpp include app/"
    fi
    if [ -n "$why" ]; then
      echo "$f:$line: #include \"$inc\": $why"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$f" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
done
[ $status -eq 0 ] && echo "includes: the floors hold"
exit $status
