#!/bin/sh
# The shared library must export exactly the five entry points.
set -eu
lib=$1
got=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sort)
want=$(printf '%s\n' Wireless_Close Wireless_Initialize Wireless_Open Wireless_Receive Wireless_Send)
if [ "$got" != "$want" ]; then
    echo "exports of $lib:"; echo "$got"
    echo "expected:"; echo "$want"
    exit 1
fi
echo "$lib exports exactly:"; echo "$got"
