# Shared set-up for scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run. Every step stops with one clear message when it fails.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KESTROW_BUILD_DIR:-$ROOT/build}"
DENO_VERSION="2.9.6"
# The build variants are CMakePresets.json's; CI sets KESTROW_WERROR=1, which the presets read:
# a warning then fails the build.
# The program's version, written once, in CMakeLists.txt.
KESTROW_VERSION="$(sed -n 's/^project(Kestrow VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
# yt-dlp is Debian's 2023.03.04, the older engine generation the tests also run; the python3-*
# modules are what the current release (fetched below) imports.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev ffmpeg yt-dlp xvfb xauth x11-utils xdotool gpgv gpg gpg-agent
          ca-certificates fonts-dejavu-core python3 python3-certifi python3-mutagen python3-pycryptodome
          python3-requests python3-urllib3 python3-websockets)
ENGINE_SUITE="trixie-backports"
ENGINE_DIR="$ROOT/.tools/yt-dlp"
DENO_CACHE="$ROOT/.tools/deno-cache"

fail() { printf 'kestrow setup: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The system's apt, waiting (20 minutes at most) while another install holds dpkg's lock.
system_apt() { # APT-GET ARGUMENT...
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 "$@"
}

install_packages() {
    local missing=() pkg
    for pkg in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    system_apt update -qq || fail "apt-get update failed; check the network and the package sources."
    system_apt install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || fail "could not install: ${missing[*]}"
}

# One package of the npm registry, unpacked into DIR/package (DIR/.complete once whole). `npm pack`
# fetches exactly the package named, with every npm (Debian 12's 9.2 too, which ignores the
# --os and --cpu of `npm install`); the file's integrity is checked against the registry's record.
fetch_npm_package() { # NAME@VERSION DIR
    local name="$1" dir="$2" want got file
    [ -f "$dir/.complete" ] && return 0
    command -v npm >/dev/null || install_packages nodejs npm
    echo "Fetching $name from the npm registry"
    rm -rf "$dir.new" && mkdir -p "$dir.new"
    want="$(npm view "$name" dist.integrity 2>/dev/null)" && [ -n "$want" ] \
        || fail "the npm registry gave no integrity for $name; check the network"
    (cd "$dir.new" && npm pack --silent --loglevel=error "$name" >/dev/null) || fail "npm could not fetch $name"
    file="$(ls "$dir.new"/*.tgz 2>/dev/null | head -1)"
    [ -n "$file" ] || fail "npm fetched no package file for $name"
    got="$(node -e 'const c = require("crypto"), fs = require("fs");
        process.stdout.write("sha512-" + c.createHash("sha512").update(fs.readFileSync(process.argv[1])).digest("base64"))' "$file")"
    [ "$got" = "$want" ] || fail "$name does not match the registry's integrity ($got, expected $want)"
    tar -xzf "$file" -C "$dir.new" --no-same-owner || fail "could not unpack $file"
    rm -f "$file"
    touch "$dir.new/.complete"
    rm -rf "$dir" && mv "$dir.new" "$dir"
}

# Deno for a system and processor as npm names them (linux-x64-glibc, linux-arm64-glibc,
# win32-x64), into DIR; sets DENO_BINARY.
fetch_deno() { # PLATFORM DIR
    fetch_npm_package "@deno/$1@$DENO_VERSION" "$2"
    DENO_BINARY="$2/package/deno"
    [ "${1%%-*}" = win32 ] && DENO_BINARY+=.exe
    [ -f "$DENO_BINARY" ] || fail "the $1 Deno package brought no binary at $DENO_BINARY"
    chmod +x "$DENO_BINARY"
}

install_deno() {
    local platform
    case "$(uname -m)" in
        x86_64|amd64) platform=linux-x64-glibc ;;
        aarch64|arm64) platform=linux-arm64-glibc ;;
        *) fail "no Deno build for processor $(uname -m)" ;;
    esac
    fetch_deno "$platform" "$ROOT/.tools/deno/$platform-$DENO_VERSION"
    "$DENO_BINARY" --version 2>/dev/null | grep -q "deno $DENO_VERSION" || fail "the fetched Deno does not run: $DENO_BINARY"
    mkdir -p "$ROOT/bin"
    ln -sfn "$DENO_BINARY" "$ROOT/bin/deno"
}

# The archive address of this machine's own Debian release, from its apt sources.
# (Where apt's configuration and the release file live can be moved, for the set-up's own test.)
debian_archive_uri() {
    local etc="${KESTROW_APT_ETC:-/etc/apt}" codename
    codename="$(. "${KESTROW_OS_RELEASE:-/etc/os-release}" && echo "${VERSION_CODENAME:-}")"
    [ -n "$codename" ] || return 1
    for file in "$etc"/sources.list.d/*.sources; do
        [ -f "$file" ] && { cat "$file"; echo; }
    done | awk -v want="$codename" '
        /^[[:space:]]*$/ { if (uri != "" && hit && !off) { print uri; exit } uri = ""; hit = 0; off = 0; next }
        /^[[:space:]]*#/ { next }
        tolower($1) == "uris:" { uri = $2 }
        tolower($1) == "enabled:" && tolower($2) == "no" { off = 1 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == want) hit = 1 }' | grep . && return 0
    awk -v want="$codename" '$1 == "deb" {
            i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            if ($(i + 1) == want) { print $i; exit } }' \
        "$etc/sources.list" "$etc"/sources.list.d/*.list 2>/dev/null | grep .
}

# The newest yt-dlp of Debian's trixie-backports suite, unpacked into .tools/ with its bytecode
# and run by the launcher bin/yt-dlp with the system's python3. Fetched with apt under a private
# configuration: the machine's own apt sources are never changed.
# Downloads one package of another suite of this machine's Debian archive into DIR with apt
# under a private configuration: the machine's own apt sources are never changed.
private_apt_download() { # SUITE PACKAGE DIR
    local suite="$1" package="$2" dir="$3" apt="$ROOT/.tools/apt/$1" uri
    uri="$(debian_archive_uri)" || fail "could not find the Debian archive in this machine's apt sources"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial" "$dir"
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' "$uri" "$suite" \
        /usr/share/keyrings/debian-archive-keyring.gpg > "$apt/sources/private.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
                   -o APT::Sandbox::User=root -qq)
    echo "Fetching $package from Debian's $suite suite" >&2
    apt-get "${options[@]}" update >/dev/null 2>&1 \
        || fail "could not read Debian's $suite package list; check the network"
    rm -f "$dir/${package%%:*}"_*.deb
    (cd "$dir" && apt-get "${options[@]}" download "$package" >/dev/null 2>&1) \
        || fail "could not download $package from Debian's $suite suite"
    ls "$dir/${package%%:*}"_*.deb 2>/dev/null | head -1 | grep . || fail "the $package download brought no package file"
}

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

# ---- ARM64 from this x86-64 machine: a multiarch cross-build, run under qemu-user.

ARM64_DIR="$ROOT/.tools/arm64"
ARM64_BUILD_DIR="${KESTROW_ARM64_BUILD_DIR:-$ROOT/build-arm64}"
ARM64_BIN="$ARM64_DIR/bin"
# qemu 7.2 (bookworm) cannot start a QProcess. Before 10.0.3 a fork in one thread while
# another reads or writes could leave the child stuck on the emulator's own lock before its
# exec: a test then waits for ever on a program that never starts. Trixie has a fixed one.
EMULATOR_SUITE="trixie"
EMULATOR_MINIMUM="10.0.3"
EMULATOR="$ARM64_DIR/qemu/qemu-aarch64-static"
# The cross toolchain, Qt and the libraries of the arm64 FFmpeg, beside the amd64 ones.
ARM64_PACKAGES=(crossbuild-essential-arm64 qt6-base-dev:arm64 qt6-base-private-dev:arm64 libgl-dev:arm64 libavcodec59:arm64
                libavdevice59:arm64 libavfilter8:arm64 libavformat59:arm64 libavutil57:arm64 libpostproc56:arm64
                libswresample4:arm64 libswscale6:arm64 qt6-qpa-plugins:arm64 binutils-aarch64-linux-gnu)

# Parses "--arch arm64" and "--target windows" for the scripts; sets TARGET_ARCH (host, arm64
# or windows).
parse_arch() {
    TARGET_ARCH=host
    while [ $# -gt 0 ]; do
        case "$1" in
            --arch) [ "${2:-}" = arm64 ] || fail "--arch takes arm64"; TARGET_ARCH=arm64; shift 2 ;;
            --target) [ "${2:-}" = windows ] || fail "--target takes windows"; TARGET_ARCH=windows; shift 2 ;;
            *) ARGS+=("$1"); shift ;;
        esac
    done
    if [ "$TARGET_ARCH" != host ] && [ "$(uname -m)" != x86_64 ]; then
        fail "--arch arm64 and --target windows cross-build from an x86-64 machine"
    fi
}

install_arm64_packages() {
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "Adding arm64 to dpkg's architectures (multiarch)"
        as_root dpkg --add-architecture arm64
        system_apt update -qq || fail "apt-get update failed"
    fi
    install_packages "${ARM64_PACKAGES[@]}"
}

emulator_is_current() {
    local version
    version="$("$EMULATOR" --version 2>/dev/null | sed -n 's/^qemu-aarch64 version \([0-9.]*\).*/\1/p')"
    [ -n "$version" ] && [ "$(printf '%s\n%s\n' "$EMULATOR_MINIMUM" "$version" | sort -V | head -1)" = "$EMULATOR_MINIMUM" ]
}

# The emulator's name in binfmt_misc, after its path.
emulator_registration() { # [EMULATOR]
    echo "kestrow-aarch64-$(printf '%s' "${1:-$EMULATOR}" | sha256sum | cut -c1-12)"
}

# qemu-user for aarch64, registered with the kernel so that every arm64 program the tests
# start (the engine's FFmpeg, the test binaries' own children) runs too. The F flag opens the
# emulator at registration, so it also serves inside an arm64 chroot.
install_emulator() {
    local replaced=0
    if ! emulator_is_current; then
        local deb stage="$ARM64_DIR/qemu.new"
        # Its qemu-user is a static build: it needs nothing of an arm64 root to start.
        deb="$(private_apt_download "$EMULATOR_SUITE" qemu-user "$ROOT/.tools/apt/download")"
        rm -rf "$stage" && mkdir -p "$stage/unpacked"
        dpkg-deb -x "$deb" "$stage/unpacked" || fail "could not unpack $deb"
        install -m 755 "$stage/unpacked/usr/bin/qemu-aarch64" "$stage/qemu-aarch64-static" \
            || fail "$deb holds no qemu-aarch64"
        rm -rf "$stage/unpacked" "$ARM64_DIR/qemu"
        mv "$stage" "$ARM64_DIR/qemu"
        replaced=1
    fi
    local binfmt=/proc/sys/fs/binfmt_misc
    [ -e "$binfmt/register" ] || as_root mount -t binfmt_misc binfmt_misc "$binfmt" \
        || fail "binfmt_misc is not available: arm64 programs cannot be run here"
    # Another aarch64 registration (an older qemu) would take the programs first.
    for entry in "$binfmt"/qemu-aarch64; do
        [ -e "$entry" ] && grep -q enabled "$entry" && ! grep -qF "$EMULATOR" "$entry" \
            && { echo "Disabling the older aarch64 emulator registration $entry"; echo 0 | as_root tee "$entry" >/dev/null; }
    done
    # Each checkout registers its own emulator under a name of its own (the newest registration
    # serves first), so that no checkout's set-up takes away the one another's running tests use.
    # The F flag holds the file it was registered with open: a replaced emulator is registered again.
    local entry="$binfmt/$(emulator_registration)"
    if [ -e "$entry" ] && { [ "$replaced" = 1 ] || ! grep -qF "interpreter $EMULATOR" "$entry"; }; then
        echo -1 | as_root tee "$entry" >/dev/null
    fi
    if [ ! -e "$entry" ]; then
        printf '%s' ":${entry##*/}:M::\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00:\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$EMULATOR:FP" \
            | as_root tee "$binfmt/register" >/dev/null || fail "could not register the aarch64 emulator"
    fi
    "$EMULATOR" --version | head -1
}

# The arm64 tools the tests and the package use, under the names the program looks for:
# FFmpeg from Debian's arm64 package, Deno for linux-arm64 from the npm registry, the same
# engine (arch-independent Python) and the same solver cache.
install_arm64_tools() {
    mkdir -p "$ARM64_BIN"
    if [ ! -x "$ARM64_DIR/ffmpeg/usr/bin/ffmpeg" ]; then
        local deb
        rm -rf "$ARM64_DIR/ffmpeg"
        deb="$(cd "$ROOT/.tools" && mkdir -p apt/arm64 && cd apt/arm64 && rm -f ffmpeg_*.deb \
               && apt-get download -qq ffmpeg:arm64 >/dev/null 2>&1 && ls "$PWD"/ffmpeg_*.deb)" \
            || fail "could not download ffmpeg:arm64"
        dpkg-deb -x "$deb" "$ARM64_DIR/ffmpeg" || fail "could not unpack $deb"
    fi
    for tool in ffmpeg ffprobe; do ln -sfn "$ARM64_DIR/ffmpeg/usr/bin/$tool" "$ARM64_BIN/$tool"; done
    "$ARM64_BIN/ffmpeg" -version >/dev/null 2>&1 || fail "the arm64 FFmpeg does not run under the emulator"
    fetch_deno linux-arm64-glibc "$ARM64_DIR/deno/linux-arm64-glibc-$DENO_VERSION"
    ln -sfn "$DENO_BINARY" "$ARM64_BIN/deno"
    ln -sfn "$ENGINE_DIR/yt-dlp" "$ARM64_BIN/yt-dlp"
    ln -sfn "$DENO_CACHE" "$ARM64_BIN/deno-cache"
}

# Everything an ARM64 build and its tests need, from this x86-64 machine.
setup_arm64() { # [EXTRA_PACKAGE ...]
    setup_host "$@"
    install_arm64_packages
    install_emulator
    install_arm64_tools
}

# A minimal arm64 Debian 12 root for the package tests, made once with debootstrap (its
# programs run through the registered emulator) and kept; each test works on a copy.
ARM64_ROOT="$ARM64_DIR/debian-root"
install_arm64_root() {
    [ -f "$ARM64_ROOT/.complete" ] && return 0
    local uri
    install_packages debootstrap
    uri="$(debian_archive_uri)" || fail "could not find the Debian archive in this machine's apt sources"
    echo "Making an arm64 Debian 12 root with debootstrap (several minutes under emulation)"
    rm -rf "$ARM64_ROOT.new"
    as_root debootstrap --arch arm64 --variant=minbase bookworm "$ARM64_ROOT.new" "$uri" >/dev/null \
        || fail "debootstrap could not make the arm64 root"
    cp /etc/resolv.conf "$ARM64_ROOT.new/etc/resolv.conf" 2>/dev/null || true
    as_root chroot "$ARM64_ROOT.new" apt-get update -qq >/dev/null || fail "apt-get update failed in the arm64 root"
    touch "$ARM64_ROOT.new/.complete"
    rm -rf "$ARM64_ROOT"
    mv "$ARM64_ROOT.new" "$ARM64_ROOT"
}

build_arm64() {
    (cd "$ROOT" && cmake --preset arm64 -B "$ARM64_BUILD_DIR" >/dev/null) || fail "cmake could not configure the arm64 build"
    cmake --build "$ARM64_BUILD_DIR" "$@" || fail "the arm64 build failed"
}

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

# Unpacks the Debian source packages into DIR with apt under a private configuration (this
# machine's own archive and release; its apt sources are never changed).
private_apt_source() { # DIR PACKAGE[=VERSION]...
    local dir="$1" apt="$ROOT/.tools/apt/source" uri codename
    shift
    uri="$(debian_archive_uri)" || fail "could not find the Debian archive in this machine's apt sources"
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial" "$dir"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' "$uri" "$codename" \
        "$codename" /usr/share/keyrings/debian-archive-keyring.gpg > "$apt/sources/private.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
                   -o APT::Sandbox::User=root -qq)
    apt-get "${options[@]}" update >/dev/null 2>&1 || fail "could not read Debian's source package lists"
    echo "Fetching the Debian sources of $*" >&2
    (cd "$dir" && apt-get "${options[@]}" source "$@" >/dev/null 2>&1) || fail "could not fetch the sources of $*"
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
    fetch_deno win32-x64 "$WINDOWS_CACHE/deno-win32-x64-$DENO_VERSION"
    WINDOWS_DENO="$DENO_BINARY"
    # Its licence text is in the main package, not the platform one.
    fetch_npm_package "deno@$DENO_VERSION" "$WINDOWS_CACHE/deno-$DENO_VERSION-main"
    WINDOWS_DENO_LICENSE="$WINDOWS_CACHE/deno-$DENO_VERSION-main/package/LICENSE"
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
    lock_windows_cache
    install_windows_deno
    unlock_windows_cache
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
    build_windows --target kestrow_probe kestrow_stand_in
    "$ROOT/tests/packaging/test_windows_package.sh" "$out/$name-setup.exe" "$out/$name.zip" \
        "$WINDOWS_BUILD_DIR/tests/kestrow_probe.exe" "$WINDOWS_BUILD_DIR/tests/kestrow_stand_in.exe" "$name" \
        "$BUILD_DIR/packaging/kestrow_carry_engine" "$WINDOWS_QT/plugins/platforms/qoffscreen.dll" \
        || fail "the Windows packages did not pass their checks"
    echo "$out/$name.zip"
    echo "$out/$name-setup.exe"
}

# Starts Xvfb on the first free display from :110 on, and waits until it answers; sets
# DISPLAY_NUM and XVFB_PID. The caller ends it. Another run may take the same display at the
# same moment: only a server that is still ours once the display answers counts.
start_xvfb() { # SCREEN like 1280x1024x24
    local n
    for n in $(seq 110 160); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # A server of a root with another /tmp (a chroot) may answer through the abstract socket:
        # none is taken, and ours has none, so that each root's displays stay its own.
        xdpyinfo -display ":$n" >/dev/null 2>&1 && continue
        Xvfb ":$n" -screen 0 "$1" -nolisten tcp -nolisten local >/dev/null 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                sleep 0.2
                kill -0 "$XVFB_PID" 2>/dev/null && { DISPLAY_NUM=":$n"; return 0; }
                break
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
    done
    fail "no X display could be started between :110 and :160"
}

build() {
    (cd "$ROOT" && cmake --preset dev -B "$BUILD_DIR" >/dev/null) || fail "cmake could not configure the build"
    cmake --build "$BUILD_DIR" || fail "the build failed"
}
