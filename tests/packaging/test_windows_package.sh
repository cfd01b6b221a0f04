#!/usr/bin/env bash
# The Windows packages under Wine: the installer installs silently for the user, the installed
# program starts and its probe finds the carried FFmpeg, Deno and gpgv and test-runs them, the
# uninstaller leaves no program file, and neither changes anything while the program runs; the
# portable zip, unpacked into a folder whose name has spaces and non-ASCII letters, finds the same
# beside it. The installed program's window, on a display of its own, is closed as a user closes
# it, idle and after a job, and the program then ends by itself; after a job under Wine 10 too
# (KESTROW_WINE_ROOT, the set-up's Debian 13 root), where a set-up gives one.
#   test_windows_package.sh SETUP.exe PORTABLE.zip PROBE.exe STAND_IN.exe NAME CARRY_ENGINE CLOSE_WINDOW.exe
source "$(dirname "$0")/../../scripts/setup.sh"
SETUP="$1" ZIP="$2" PROBE="$3" STAND_IN="$4" NAME="$5" CARRY="$6" CLOSER="$7"
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)"
TMP="$(mktemp -d)"
start_xvfb 1280x1024x24
export DISPLAY="$DISPLAY_NUM"
# A Wine prefix of its own, as a new user's machine: made at first use, gone afterwards.
# Wine's menu builder off: the installer's Start menu entry would become menu files in this
# machine's own home.
export WINEPREFIX="$TMP/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d" WINEPATH=""
touch "$TMP/.before"
wine cmd /c exit < /dev/null > /dev/null 2>&1 || { echo "FAIL: Wine could not make a prefix"; exit 1; }
USER_DIR="$WINEPREFIX/drive_c/users/$(id -un)"
INSTALLED="$USER_DIR/AppData/Local/Programs/Kestrow"
PORTABLE="$USER_DIR/Temp/Kestrow Tëst ü"
SETTINGS="$USER_DIR/Library/Application Support/Vantreel"
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    [ -n "${GNUPGHOME:-}" ] && gpgconf --kill all 2>/dev/null || true
    # A program left by a failed check: its prefix's wineserver ends it with the rest.
    [ -f "$INSTALLED/uninstall.exe" ] && wine "$INSTALLED/uninstall.exe" /S < /dev/null > /dev/null 2>&1 || true
    wineserver -k < /dev/null > /dev/null 2>&1 || true
    [ -n "${WINE10_RUN:-}" ] && WINEPREFIX="$TMP/prefix10" "$WINE10_RUN" wineserver -k < /dev/null > /dev/null 2>&1 || true
    kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$TMP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
pass() { echo "PASS: $*"; }
expect() { grep -qxF "$1" <<<"$2" || fail "expected '$1' in:"$'\n'"$2"; }
# Until the condition holds; a minute at most.
wait_until() { for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done; return 1; }
# A path as Windows programs there see it (C: is the prefix's drive_c, Z: is /), worked out
# here: a Wine program in $( ) could leave Wine's services holding the pipe.
win() {
    case "$1" in
        "$WINEPREFIX/drive_c/"*) echo "C:/${1#"$WINEPREFIX/drive_c/"}" ;;
        *) echo "Z:$1" ;;
    esac
}

# The probe where the program is: what the packaged program would find there.
probe() { # FOLDER [ARGUMENT...]
    cp "$PROBE" "$1/kestrow-probe.exe"
    (cd "$TMP" && wine "$1/kestrow-probe.exe" "${@:2}" < /dev/null > "$TMP/probe.out" 2>&1) || true
    rm -f "$1/kestrow-probe.exe"
    tr -d '\r' < "$TMP/probe.out"
}
check_tools() { # FOLDER PROBE_OUTPUT
    local root
    root="$(win "$1")"
    expect "packaged=1" "$2"
    expect "root=$root" "$2"
    expect "ffmpeg=$root/ffmpeg-win64.exe" "$2"
    expect "deno=$root/deno.exe" "$2"
    expect "gpgv=$root/gpgv.exe" "$2"
    expect "deno-cache=$root/deno-cache" "$2"
    grep -q '^console=FFmpeg version: ffmpeg version 5\.1\.' <<<"$2" || fail "the carried FFmpeg did not run: $2"
    if grep -q '^console=Deno version: deno ' <<<"$2"; then
        pass "the carried Deno answers"
    else
        echo "SKIP: Deno's test run: Wine 8 lacks what Deno needs (ProcessPrng); Wine 10 is only in Debian 13"
    fi
}

# The installer, silently, for this user only.
rm -rf "$INSTALLED" "$SETTINGS"
wine "$SETUP" /S < /dev/null > "$TMP/setup.out" 2>&1 || fail "the installer failed: $(cat "$TMP/setup.out")"
[ ! -e "$INSTALLED/platforms/qoffscreen.dll" ] || fail "the installed program carries the offscreen platform"
sed -n '/^==== Deno/,$p' "$INSTALLED/LICENSES.txt" | grep -q 'Permission is hereby granted' \
    || fail "LICENSES.txt does not give Deno's licence text"
for file in kestrow.exe Qt6Core.dll platforms/qwindows.dll tls/qschannelbackend.dll ffmpeg-win64.exe \
            ffprobe-win64.exe deno.exe gpgv.exe deno-cache/npm LICENSES.txt kestrow.system-install uninstall.exe \
            translations/qtbase_de.qm translations/qtbase_ar.qm; do
    [ -e "$INSTALLED/$file" ] || fail "the installer did not install $file"
done
[ ! -e "$INSTALLED/cookies.txt" ] || fail "the installed program carries a cookie file of its own"
[ -f "$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kestrow.lnk" ] || fail "no Start menu entry"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrow' /v UninstallString \
    < /dev/null > "$TMP/reg.out" 2>/dev/null || true
grep -q 'uninstall.exe' "$TMP/reg.out" || fail "no entry in the installed programs: $(cat "$TMP/reg.out")"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrow' /v EstimatedSize \
    < /dev/null > "$TMP/reg.out" 2>/dev/null || true
size_kb="$(tr -d '\r' < "$TMP/reg.out" | awk '$1 == "EstimatedSize" {print $3}')" # 0x...
[ "$(( ${size_kb:-0} ))" -gt $(( $(du -sk "$INSTALLED" | cut -f1) / 2 )) ] \
    || fail "the installed programs' entry gives no size near the folder's: $(cat "$TMP/reg.out")"
menu_files="$(find "${XDG_DATA_HOME:-$HOME/.local/share}/applications" "${XDG_CONFIG_HOME:-$HOME/.config}/menus" \
    -newer "$TMP/.before" 2>/dev/null | head -3)"
[ -z "$menu_files" ] || fail "Wine wrote menu files into this machine's home: $menu_files"
pass "installed for the user: $(du -sh "$INSTALLED" | cut -f1)"
# The program's manifest is built in (resource type 24, RT_MANIFEST) and says what it must.
x86_64-w64-mingw32-objdump -p "$INSTALLED/kestrow.exe" | grep -q '^0[0-9a-f]*   Entry: ID: 0x000018,' \
    || fail "kestrow.exe carries no manifest resource"
manifest="$(python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); i = d.find(b"<assembly"); print(d[i:d.find(b"</assembly>", i)].decode())' "$INSTALLED/kestrow.exe")"
for setting in '<longPathAware[^>]*>true<' '<dpiAwareness[^>]*>PerMonitorV2<' '<activeCodePage[^>]*>UTF-8<' \
               '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
    grep -q "$setting" <<<"$manifest" || fail "the manifest lacks $setting: $manifest"
done
pass "kestrow.exe carries its manifest (long paths, per-monitor DPI, UTF-8, Windows 10 and 11)"
out="$(probe "$INSTALLED")"
check_tools "$INSTALLED" "$out"
# An install keeps the user's cookie file in the user's data folder.
installed_root="$(win "$INSTALLED")"
expect "cookies=${installed_root%/Programs/Kestrow}/Kestrow/cookies.txt" "$out"
pass "the installed program finds its tools"

# A first job with no engine installed gets the current release, here a fake one on 127.0.0.1
# (the stand-in packed as the folder build), and runs it; one signed by another key installs
# and runs nothing.
export GNUPGHOME="$TMP/gpg"
mkdir -m 700 "$GNUPGHOME"
for who in release other; do
    gpg --batch --passphrase '' --quick-gen-key "Test $who <$who@example.invalid>" ed25519 sign never 2>/dev/null
done
gpg --batch --armor --export release@example.invalid > "$TMP/release-key.asc"
fingerprint="$(gpg --batch --with-colons --list-keys release@example.invalid 2>/dev/null | awk -F: '$1 == "fpr" {print $10; exit}')"
mkdir -p "$TMP/releases"
sleep 600 2>/dev/null | python3 "$SUPPORT/release_server.py" "$TMP/releases" > "$TMP/port" 2>/dev/null &
wait_until '[ -s "$TMP/port" ]' || fail "the release server did not start"
base="http://127.0.0.1:$(head -1 "$TMP/port")/yt-dlp/yt-dlp"
mkdir -p "$USER_DIR/AppData/Local/Kestrow"
printf '# Netscape HTTP Cookie File\n' > "$USER_DIR/AppData/Local/Kestrow/cookies.txt"
marker="$USER_DIR/Temp/engine-ran"
publish() { # TAG SIGNER
    python3 "$SUPPORT/fake_windows_release.py" "$TMP/releases/$1" "$1" "$STAND_IN" "$INSTALLED" "$(win "$marker")" \
        || fail "could not make the fake release $1"
    gpg --batch --yes -u "$2@example.invalid" --detach-sign -o "$TMP/releases/$1/SHA2-256SUMS.sig" \
        "$TMP/releases/$1/SHA2-256SUMS" 2>/dev/null
    printf '%s' "$1" > "$TMP/releases/latest"
}
publish 2030.01.15 other
out="$(probe "$INSTALLED" --first-job http://127.0.0.1:1/x "$base" "$(win "$TMP/release-key.asc")" "$fingerprint")"
grep -q '^error=yt-dlp is not installed, and the current release could not be installed: the sums file is not signed by the yt-dlp signing key' <<<"$out" \
    || fail "a release signed by another key was not refused: $out"
[ ! -e "$marker" ] && [ ! -e "$USER_DIR/AppData/Local/Kestrow/engines/current" ] || fail "the refused release was installed or run"
pass "a first job refuses a release signed by another key"
publish 2030.01.16 release
out="$(probe "$INSTALLED" --first-job http://127.0.0.1:1/x "$base" "$(win "$TMP/release-key.asc")" "$fingerprint")"
expect "title=Fake" "$out"
grep -q '^log=yt-dlp 2030.01.16 installed; this job runs it: .*\\engines\\2030.01.16\\yt-dlp.exe$' <<<"$out" \
    || fail "the first job did not say which engine it installed and ran: $out"
[ -e "$marker" ] || fail "the installed engine did not run"
pass "a first job installs the engine from its signed folder build and runs it"
# The package step carries a downloaded engine only when the pinned yt-dlp key signed it.
mkdir "$TMP/carried"
if "$CARRY" "$TMP/releases/2030.01.16" "$TMP/carried" 2> "$TMP/carry.err"; then fail "a release not signed by yt-dlp was carried"; fi
grep -q 'not signed by the yt-dlp signing key' "$TMP/carry.err" || fail "the engine check refused for another reason: $(cat "$TMP/carry.err")"
[ -z "$(ls -A "$TMP/carried")" ] || fail "the refused engine was unpacked"
pass "the package step refuses an engine the yt-dlp key did not sign"

# The program's window, closed as a user closes it (its close button's SC_CLOSE, posted by a
# closer), and then the program ends by itself: nothing ends it by force.
close_and_wait() { # PID WHAT [WINE...]
    local pid="$1" what="$2"
    shift 2
    "${@:-wine}" "$(win "$CLOSER")" Kestrow < /dev/null > /dev/null 2>&1 || fail "no window of the program showed ($what)"
    wait_until '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end once its window was closed ($what)"
}
# A job from the window: a link typed into the focused link field, Analyze (the next in the tab
# order) pressed; the installed fake engine touches the marker once it runs.
analyze_in_window() { # WHAT MARKER
    local window marker="$2"
    rm -f "$marker"
    wait_until 'window="$(xdotool search --onlyvisible --name "^Kestrow v" 2>/dev/null | head -1)"; [ -n "$window" ]' \
        || fail "the program's window did not show ($1)"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool type --delay 20 'http://127.0.0.1:1/x' && xdotool key Tab space
    wait_until '[ -e "$marker" ]' || fail "Analyze in the window ran no engine ($1)"
}

# The installed program itself starts, its window on a display of its own: it has read its
# settings once its window is up.
started="$(date +%s%N)"
(cd "$TMP" && wine "$INSTALLED/kestrow.exe" < /dev/null > "$TMP/run.out" 2>&1) &
running=$!
wait_until '[ -d "$SETTINGS" ]' || fail "the installed program did not start: $(cat "$TMP/run.out")"
took=$(( ($(date +%s%N) - started) / 1000000 ))
kill -0 "$running" 2>/dev/null || fail "the installed program ended at once: $(cat "$TMP/run.out")"

# While it runs, the installer and the uninstaller change nothing and, silently, fail. The
# uninstaller runs in place (_?=), as a deployment tool runs it to learn its exit code; without
# it, it hands over to a copy of itself and returns at once.
status=0
wine "$SETUP" /S < /dev/null > /dev/null 2>&1 || status=$?
[ "$status" != 0 ] || fail "the installer ran over the running program"
status=0
wine "$INSTALLED/uninstall.exe" /S "_?=${installed_root//\//\\}" < /dev/null > /dev/null 2>&1 || status=$?
[ "$status" != 0 ] || fail "the uninstaller ran with the program running"
for file in kestrow.exe Qt6Core.dll uninstall.exe LICENSES.txt; do
    [ -e "$INSTALLED/$file" ] || fail "$file was removed while the program ran"
done
[ -f "$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kestrow.lnk" ] || fail "the Start menu entry was removed"
kill -0 "$running" 2>/dev/null || fail "the program ended during the installer's or the uninstaller's run"
pass "with the program running, the installer and the uninstaller fail (exit $status) and change nothing"

pass "the installed program starts (its settings read $took ms after the start, under Wine; not a target)"
close_and_wait "$running" "idle"
pass "the idle window, closed, ends the program"
(cd "$TMP" && wine "$INSTALLED/kestrow.exe" < /dev/null > "$TMP/run.out" 2>&1) &
running=$!
analyze_in_window "Wine 8" "$marker"
close_and_wait "$running" "after a job"
pass "the window, closed after a job, ends the program"
# The same under Wine 10, in a prefix of its own with the same engine installed.
if [ -n "${KESTROW_WINE_ROOT:-}" ]; then
    WINE10_RUN="$ROOT/scripts/windows/in-root"
    export KESTROW_WINE_ROOT_BINDS="${KESTROW_WINE_ROOT_BINDS:-}:$TMP:/tmp/.X11-unix:$(dirname "$CLOSER")"
    wine10() { WINEPREFIX="$TMP/prefix10" "$WINE10_RUN" wine "$@"; }
    wine10 cmd /c exit < /dev/null > /dev/null 2>&1 || fail "Wine 10 could not make a prefix"
    data10="$TMP/prefix10/drive_c/users/$(id -un)/AppData/Local"
    mkdir -p "$data10" && cp -a "$USER_DIR/AppData/Local/Kestrow" "$data10/"
    marker10="$TMP/prefix10/drive_c/${marker#"$WINEPREFIX/drive_c/"}"
    mkdir -p "$(dirname "$marker10")"
    (cd "$TMP" && wine10 "$INSTALLED/kestrow.exe" < /dev/null > "$TMP/run10.out" 2>&1) &
    running=$!
    analyze_in_window "Wine 10" "$marker10"
    close_and_wait "$running" "after a job, Wine 10" wine10
    pass "under Wine 10 too, the window closed after a job ends the program"
else
    echo "SKIP: the window closed after a job under Wine 10: no Debian 13 root given (KESTROW_WINE_ROOT)"
fi

# The uninstaller runs from a copy of itself, so the folder goes a moment after it returns.
wine "$INSTALLED/uninstall.exe" /S < /dev/null > /dev/null 2>&1 || fail "the uninstaller failed"
wait_until '[ ! -e "$INSTALLED" ]' || fail "the uninstaller left: $(find "$INSTALLED" | head)"
[ ! -e "$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kestrow.lnk" ] || fail "the Start menu entry stayed"
[ -d "$SETTINGS" ] || fail "the uninstaller removed the user's settings"
pass "uninstalled: no program file left, the user's settings kept"

# The portable zip, in a folder named with spaces and non-ASCII letters.
rm -rf "$PORTABLE" && mkdir -p "$PORTABLE"
(cd "$PORTABLE" && unzip -q "$ZIP") || fail "could not unpack $ZIP"
out="$(probe "$PORTABLE/$NAME")"
check_tools "$PORTABLE/$NAME" "$out"
expect "cookies=$(win "$PORTABLE/$NAME")/cookies.txt" "$out"
pass "the portable program finds its tools and its cookie file beside it"
echo "Windows package checks passed"
