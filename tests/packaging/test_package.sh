#!/usr/bin/env bash
# Installs the package into a temporary folder, puts the probe where the packaged
# program would be, and checks what it finds: run mode, root, cookie file, tools.
set -euo pipefail
BUILD="$1"; PROBE="$2"; SOURCE="$3"; MEDIA="$4"; ARCH="$5"; TOOLS="$6"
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
# Qt's own texts in the program's languages, beside the program (the .deb has Debian's instead).
for language in de ar; do
    [ -f "$APP/translations/qtbase_$language.qm" ] || fail "the tarball carries no translations/qtbase_$language.qm"
done

# A media server for the packaged engine to analyse.
sleep 300 2>/dev/null | python3 "$SOURCE/tests/support/media_server.py" "$MEDIA" > "$TMP/port" 2>/dev/null &
for _ in $(seq 300); do [ -s "$TMP/port" ] && break; sleep 0.1; done
PORT="$(head -1 "$TMP/port")"

out="$(cd / && HOME="$TMP/home" PATH=/usr/bin:/bin "$APP/kestrow-probe" --analyze "http://127.0.0.1:$PORT/setcookie/c/dash.html")"
expect "packaged=1" "$out"
expect "root=$APP" "$out"
expect "cookies=$APP/cookies.txt" "$out"
expect "ffmpeg=$APP/ffmpeg-$ARCH" "$out"
expect "deno=$APP/deno-$ARCH" "$out"
expect "yt-dlp=$APP/yt-dlp-$ARCH" "$out"
# The carried engine is the current release the set-up fetched, and the job ran it with Deno.
current="$("$TOOLS/yt-dlp" --version)"
expect "yt-dlp-version=$current" "$out"
grep -q "^engine=.*@$current " <<<"$out" || fail "the job did not run the carried engine $current: $out"
grep -q '^js-runtimes=deno-' <<<"$out" || fail "the carried engine did not find the carried Deno: $out"
expect "deno-cache=$APP/deno-cache" "$out"
[ "$(ls -A "$APP/deno-cache")" = npm ] || fail "the carried Deno cache holds more than its npm packages"
expect "title=Local Test Clip" "$out"
ls "$APP/yt-dlp-module/yt_dlp/__pycache__/"*.pyc >/dev/null 2>&1 || fail "the engine is carried without its bytecode"
# The carried solver script loads from the carried cache with no network at all, as the engine
# runs Deno: also with the cache read-only (an install for everyone), and never from an empty one.
lib="$(find "$APP/yt-dlp-module" -name yt.solver.deno.lib.js | head -1)"
[ -n "$lib" ] || fail "the carried engine has no solver library script"
probe_js="$(cat "$lib"; echo 'console.log(typeof lib.meriyah.parse, typeof lib.astring.generate)')"
solve() { # CACHE ro|rw
    unshare -mn sh -c 'if [ "$3" = ro ]; then mount --bind -r "$1" "$1" || exit 99; fi
        DENO_DIR="$1" DENO_NO_UPDATE_CHECK=1 exec "$2" run --ext=js --no-code-cache --no-prompt --no-remote \
            --no-lock --node-modules-dir=none --no-config --cached-only -' sh "$1" "$APP/deno-$ARCH" "$2" \
        <<<"$probe_js" 2>&1
}
for mode in rw ro; do
    solved="$(solve "$APP/deno-cache" "$mode")" || fail "the solver did not load from the carried cache ($mode): $solved"
    [ "$solved" = "function function" ] || fail "the solver did not load from the carried cache ($mode): $solved"
done
mkdir "$TMP/empty-cache"
solved="$(solve "$TMP/empty-cache" rw)" && fail "the solver loaded from an empty cache: $solved"
grep -q -- --cached-only <<<"$solved" || fail "an empty cache failed for another reason: $solved"
grep -q $'\tsess\ts1' "$APP/cookies.txt" || fail "the cookie file beside the program was not rewritten"

# The .deb's marker moves the cookie file to the user's data folder.
touch "$APP/kestrow.system-install"
out="$(HOME="$TMP/home" XDG_DATA_HOME= "$APP/kestrow-probe")"
expect "cookies=$TMP/home/.local/share/Kestrow/cookies.txt" "$out"

# Installed for everyone, the folder is read-only: a job still runs, with the engine, Deno and
# its cache where they are, and rewrites the user's own cookie file.
mkdir -p "$TMP/home/.local/share/Kestrow"
cp "$APP/cookies.txt" "$TMP/home/.local/share/Kestrow/cookies.txt"
out="$(cd / && HOME="$TMP/home" XDG_DATA_HOME= PATH=/usr/bin:/bin unshare -m sh -c \
    'mount --bind -r "$1" "$1" && touch "$1/x" 2>/dev/null && exit 99; shift; exec "$@"' sh "$APP" \
    "$APP/kestrow-probe" --analyze "http://127.0.0.1:$PORT/setcookie/c/dash.html")" || fail "read-only run: $out"
expect "title=Local Test Clip" "$out"
grep -q '^js-runtimes=deno-' <<<"$out" || fail "read-only: the engine did not find Deno: $out"
grep -q $'\tsess\ts1' "$TMP/home/.local/share/Kestrow/cookies.txt" || fail "read-only: the user's cookie file was not rewritten"

# The same probe inside the build tree runs unpackaged, rooted in the checkout.
out="$(HOME="$TMP/home" "$PROBE")"
expect "packaged=0" "$out"
expect "root=$(cd "$SOURCE" && pwd -P)" "$out"
expect "cookies=$(cd "$SOURCE" && pwd -P)/cookies.txt" "$out"
echo "package checks passed"
