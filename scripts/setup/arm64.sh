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
    fetch_deno linux-arm64-glibc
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
    waiting_for_apt_locks as_root chroot "$ARM64_ROOT.new" env LC_ALL=C apt-get update -qq >/dev/null \
        || fail "apt-get update failed in the arm64 root"
    touch "$ARM64_ROOT.new/.complete"
    rm -rf "$ARM64_ROOT"
    mv "$ARM64_ROOT.new" "$ARM64_ROOT"
}

build_arm64() {
    (cd "$ROOT" && cmake --preset arm64 -B "$ARM64_BUILD_DIR" >/dev/null) || fail "cmake could not configure the arm64 build"
    cmake --build "$ARM64_BUILD_DIR" "$@" || fail "the arm64 build failed"
}
