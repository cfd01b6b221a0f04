#!/usr/bin/env bash
# The arm64 packages on an arm64 Debian 12: the .deb installs with apt and its program starts
# and runs a job on local media; the tarball, unpacked, does the same.
#   test_arm64_install.sh DEB TARBALL PROBE ROOT_IMAGE SOURCE MEDIA
set -euo pipefail
DEB="$1"; TARBALL="$2"; PROBE="$3"; IMAGE="$4"; SOURCE="$5"; MEDIA="$6"
TMP="$(mktemp -d)"
R="$TMP/root"
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    umount "$R/dev" "$R/proc" 2>/dev/null || true
    rm -rf "$TMP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
expect() { grep -qxF "$1" <<<"$2" || fail "expected '$1' in:"$'\n'"$2"; }

cp -a "$IMAGE" "$R"
mount -t proc proc "$R/proc"
mount --bind /dev "$R/dev"
cp /etc/resolv.conf "$R/etc/resolv.conf" 2>/dev/null || true

# The root shares this machine's network: the media server on 127.0.0.1 serves it too.
sleep 900 2>/dev/null | python3 "$SOURCE/tests/support/media_server.py" "$MEDIA" > "$TMP/port" 2>/dev/null &
for _ in $(seq 300); do [ -s "$TMP/port" ] && break; sleep 0.1; done
URL="http://127.0.0.1:$(head -1 "$TMP/port")/c/dash.html"

cp "$DEB" "$R/tmp/kestrow.deb"
chroot "$R" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/kestrow.deb \
    > "$TMP/apt.log" 2>&1 || { tail -20 "$TMP/apt.log"; fail "apt could not install the .deb"; }
echo "PASS: the .deb installs with apt"
[ -n "$(find "$R/opt/kestrow/yt-dlp-module" -name '*.pyc' | head -1)" ] || fail "postinst made no bytecode"
echo "PASS: postinst compiled the engine"

# The window comes up (offscreen) and stays.
chroot "$R" env HOME=/root QT_QPA_PLATFORM=offscreen kestrow > "$TMP/window.log" 2>&1 &
WINDOW=$!
sleep 15
kill -0 "$WINDOW" 2>/dev/null || { cat "$TMP/window.log"; fail "the installed program did not stay up"; }
kill "$WINDOW"; wait "$WINDOW" 2>/dev/null || true
echo "PASS: the installed program starts"

# Installed for everyone, its cookie file is the user's own.
mkdir -p "$R/root/.local/share/Kestrow"
echo '# Netscape HTTP Cookie File' > "$R/root/.local/share/Kestrow/cookies.txt"
cp "$PROBE" "$R/opt/kestrow/kestrow-probe"
out="$(chroot "$R" env HOME=/root XDG_DATA_HOME= /opt/kestrow/kestrow-probe --analyze "$URL")"
expect "packaged=1" "$out"
expect "yt-dlp=/opt/kestrow/yt-dlp-arm64" "$out"
expect "ffmpeg=/opt/kestrow/ffmpeg-arm64" "$out"
expect "title=Local Test Clip" "$out"
rm "$R/opt/kestrow/kestrow-probe"
echo "PASS: the installed program runs a job"

mkdir -p "$R/root/apps"
tar -xzf "$TARBALL" -C "$R/root/apps"
APP="/root/apps/$(basename "$TARBALL" .tar.gz)"
cp "$PROBE" "$R$APP/kestrow-probe"
out="$(chroot "$R" env HOME=/root "$APP/kestrow-probe" --analyze "$URL")"
expect "packaged=1" "$out"
expect "yt-dlp=$APP/yt-dlp-arm64" "$out"
expect "title=Local Test Clip" "$out"
echo "PASS: the tarball's program runs a job"
echo "arm64 install checks passed"
