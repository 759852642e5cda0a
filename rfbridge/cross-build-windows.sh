#!/bin/sh
# Builds rfbridge.dll with the mingw-w64 cross compiler and checks it:
# exactly the five undecorated exports, and imports from Windows system
# DLLs only (the compiler's runtime must be linked in).
# Usage: cross-build-windows.sh [build folder]. Exit 77 = skipped.
set -eu
src=$(cd "$(dirname "$0")" && pwd)
out=${1:-$src/../build-rfbridge-windows}

for tool in x86_64-w64-mingw32-gcc x86_64-w64-mingw32-objdump; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool not installed (package g++-mingw-w64-x86-64)"
        exit 77
    fi
done

cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$src/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release >"$out.configure.log" 2>&1 || { cat "$out.configure.log"; exit 1; }
cmake --build "$out" --target rfbridge
dll="$out/rfbridge.dll"
[ -f "$dll" ] || { echo "no $dll"; exit 1; }

dump=$(x86_64-w64-mingw32-objdump -p "$dll")

exports=$(printf '%s\n' "$dump" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*\([^[:space:]]*\).*/\1/p' | sort)
want=$(printf '%s\n' Wireless_Close Wireless_Initialize Wireless_Open Wireless_Receive Wireless_Send)
if [ "$exports" != "$want" ]; then
    echo "FAIL: exports of $dll:"; echo "$exports"
    exit 1
fi

imports=$(printf '%s\n' "$dump" | sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p')
status=0
for dll_name in $imports; do
    lower=$(printf '%s' "$dll_name" | tr '[:upper:]' '[:lower:]')
    case "$lower" in
        kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | user32.dll | advapi32.dll | ntdll.dll) ;;
        *) echo "FAIL: $dll imports $dll_name, which a user's Windows does not have"; status=1 ;;
    esac
done
[ $status -eq 0 ] || exit 1

echo "$dll exports:"; echo "$exports"
echo "imports:"; echo "$imports"
