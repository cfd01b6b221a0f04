#!/usr/bin/env bash
# Installs the package into a temporary folder, puts the probe where the packaged
# program would be, and checks what it finds: run mode, root, cookie file, tools.
set -euo pipefail
BUILD="$1"; PROBE="$2"; SOURCE="$3"; MEDIA="$4"
TMP="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
expect() { grep -qxF "$1" <<<"$2" || fail "expected '$1' in:"$'\n'"$2"; }

APP="$TMP/Applications/Kestrow"
for component in main portable; do
    cmake --install "$BUILD" --prefix "$APP" --component "$component" >/dev/null
done
cp "$PROBE" "$APP/kestrow-probe"
[ "$(cat "$APP/cookies.txt")" = "# Netscape HTTP Cookie File" ] || fail "cookies.txt holds more than its header"

# A media server for the packaged engine to analyse.
sleep 300 2>/dev/null | python3 "$SOURCE/tests/support/media_server.py" "$MEDIA" > "$TMP/port" 2>/dev/null &
for _ in $(seq 300); do [ -s "$TMP/port" ] && break; sleep 0.1; done
PORT="$(head -1 "$TMP/port")"

out="$(cd / && HOME="$TMP/home" PATH=/usr/bin:/bin "$APP/kestrow-probe" --analyze "http://127.0.0.1:$PORT/setcookie/c/dash.html")"
expect "packaged=1" "$out"
expect "root=$APP" "$out"
expect "cookies=$APP/cookies.txt" "$out"
expect "ffmpeg=$APP/ffmpeg-x86_64" "$out"
expect "deno=$APP/deno-x86_64" "$out"
expect "yt-dlp=$APP/yt-dlp-x86_64" "$out"
grep -qE '^yt-dlp-version=20[0-9]{2}\.' <<<"$out" || fail "the packaged yt-dlp did not run: $out"
expect "title=Local Test Clip" "$out"
grep -q $'\tsess\ts1' "$APP/cookies.txt" || fail "the cookie file beside the program was not rewritten"

# The .deb's marker moves the cookie file to the user's data folder.
touch "$APP/kestrow.system-install"
out="$(HOME="$TMP/home" XDG_DATA_HOME= "$APP/kestrow-probe")"
expect "cookies=$TMP/home/.local/share/Kestrow/cookies.txt" "$out"

# The same probe inside the build tree runs unpackaged, rooted in the checkout.
out="$(HOME="$TMP/home" "$PROBE")"
expect "packaged=0" "$out"
expect "root=$(cd "$SOURCE" && pwd -P)" "$out"
expect "cookies=$(cd "$SOURCE" && pwd -P)/cookies.txt" "$out"
echo "package checks passed"
