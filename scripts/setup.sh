# Shared set-up for scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run. Every step stops with one clear message when it fails.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KESTROW_BUILD_DIR:-$ROOT/build}"
DENO_VERSION="2.9.6"
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev ffmpeg yt-dlp xvfb xauth x11-utils ca-certificates fonts-dejavu-core)

fail() { printf 'kestrow setup: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=() pkg
    for pkg in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq \
        || fail "apt-get update failed; check the network and the package sources."
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || fail "could not install: ${missing[*]}"
}

deno_package() {
    case "$(uname -m)" in
        x86_64|amd64) echo "@deno/linux-x64-glibc" ;;
        aarch64|arm64) echo "@deno/linux-arm64-glibc" ;;
        *) fail "no Deno build for processor $(uname -m)" ;;
    esac
}

install_deno() {
    local prefix="$ROOT/.tools/npm" binary
    binary="$prefix/node_modules/$(deno_package)/deno"
    if [ ! -x "$binary" ] || ! "$binary" --version 2>/dev/null | grep -q "deno $DENO_VERSION"; then
        command -v npm >/dev/null || install_packages nodejs npm
        echo "Installing Deno $DENO_VERSION from the npm registry"
        mkdir -p "$prefix"
        # --ignore-scripts: the package's own post-install step is not needed, the binary ships in it.
        npm install --prefix "$prefix" --no-audit --no-fund --ignore-scripts --loglevel=error \
            "deno@$DENO_VERSION" >/dev/null || fail "npm could not install deno@$DENO_VERSION"
        [ -x "$binary" ] || fail "the deno package brought no binary at $binary"
    fi
    mkdir -p "$ROOT/bin"
    ln -sfn "$binary" "$ROOT/bin/deno"
}

build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null \
        || fail "cmake could not configure the build"
    cmake --build "$BUILD_DIR" || fail "the build failed"
}
