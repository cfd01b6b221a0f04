# Set-up shared by every target: the machine's Debian packages, npm, apt, X. Sourced by setup.sh.

# The build variants are CMakePresets.json's; CI sets KESTROW_WERROR=1, which the presets read:
# a warning then fails the build.
BUILD_DIR="${KESTROW_BUILD_DIR:-$ROOT/build}"
DENO_VERSION="2.9.6"
# The program's version, written once, in CMakeLists.txt.
KESTROW_VERSION="$(sed -n 's/^project(Kestrow VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
# yt-dlp is Debian's 2023.03.04, the older engine generation the tests also run; the python3-*
# modules are what the current release (fetched below) imports.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-l10n-tools qt6-translations-l10n libgl-dev ffmpeg yt-dlp xvfb xauth x11-utils xdotool gpgv gpg gpg-agent dbus-daemon
          ca-certificates fonts-dejavu-core python3 python3-certifi python3-mutagen python3-pycryptodome
          python3-requests python3-urllib3 python3-websockets)

fail() { printf 'kestrow setup: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt's locks (dpkg's frontend lock and lock, the package lists' and the package files' lock) are
# fcntl locks that apt-get takes without waiting: only dpkg's two wait, and only with
# DPkg::Lock::Timeout. Another install, an update or the daily timer may hold any of them, so a
# call that fails on one is tried again, every 2 s, until APT_LOCK_WAIT seconds have passed.
APT_LOCK_WAIT="${KESTROW_APT_LOCK_WAIT:-1200}"
waiting_for_apt_locks() { # COMMAND... (an apt-get that may meet a lock)
    local deadline=$((SECONDS + APT_LOCK_WAIT)) err status held said=""
    err="$(mktemp)"
    while :; do
        status=0
        "$@" 2>"$err" || status=$?
        # apt's own words for a lock another process holds (a lock file it cannot open is no wait).
        held="$(grep -o 'Could not get lock .*' "$err" | head -1)" || true
        if [ "$status" = 0 ] || [ -z "$held" ]; then
            cat "$err" >&2
            rm -f "$err"
            return "$status"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$err"
            local waited="$APT_LOCK_WAIT s"
            [ $((APT_LOCK_WAIT % 60)) = 0 ] && waited="$((APT_LOCK_WAIT / 60)) minutes"
            fail "gave up after $waited waiting for apt's lock: $held. Run again once it is done."
        fi
        [ "$held" = "$said" ] || echo "Waiting for apt's lock: $held" >&2
        said="$held"
        sleep 2
    done
}

# The system's apt, in English (its lock messages are read), waiting while another program holds
# one of apt's locks.
system_apt() { # APT-GET ARGUMENT...
    waiting_for_apt_locks as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get "$@"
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
# win32-x64), into .tools/deno/ once per version; sets DENO_BINARY.
fetch_deno() { # PLATFORM
    local dir="$ROOT/.tools/deno/$1-$DENO_VERSION"
    fetch_npm_package "@deno/$1@$DENO_VERSION" "$dir"
    DENO_BINARY="$dir/package/deno"
    [ "${1%%-*}" = win32 ] && DENO_BINARY+=.exe
    [ -f "$DENO_BINARY" ] || fail "the $1 Deno package brought no binary at $DENO_BINARY"
    chmod +x "$DENO_BINARY"
}

# This machine's Debian release, by its codename (bookworm). (Where the release file lives can
# be moved, for the set-up's own test.)
debian_codename() {
    (. "${KESTROW_OS_RELEASE:-/etc/os-release}" && echo "${VERSION_CODENAME:-}") | grep .
}

# The archive address of this machine's own Debian release, from its apt sources.
# (Where apt's configuration lives can be moved, for the set-up's own test.)
debian_archive_uri() {
    local etc="${KESTROW_APT_ETC:-/etc/apt}" codename
    codename="$(debian_codename)" || return 1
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

# apt-get, in the current folder, under a private configuration of its own in .tools/apt/NAME:
# its sources (this machine's Debian archive, with the kind and suites given), package lists and
# cache. The machine's own apt sources are never changed. The lists are read first.
private_apt() { # NAME deb|deb-src "SUITE..." APT-GET-ARGUMENT...
    local apt="$ROOT/.tools/apt/$1" type="$2" suites="$3" uri
    shift 3
    uri="$(debian_archive_uri)" || fail "could not find the Debian archive in this machine's apt sources"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    printf 'Types: %s\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' "$type" "$uri" "$suites" \
        /usr/share/keyrings/debian-archive-keyring.gpg > "$apt/sources/private.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
                   -o APT::Sandbox::User=root -qq)
    apt-get "${options[@]}" update >/dev/null 2>&1 \
        || fail "could not read Debian's package lists of $suites; check the network"
    apt-get "${options[@]}" "$@" >/dev/null 2>&1
}

# Downloads one package of another suite of this machine's Debian archive into DIR.
private_apt_download() { # SUITE PACKAGE DIR
    local suite="$1" package="$2" dir="$3"
    mkdir -p "$dir"
    echo "Fetching $package from Debian's $suite suite" >&2
    rm -f "$dir/${package%%:*}"_*.deb
    (cd "$dir" && private_apt "$suite" deb "$suite" download "$package") \
        || fail "could not download $package from Debian's $suite suite"
    ls "$dir/${package%%:*}"_*.deb 2>/dev/null | head -1 | grep . || fail "the $package download brought no package file"
}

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

# Starts Xvfb on the first free display from :110 on, and waits until it answers; sets
# DISPLAY_NUM and XVFB_PID. The caller ends it. Another run may take the same display at the
# same moment: the display is ours only when its lock names our server, which writes it before
# it answers (the other one may answer first, and ours be slow to see the lock and quit).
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
                [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ] && { DISPLAY_NUM=":$n"; return 0; }
                break
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
    done
    fail "no X display could be started between :110 and :160"
}
