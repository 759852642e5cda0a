#!/usr/bin/env bash
# Runs inside a virtual display: starts the program, waits for its main window, grabs the
# screen from outside the program, then ends it.
set -u
exe=$1
out=$2
"$exe" &
pid=$!
shown=0
for _ in $(seq 1 120); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  if xwininfo -root -tree 2>/dev/null | grep -E -q ' 708x[0-9]+\+'; then
    shown=1
    break
  fi
done
sleep 1.5
import -window root "$out"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ "$shown" = 1 ] && [ -s "$out" ]; then
  echo "Screenshot saved to $out"
  exit 0
fi
echo "The main window did not show" >&2
exit 1
