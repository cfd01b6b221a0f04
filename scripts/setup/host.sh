# Set-up for a build and run on this machine: Deno, the current engine, the solver's cache.

ENGINE_SUITE="trixie-backports"
ENGINE_DIR="$ROOT/.tools/yt-dlp"
DENO_CACHE="$ROOT/.tools/deno-cache"

install_deno() {
    local platform
    case "$(uname -m)" in
        x86_64|amd64) platform=linux-x64-glibc ;;
        aarch64|arm64) platform=linux-arm64-glibc ;;
        *) fail "no Deno build for processor $(uname -m)" ;;
    esac
    fetch_deno "$platform"
    "$DENO_BINARY" --version 2>/dev/null | grep -q "deno $DENO_VERSION" || fail "the fetched Deno does not run: $DENO_BINARY"
    mkdir -p "$ROOT/bin"
    ln -sfn "$DENO_BINARY" "$ROOT/bin/deno"
}

# The newest yt-dlp of Debian's trixie-backports suite, unpacked into .tools/ with its bytecode
# and run by the launcher bin/yt-dlp with the system's python3. Fetched with apt under a private
# configuration: the machine's own apt sources are never changed.
install_current_engine() {
    if [ -f "$ENGINE_DIR/.complete" ] && "$ENGINE_DIR/yt-dlp" --version >/dev/null 2>&1; then
        # Trees set up before the program read the carried version from this file.
        [ -f "$ENGINE_DIR/yt-dlp.version" ] || "$ENGINE_DIR/yt-dlp" --version > "$ENGINE_DIR/yt-dlp.version"
        link_current_engine
        return 0
    fi
    local stage deb version
    deb="$(private_apt_download "$ENGINE_SUITE" yt-dlp "$ROOT/.tools/apt/download")"
    # Unpacked, compiled and tried in a folder of its own; it replaces the old one only when it runs.
    stage="$ENGINE_DIR.new"
    rm -rf "$stage"
    mkdir -p "$stage/unpacked"
    dpkg-deb -x "$deb" "$stage/unpacked" || fail "could not unpack $deb"
    [ -d "$stage/unpacked/usr/lib/python3/dist-packages/yt_dlp" ] || fail "$deb holds no yt_dlp module"
    mkdir -p "$stage/yt-dlp-module"
    mv "$stage/unpacked/usr/lib/python3/dist-packages/yt_dlp" "$stage/yt-dlp-module/"
    rm -rf "$stage/unpacked"
    /usr/bin/python3 -m compileall -q "$stage/yt-dlp-module/yt_dlp" >/dev/null \
        || fail "could not compile the yt-dlp module"
    install -m 755 "$ROOT/packaging/yt-dlp-launcher.sh" "$stage/yt-dlp"
    version="$("$stage/yt-dlp" --version 2>&1)" || fail "the fetched yt-dlp does not run: $(tail -1 <<<"$version")"
    [[ "$version" =~ ^20[0-9]{2}\.[0-9]{2}\.[0-9]{2} ]] || fail "the fetched yt-dlp gave no version: $version"
    # The program reads the carried engine's version here, without starting it.
    echo "$version" > "$stage/yt-dlp.version"
    touch "$stage/.complete"
    rm -rf "$ENGINE_DIR"
    mv "$stage" "$ENGINE_DIR"
    link_current_engine
}

# bin/yt-dlp is ours to link unless the user put an engine of their own there.
link_current_engine() {
    mkdir -p "$ROOT/bin"
    if [ -e "$ROOT/bin/yt-dlp" ] && [ "$(readlink -f "$ROOT/bin/yt-dlp")" != "$(readlink -f "$ENGINE_DIR/yt-dlp")" ]; then
        echo "Keeping your own bin/yt-dlp ($("$ROOT/bin/yt-dlp" --version 2>/dev/null || echo "no version"))"
        return 0
    fi
    ln -sfn "$ENGINE_DIR/yt-dlp" "$ROOT/bin/yt-dlp"
}

# The npm packages the engine's Deno library script imports, as "npm:name@version".
solver_packages() {
    local lib
    lib="$(find "$ENGINE_DIR/yt-dlp-module/yt_dlp" -name yt.solver.deno.lib.js 2>/dev/null | head -1)"
    [ -n "$lib" ] || fail "the current yt-dlp carries no yt.solver.deno.lib.js"
    grep -oE '"npm:[A-Za-z0-9@/._-]+@[0-9][A-Za-z0-9.+-]*"' "$lib" | tr -d '"' | sort -u
}

# A Deno cache of the program's own, holding exactly what YouTube's challenge solver imports,
# so that the engine runs it offline. Only npm/ is kept: Deno reads it without writing, so a
# read-only install works.
install_solver_cache() {
    local packages stage
    packages="$(solver_packages)"
    [ -n "$packages" ] || fail "found no npm packages in the engine's solver script"
    if [ -f "$DENO_CACHE/.complete" ] && [ "$(cat "$DENO_CACHE/.complete")" = "$packages" ]; then
        link_solver_cache
        return 0
    fi
    echo "Filling the Deno cache for YouTube's challenge solver: $(echo $packages)"
    stage="$DENO_CACHE.new"
    rm -rf "$stage"
    mkdir -p "$stage"
    # shellcheck disable=SC2086
    DENO_DIR="$stage" DENO_NO_UPDATE_CHECK=1 "$ROOT/bin/deno" cache --node-modules-dir=none --no-config \
        --no-lock $packages >/dev/null 2>&1 || fail "Deno could not fetch $(echo $packages) from the npm registry"
    find "$stage" -mindepth 1 -maxdepth 1 ! -name npm -exec rm -rf {} +
    [ -d "$stage/npm" ] || fail "Deno wrote no npm packages into its cache"
    echo "$packages" > "$stage/.complete"
    rm -rf "$DENO_CACHE"
    mv "$stage" "$DENO_CACHE"
    link_solver_cache
}

link_solver_cache() {
    ln -sfn "$DENO_CACHE" "$ROOT/bin/deno-cache"
}

# Everything a run on this machine needs: the Debian packages (with any extra ones named),
# Deno, the current engine and the solver's cache.
setup_host() { # [EXTRA_PACKAGE ...]
    install_packages "$@"
    install_deno
    install_current_engine
    install_solver_cache
}

build() { # [PRESET]
    (cd "$ROOT" && cmake --preset "${1:-dev}" -B "$BUILD_DIR" >/dev/null) || fail "cmake could not configure the build"
    cmake --build "$BUILD_DIR" || fail "the build failed"
}
