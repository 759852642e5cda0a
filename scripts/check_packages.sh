#!/usr/bin/env bash
# Checks the Debian packages of scripts/package.sh without installing anything into the machine:
# unpacked with dpkg-deb -x into a temporary root, their files and modes, the desktop entry,
# lintian (no error), a host program built against librfbridge-dev through pkg-config, the
# maintainer scripts against a stub udevadm, and a first start of the unpacked program by an
# unprivileged user with a fresh home: the main window shows, the Register folder and, after
# the language window's OK, CrossConfig.ini appear in the user's folder, and nothing is
# written beside the executable.
#   scripts/check_packages.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
PACKAGES=$BUILD/packages
VERSION=$(sed -n 's/^project(orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
ARCH=$(dpkg --print-architecture)
MULTIARCH=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
ORVANE=$PACKAGES/orvane_${VERSION}_${ARCH}.deb
RUNTIME=$PACKAGES/librfbridge0_${VERSION}_${ARCH}.deb
DEV=$PACKAGES/librfbridge-dev_${VERSION}_${ARCH}.deb

failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}
ok()
{
    echo "ok:   $*"
}

if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/check_packages.sh runs the program as nobody: run it as root (sudo)"
    exit 1
fi
for deb in "$ORVANE" "$RUNTIME" "$DEV"; do
    [ -f "$deb" ] || {
        echo "FAIL: $deb is missing: run scripts/package.sh first"
        exit 1
    }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK" # the unprivileged run below reads the unpacked root
ROOT=$WORK/root
for deb in "$ORVANE" "$RUNTIME" "$DEV"; do
    dpkg-deb -x "$deb" "$ROOT"
done

echo "=== files"
need()
{
    local kind=$1 path=$2
    if [ "$kind" = link ] && [ -L "$ROOT/$path" ]; then
        ok "$path -> $(readlink "$ROOT/$path")"
    elif [ "$kind" = file ] && [ -f "$ROOT/$path" ] && [ ! -L "$ROOT/$path" ]; then
        ok "$path"
    elif [ "$kind" = dir ] && [ -d "$ROOT/$path" ]; then
        ok "$path/"
    else
        fail "$path: no $kind"
    fi
}
APP=usr/lib/orvane
LIBDIR=usr/lib/$MULTIARCH
for f in orvane orvane-legacy-table orvane.installed language/ENGLISH/ENGLISH.ini \
    language/FRANCAIS/Animation.txt language/NEDERLANDS/Time.txt language/ITALIANO/Temp.txt \
    Register/RegisterSelectSlave.txt pictures/splash.gif pictures/logo.png \
    videos/Animation/Green/1.gif videos/Animation/White/18.gif FAQ/FAQ_en.pdf FAQ/FAQ_hol.pdf; do
    need file "$APP/$f"
done
need link usr/bin/orvane
[ "$(readlink "$ROOT/usr/bin/orvane")" = ../lib/orvane/orvane ] || fail "usr/bin/orvane is not ../lib/orvane/orvane"
need file usr/share/applications/orvane.desktop
for size in 48 128 256; do
    need file "usr/share/icons/hicolor/${size}x$size/apps/orvane.png"
    file "$ROOT/usr/share/icons/hicolor/${size}x$size/apps/orvane.png" | grep -q "$size x $size" ||
        fail "the $size pixel icon is not $size x $size"
done
need file usr/share/icons/hicolor/scalable/apps/orvane.svg
need file usr/lib/udev/rules.d/70-orvane.rules
cmp -s "$ROOT/usr/lib/udev/rules.d/70-orvane.rules" data/udev/70-orvane.rules ||
    fail "the installed udev rule is not data/udev/70-orvane.rules"
need file usr/share/man/man1/orvane.1.gz
for p in orvane librfbridge0 librfbridge-dev; do
    need file "usr/share/doc/$p/copyright"
    need file "usr/share/doc/$p/changelog.gz"
done
need file "$LIBDIR/librfbridge.so.0.1.0"
need link "$LIBDIR/librfbridge.so.0"
need link "$LIBDIR/librfbridge.so"
need file usr/include/rfbridge.h
need file "$LIBDIR/pkgconfig/rfbridge.pc"
soname=$(readelf -d "$ROOT/$LIBDIR/librfbridge.so.0.1.0" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = librfbridge.so.0 ] && ok "SONAME $soname" || fail "SONAME is '$soname'"
for gone in "$APP/Data" "$APP/udev" "$APP/CrossConfig.ini" "$APP/UpGrade"; do
    [ ! -e "$ROOT/$gone" ] || fail "$gone is in the package"
done

# Modes and owners as the packages hold them: programs 0755, every other file 0644, all root's.
for deb in "$ORVANE" "$RUNTIME" "$DEV"; do
    while read -r mode owner _ _ _ path _; do
        case "$mode" in
        d*) [ "$mode" = drwxr-xr-x ] || fail "$(basename "$deb"): $path is $mode" ;;
        l*) ;;
        *)
            case "$path" in
            ./usr/lib/orvane/orvane | ./usr/lib/orvane/orvane-legacy-table) want=-rwxr-xr-x ;;
            *) want=-rw-r--r-- ;;
            esac
            [ "$mode" = "$want" ] || fail "$(basename "$deb"): $path is $mode, not $want"
            ;;
        esac
        [ "$owner" = root/root ] || fail "$(basename "$deb"): $path belongs to $owner"
    done < <(dpkg-deb -c "$deb")
done
ok "modes and owners"

echo "=== desktop entry"
if desktop-file-validate "$ROOT/usr/share/applications/orvane.desktop"; then
    ok "desktop-file-validate"
else
    fail "desktop-file-validate"
fi
for l in fr nl it; do
    grep -q "^Comment\[$l\]=" "$ROOT/usr/share/applications/orvane.desktop" || fail "no Comment[$l]"
done

echo "=== lintian"
# Errors fail the check; warnings and notes are printed for the log.
if report=$(lintian --fail-on error --display-info "$ORVANE" "$RUNTIME" "$DEV" 2>&1); then
    ok "lintian: no error"
else
    fail "lintian reports errors"
fi
echo "$report" | grep -v 'running with root privileges' | sed 's/^/   /' || true

echo "=== a host program builds against librfbridge-dev"
cat >"$WORK/host.c" <<'C'
#include <rfbridge.h>
int main(void) { return Wireless_Initialize(); }
C
flags=$(PKG_CONFIG_SYSROOT_DIR=$ROOT PKG_CONFIG_LIBDIR=$ROOT/$LIBDIR/pkgconfig \
    pkg-config --cflags --libs rfbridge)
if cc -o "$WORK/host" "$WORK/host.c" $flags &&
    readelf -d "$WORK/host" | grep -q 'NEEDED.*\[librfbridge.so.0\]' &&
    LD_LIBRARY_PATH=$ROOT/$LIBDIR "$WORK/host"; then
    ok "pkg-config --cflags --libs rfbridge: $flags"
else
    fail "a host program cannot build or run against the unpacked library"
fi

echo "=== maintainer scripts"
CONTROL=$WORK/control
dpkg-deb -e "$ORVANE" "$CONTROL"
STUB=$WORK/stub
mkdir -p "$STUB"
# A udevadm that records its calls and fails: the scripts must go on regardless.
cat >"$STUB/udevadm" <<'SH'
#!/bin/sh
echo "udevadm $*" >>"$UDEVADM_LOG"
exit 1
SH
chmod 755 "$STUB/udevadm"
want_calls='udevadm control --reload-rules
udevadm trigger --subsystem-match=hidraw'
# With a private /run where it can be had, so the scripts run as shipped; else a copy of each
# with the control file's path moved into the temporary folder.
if unshare --mount --propagation private true 2>/dev/null; then
    isolated=1
else
    isolated=0
    echo "note: no private mount namespace here; the scripts run with their control path moved"
fi
run_script()
{ # script argument with-control -> prints the recorded calls, fails when the script does
    local script=$1 arg=$2 control=$3 log=$WORK/udevadm.log
    : >"$log"
    if [ "$isolated" = 1 ]; then
        unshare --mount --propagation private sh -c '
            mount -t tmpfs tmpfs /run || exit 90
            if [ "$3" = 1 ]; then mkdir -p /run/udev && : >/run/udev/control; fi
            PATH=$4:$PATH UDEVADM_LOG=$5 sh "$1" "$2"' sh "$CONTROL/$script" "$arg" "$control" "$STUB" "$log" ||
            return 1
    else
        local copy=$WORK/$script.moved fake=$WORK/run/udev/control
        sed "s|/run/udev/control|$fake|g" "$CONTROL/$script" >"$copy"
        rm -rf "$WORK/run"
        if [ "$control" = 1 ]; then mkdir -p "$WORK/run/udev" && : >"$fake"; fi
        PATH=$STUB:$PATH UDEVADM_LOG=$log sh "$copy" "$arg" || return 1
    fi
    cat "$log"
}
grep -c /run/udev/control "$CONTROL/postinst" "$CONTROL/postrm" | grep -qv ':1$' &&
    fail "each maintainer script names /run/udev/control exactly once"
for script in postinst postrm; do
    [ "$script" = postinst ] && acting=configure || acting=remove
    for arg in configure remove upgrade purge abort-upgrade failed-upgrade abort-install; do
        for control in 0 1; do
            if ! calls=$(run_script "$script" "$arg" "$control"); then
                fail "$script $arg (control file: $control) failed"
                continue
            fi
            want=""
            [ "$arg" = "$acting" ] && [ "$control" = 1 ] && want=$want_calls
            [ "$calls" = "$want" ] || fail "$script $arg (control file: $control) called: '$calls'"
        done
    done
done
ok "postinst and postrm: udevadm only on configure and remove with a udev daemon, never failing"

echo "=== first start of the unpacked program, as nobody"
PLUGIN=$BUILD/tests/package/plugins/generic/liborvane_first_run.so
cmake --build "$BUILD" -j2 --target orvane_first_run >/dev/null
mkdir -p "$WORK/plugins/generic" "$WORK/home" "$WORK/data" "$WORK/runtime"
cp "$PLUGIN" "$WORK/plugins/generic/"
chmod -R a+rX "$WORK/plugins"
chown nobody:nogroup "$WORK/home" "$WORK/data" "$WORK/runtime"
chmod 700 "$WORK/runtime"
snapshot()
{
    (cd "$ROOT" && find . -printf '%p %y %m %s %T@\n' | sort)
}
before=$(snapshot)
USERDIR=$WORK/data/orvane
status=0
(cd "$WORK" && timeout 120 setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" \
    XDG_RUNTIME_DIR="$WORK/runtime" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$WORK/plugins" QT_QPA_GENERIC_PLUGINS=orvanefirstrun \
    "$ROOT/usr/bin/orvane") >"$WORK/run.log" 2>&1 || status=$?
grep -v 'This plugin does not support' "$WORK/run.log" | sed 's/^/   /' || true
[ "$status" = 0 ] && ok "the program ran and closed" || fail "the program ended with status $status"
[ -d "$USERDIR/Register" ] && ok "Register/ is in the user's folder" ||
    fail "no Register/ in $USERDIR"
if [ -f "$USERDIR/CrossConfig.ini" ] && grep -q '^Value=ENGLISH' "$USERDIR/CrossConfig.ini"; then
    ok "CrossConfig.ini is in the user's folder"
else
    fail "no CrossConfig.ini with the chosen language in $USERDIR"
fi
[ "$(stat -c %U "$USERDIR/CrossConfig.ini" 2>/dev/null)" = nobody ] ||
    fail "CrossConfig.ini is not the user's"
after=$(snapshot)
if [ "$before" = "$after" ]; then
    ok "nothing was written beside the executable"
else
    fail "the unpacked root changed:"
    diff <(echo "$before") <(echo "$after") || true
fi
echo "the user's folder after the first start:"
(cd "$WORK/data" && find . | sort | sed 's/^/   /')

echo
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every check passed"
