# ---- Windows x86-64 from this Linux machine: Debian's MinGW-w64, the dependencies built once
# from Debian's own sources into a cache outside the clone (named by their recipes, so later
# clones, CI runs and the package step reuse them), and the suite run under Wine.

WINDOWS_CACHE="${KESTROW_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrow}/windows"
WINDOWS_BUILD_DIR="${KESTROW_WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
WINDOWS_RECIPES="$ROOT/scripts/windows"
WINDOWS_TOOLCHAIN="$ROOT/cmake/x86_64-w64-mingw32.cmake"
SHARED_TOOLCHAINS="$ROOT/../shared/toolchains"
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools nasm wine wine64 fonts-wine dpkg-dev
                  libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev libassuan-mingw-w64-dev libksba-mingw-w64-dev
                  libnpth-mingw-w64-dev libz-mingw-w64-dev librsvg2-bin icoutils nsis zip unzip)

# A dependency's cache folder, named by everything that makes it.
windows_dependency_dir() { # NAME FILE...
    echo "$WINDOWS_CACHE/$1-$(cat "${@:2}" | sha256sum | cut -c1-16)"
}

# Unpacks the Debian source packages of this machine's own release into DIR.
private_apt_source() { # DIR PACKAGE[=VERSION]...
    local dir="$1" codename
    shift
    codename="$(debian_codename)" || fail "found no Debian codename in /etc/os-release"
    mkdir -p "$dir"
    echo "Fetching the Debian sources of $*" >&2
    (cd "$dir" && private_apt source deb-src "$codename $codename-updates" source "$@") \
        || fail "could not fetch the sources of $*"
}

install_windows_qt() {
    local dir
    dir="$(windows_dependency_dir qt "$WINDOWS_RECIPES/qt.recipe" "$WINDOWS_RECIPES/qt-6.4.2-directwrite.patch" \
        "$WINDOWS_TOOLCHAIN" "$WINDOWS_RECIPES/build-qt.sh")"
    WINDOWS_QT="$dir/qt6-mingw"
    export KESTROW_WINDOWS_QT="$WINDOWS_QT" # the Windows presets' Qt
    [ -f "$WINDOWS_QT/.complete" ] && return 0
    local stage="$dir.new" archive="$SHARED_TOOLCHAINS/qt-6.4.2-mingw-w64-x86_64-posix.tar.xz" sum
    rm -rf "$stage" && mkdir -p "$stage"
    sum="$(awk '$1 == "sha256" {print $2}' "$SHARED_TOOLCHAINS/recipe.txt" 2>/dev/null || true)"
    if [ -f "$archive" ] && cmp -s "$WINDOWS_RECIPES/qt.recipe" "$SHARED_TOOLCHAINS/recipe.txt" \
        && cmp -s "$WINDOWS_RECIPES/qt-6.4.2-directwrite.patch" "$SHARED_TOOLCHAINS/qt-6.4.2-directwrite.patch" \
        && [ "$(sha256sum < "$archive" | cut -c1-64)" = "$sum" ]; then
        echo "Unpacking Qt 6.4.2 for Windows, built by this very recipe"
        tar -xJf "$archive" -C "$stage" || fail "could not unpack $archive"
    else
        echo "Building Qt 6.4.2 for Windows from Debian's source (about 30 minutes on two cores)"
        private_apt_source "$stage/src" qt6-base=6.4.2+dfsg-10
        "$WINDOWS_RECIPES/build-qt.sh" "$stage/src" "$stage/qt6-mingw" "$WINDOWS_TOOLCHAIN" \
            "$WINDOWS_RECIPES/qt-6.4.2-directwrite.patch" > "$stage/build.log" 2>&1 \
            || fail "the Qt build failed; see $stage/build.log"
        rm -rf "$stage/src"
    fi
    touch "$stage/qt6-mingw/.complete"
    rm -rf "$dir" && mv "$stage" "$dir"
}

# A tool built from Debian's sources by its script: FFmpeg (with lame and opus) and gpgv.
install_windows_tool() { # NAME SCRIPT SOURCE_PACKAGE...
    local name="$1" script="$2" dir
    shift 2
    dir="$(windows_dependency_dir "$name" "$script")"
    WINDOWS_TOOL_DIR="$dir/bin"
    [ -f "$dir/.complete" ] && return 0
    echo "Building $name for Windows from Debian's sources of $* (several minutes)"
    rm -rf "$dir.new" && mkdir -p "$dir.new"
    private_apt_source "$dir.new/src" "$@"
    nice -n 5 "$script" "$dir.new/src" "$dir.new" > "$dir.new/build.log" 2>&1 \
        || fail "the $name build failed; see $dir.new/build.log"
    rm -rf "$dir.new/src"
    touch "$dir.new/.complete"
    rm -rf "$dir" && mv "$dir.new" "$dir"
}

# One Wine prefix for the build, made once, with one wineserver kept for the run: a wineserver
# started inside a test would hold CTest's pipes open.
WINDOWS_WINE_PREFIX="$WINDOWS_CACHE/wine-prefix"
start_windows_wine() {
    export WINEPREFIX="$WINDOWS_WINE_PREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    if [ ! -f "$WINEPREFIX/.complete" ]; then
        wine cmd /c exit < /dev/null > /dev/null 2>&1 || fail "Wine could not make its prefix"
        wine winecfg -v win10 < /dev/null > /dev/null 2>&1 || true
        touch "$WINEPREFIX/.complete"
    fi
    # One may be running already for this prefix (an earlier run's): then that one serves.
    wineserver -p < /dev/null > /dev/null 2>&1 || true
    wine cmd /c exit < /dev/null > /dev/null 2>&1 || fail "Wine does not start"
}

# Deno for Windows from the npm registry, the version Linux runs; sets WINDOWS_DENO.
install_windows_deno() {
    fetch_deno win32-x64
    WINDOWS_DENO="$DENO_BINARY"
    # Its licence text is in the main package, not the platform one.
    fetch_npm_package "deno@$DENO_VERSION" "$ROOT/.tools/deno/main-$DENO_VERSION"
    WINDOWS_DENO_LICENSE="$ROOT/.tools/deno/main-$DENO_VERSION/package/LICENSE"
    [ -f "$WINDOWS_DENO_LICENSE" ] || fail "the deno package brought no LICENSE"
}

# Every checkout of this machine shares the cache: one set-up at a time makes what is missing
# there, the others wait and then find it made.
lock_windows_cache() { mkdir -p "$WINDOWS_CACHE" && exec 9>"$WINDOWS_CACHE/.lock" && flock 9; }
unlock_windows_cache() { exec 9>&-; }

setup_windows() {
    install_packages "${WINDOWS_PACKAGES[@]}"
    lock_windows_cache
    install_windows_qt
    install_windows_tool ffmpeg "$WINDOWS_RECIPES/build-ffmpeg.sh" lame opus ffmpeg
    WINDOWS_FFMPEG="$WINDOWS_TOOL_DIR"
    install_windows_tool gpgv "$WINDOWS_RECIPES/build-gpgv.sh" gnupg2
    WINDOWS_GPGV="$WINDOWS_TOOL_DIR"
    unlock_windows_cache
    # The MinGW runtime the programs need beside Qt's DLLs.
    WINDOWS_RUNTIME="$WINDOWS_CACHE/mingw-runtime"
    mkdir -p "$WINDOWS_RUNTIME"
    cp -u /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libgcc_s_seh-1.dll,libstdc++-6.dll} \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$WINDOWS_RUNTIME/"
    start_windows_wine
}

build_windows() {
    export KESTROW_WINE_PREFIX="$WINDOWS_WINE_PREFIX"
    # Qt's and MinGW's DLLs, and the FFmpeg and gpgv the tests find on PATH.
    local dir dlls=()
    for dir in "$WINDOWS_QT/bin" "$WINDOWS_RUNTIME" "$WINDOWS_FFMPEG" "$WINDOWS_GPGV"; do
        dlls+=("Z:${dir//\//\\}") # Wine's Z: drive is /
    done
    export KESTROW_WINE_DLLS="$(IFS=';'; echo "${dlls[*]}")"
    # The offscreen platform's fonts: Wine's Tahoma alone, its desktop's face (in all of Wine's
    # fonts Qt would take the first family, Courier).
    mkdir -p "$WINDOWS_BUILD_DIR/fonts"
    ln -sfn /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINDOWS_BUILD_DIR/fonts/"
    export KESTROW_WINE_FONTS="Z:$WINDOWS_BUILD_DIR/fonts"
    (cd "$ROOT" && cmake --preset windows -B "$WINDOWS_BUILD_DIR" >/dev/null) \
        || fail "cmake could not configure the Windows build"
    cmake --build "$WINDOWS_BUILD_DIR" "$@" || fail "the Windows build failed"
}

# How many test rows skipped under Wine, and why: each reason once, with its count.
windows_skip_summary() { # CTEST_LOG
    local rows
    rows="$(grep -E '^SKIP +: ' "$1" 2>/dev/null || true)"
    echo "Rows skipped on Windows: $(printf '%s' "$rows" | grep -c . || true)"
    [ -n "$rows" ] || return 0
    printf '%s\n' "$rows" | sed -E 's/^SKIP +: [A-Za-z_0-9]+::[A-Za-z_0-9]+\(([^()]|\([^()]*\))*\) //' \
        | sort | uniq -c | sort -rn
}

# The Windows packages: the program folder as a portable zip and as an NSIS installer, both made
# by CPack from what the set-up gathers in .tools/windows, then their checks under Wine
# (tests/packaging/test_windows_package.sh).
package_windows() { # OUT [ENGINE_RELEASE_FOLDER]
    local out="$1" engine="${2:-}" name tools="$ROOT/.tools/windows" carry=()
    setup_host
    setup_windows
    install_windows_deno
    mkdir -p "$tools"
    ln -sfn "$WINDOWS_FFMPEG/ffmpeg.exe" "$tools/ffmpeg.exe"
    ln -sfn "$WINDOWS_FFMPEG/ffprobe.exe" "$tools/ffprobe.exe"
    ln -sfn "$WINDOWS_GPGV/gpgv.exe" "$tools/gpgv.exe"
    ln -sfn "$WINDOWS_DENO" "$tools/deno.exe"
    ln -sfn "$WINDOWS_DENO_LICENSE" "$tools/deno-LICENSE"
    ln -sfn "$DENO_CACHE" "$tools/deno-cache"
    ln -sfn "$WINDOWS_RUNTIME" "$tools/mingw-runtime"
    ln -sfn "$WINDOWS_WINE_PREFIX/drive_c/windows/system32" "$tools/system32"
    (cd "$ROOT" && cmake --preset release-windows >/dev/null && cmake --build --preset release-windows) \
        || fail "the Windows release build failed"
    # A downloaded engine is carried only once it holds as an update would take it.
    (cd "$ROOT" && cmake --preset dev -B "$BUILD_DIR" >/dev/null) \
        && cmake --build "$BUILD_DIR" --target kestrow_carry_engine >/dev/null || fail "could not build the engine check"
    [ -n "$engine" ] && carry=(-D "KESTROW_ENGINE_RELEASE=$engine" -D "KESTROW_CARRY_ENGINE=$BUILD_DIR/packaging/kestrow_carry_engine")
    name="kestrow-$KESTROW_VERSION-windows-x86_64"
    (cd "$ROOT" && cpack --preset release-windows -B "$out/cpack" "${carry[@]}" >/dev/null) \
        || fail "cpack could not make the Windows packages (see $out/cpack)"
    mv -f "$out/cpack/$name.zip" "$out/cpack/$name-setup.exe" "$out/"
    rm -rf "$out/cpack"
    # The probe of the Windows test build, placed where the program is, reports what it finds.
    build_windows --target kestrow_probe kestrow_stand_in kestrow_close_window
    unpack_wine10_root
    "$ROOT/tests/packaging/test_windows_package.sh" "$out/$name-setup.exe" "$out/$name.zip" \
        "$WINDOWS_BUILD_DIR/tests/kestrow_probe.exe" "$WINDOWS_BUILD_DIR/tests/kestrow_stand_in.exe" "$name" \
        "$BUILD_DIR/packaging/kestrow_carry_engine" "$WINDOWS_BUILD_DIR/tests/kestrow_close_window.exe" \
        || fail "the Windows packages did not pass their checks"
    echo "$out/$name.zip"
    echo "$out/$name-setup.exe"
}

# The window tests under Wine 10, from a Debian 13 root.
source "$ROOT/scripts/windows/wine10.sh"
