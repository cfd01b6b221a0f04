# The window tests under Wine 10 as well: Wine 8 (Debian 12's) never ends a process that loaded
# Qt's Schannel TLS plug-in, so there a closed window that ran a job looks like a program that
# does not end; Wine 10 ends it at once. Debian 12 has no Wine 10: it runs from a minimal Debian 13
# root made with debootstrap from Debian's archive, kept in the cache outside the clone as a
# tarball (made afresh when missing) and unpacked beside it, with a Wine prefix of its own.
# Sourced by setup.sh, after the Windows set-up's own definitions.

WINE10_CACHE="${KESTROW_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrow}/wine10"
WINE10_TARBALL="$WINE10_CACHE/debian-13-wine.tar.gz"
WINE10_ROOT="$WINE10_CACHE/root"
WINE10_PREFIX="$WINE10_CACHE/wine-prefix"
# Python runs the tests' local servers; Wine's fonts give the offscreen platform its face.
WINE10_PACKAGES="wine,wine64,fonts-wine,python3"

make_wine10_tarball() {
    local uri dir
    install_packages debootstrap
    uri="$(debian_archive_uri)" || fail "could not find the Debian archive in this machine's apt sources"
    dir="$(mktemp -d /var/tmp/kestrow-wine10.XXXXXX)"
    echo "Making a minimal Debian 13 root with Wine 10 with debootstrap (about 8 minutes)"
    as_root debootstrap --variant=minbase --components=main --include="$WINE10_PACKAGES" trixie "$dir" "$uri" \
        > "$dir.log" 2>&1 || { tail -5 "$dir.log"; as_root rm -rf "$dir" "$dir.log"; fail "debootstrap could not make the Debian 13 root"; }
    as_root rm -rf "$dir"/var/cache/apt/archives/*.deb "$dir"/var/lib/apt/lists/*
    mkdir -p "$WINE10_CACHE"
    as_root tar --numeric-owner -czf "$WINE10_TARBALL.$$" -C "$dir" . && mv "$WINE10_TARBALL.$$" "$WINE10_TARBALL" \
        || fail "could not write $WINE10_TARBALL"
    as_root rm -rf "$dir" "$dir.log"
}

# The root, unpacked from the tarball it was made from, for scripts/windows/in-root.
unpack_wine10_root() {
    [ -f "$WINE10_TARBALL" ] || make_wine10_tarball
    local made
    made="$(stat -c %s.%Y "$WINE10_TARBALL")"
    if [ "$(cat "$WINE10_ROOT/.unpacked" 2>/dev/null)" != "$made" ]; then
        echo "Unpacking the Debian 13 root with Wine 10"
        as_root rm -rf "$WINE10_ROOT" && mkdir -p "$WINE10_ROOT"
        as_root tar --numeric-owner -xzf "$WINE10_TARBALL" -C "$WINE10_ROOT" || fail "could not unpack $WINE10_TARBALL"
        echo "$made" > "$WINE10_ROOT/.unpacked"
    fi
    # What the tests read and write, at the same paths inside the root as outside.
    export KESTROW_WINE_ROOT="$WINE10_ROOT"
    export KESTROW_WINE_ROOT_BINDS="$ROOT:$WINDOWS_BUILD_DIR:$WINDOWS_CACHE:$WINE10_PREFIX"
}

# The root, a Wine prefix for it, one wineserver kept for the run (as for Wine 8).
setup_wine10() {
    unpack_wine10_root
    mkdir -p "$WINE10_PREFIX"
    export WINEPREFIX="$WINE10_PREFIX"
    wine10() { "$WINDOWS_RECIPES/in-root" wine "$@" < /dev/null > /dev/null 2>&1; }
    if [ ! -f "$WINE10_PREFIX/.complete" ]; then
        wine10 cmd /c exit || fail "Wine 10 could not make its prefix"
        wine10 winecfg -v win10 || true
        touch "$WINE10_PREFIX/.complete"
    fi
    "$WINDOWS_RECIPES/in-root" wineserver -p < /dev/null > /dev/null 2>&1 || true
    wine10 cmd /c exit || fail "Wine 10 does not start"
    export KESTROW_WINE_PREFIX="$WINE10_PREFIX"
}

stop_wine10() {
    WINEPREFIX="$WINE10_PREFIX" "$WINDOWS_RECIPES/in-root" wineserver -k < /dev/null > /dev/null 2>&1 || true
}

# The tests that drive the real window and must then end, under Wine 10; the build is the one
# the Windows suite ran.
run_window_tests_under_wine10() {
    local status=0 started
    started="$(date +%s)"
    setup_wine10
    echo "Wine 10: $("$WINDOWS_RECIPES/in-root" wine --version 2>/dev/null), ready after $(( $(date +%s) - started )) s"
    (cd "$WINDOWS_BUILD_DIR" && ctest --output-on-failure -j"$(nproc)" -L window) || status=1
    stop_wine10
    echo "Window tests under Wine 10: $(( $(date +%s) - started )) s in all"
    return "$status"
}
