#!/usr/bin/env bash
# Lays out the Windows program folder: kestrow.exe, the Qt plug-ins it needs, every DLL that
# these and the tools import (read from their import tables, recursively, so no list kept by
# hand can fall behind), the tools under the names the program looks for, the cookie file
# with only its header, and the licences of everything carried.
#   stage.sh OUT KESTROW_EXE QT_PREFIX RUNTIME_DIR FFMPEG_DIR GPGV_DIR DENO_EXE DENO_CACHE SOURCE SYSTEM32 DENO_LICENSE
set -euo pipefail
OUT="$1" EXE="$2" QT="$3" RUNTIME="$4" FFMPEG="$5" GPGV="$6" DENO="$7" DENO_CACHE="$8" SOURCE="$9" SYSTEM32="${10}"
DENO_LICENSE="${11}"
fail() { echo "stage.sh: $*" >&2; exit 1; }
rm -rf "$OUT" && mkdir -p "$OUT"
cp "$EXE" "$OUT/kestrow.exe"
# The window on the desktop, the native style, HTTPS.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
              tls/qschannelbackend.dll tls/qcertonlybackend.dll; do
    mkdir -p "$OUT/$(dirname "$plugin")"
    cp "$QT/plugins/$plugin" "$OUT/$plugin"
done
cp "$FFMPEG/ffmpeg.exe" "$OUT/ffmpeg-win64.exe"
cp "$FFMPEG/ffprobe.exe" "$OUT/ffprobe-win64.exe"
cp "$GPGV/gpgv.exe" "$OUT/gpgv.exe"
# Under its plain name: the engine then finds it in its own folder, with no link to make.
cp "$DENO" "$OUT/deno.exe"
mkdir -p "$OUT/deno-cache"
cp -rL "$DENO_CACHE/npm" "$OUT/deno-cache/npm"
cp "$SOURCE/packaging/cookies.txt" "$OUT/cookies.txt"
# Qt's own texts (standard buttons, the file dialogs) in each language the program has; data,
# the same as Debian's qt6-translations-l10n carries for the same Qt.
mkdir -p "$OUT/translations"
for ts in "$SOURCE"/translations/kestrow_*.ts; do
    language="$(basename "$ts" .ts)"
    qm="/usr/share/qt6/translations/qtbase_${language#kestrow_}.qm"
    [ -f "$qm" ] || fail "no $qm: install qt6-translations-l10n"
    cp "$qm" "$OUT/translations/"
done

# Every DLL imported, found beside Qt or the MinGW runtime; one Windows has itself (one Wine's
# system32 holds) is left.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
declare -A seen=()
queue=()
while IFS= read -r -d '' pe; do queue+=("$pe"); done < <(find "$OUT" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
while [ "${#queue[@]}" -gt 0 ]; do
    pe="${queue[0]}"; queue=("${queue[@]:1}")
    while IFS= read -r dll; do
        key="${dll,,}"
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        found=""
        for dir in "$QT/bin" "$RUNTIME"; do
            [ -f "$dir/$dll" ] && found="$dir/$dll" && break
        done
        if [ -n "$found" ]; then
            cp "$found" "$OUT/$dll"
            queue+=("$OUT/$dll")
        elif ! find "$SYSTEM32" -maxdepth 1 -iname "$dll" | grep -q . && [[ "$key" != api-ms-win-* ]] \
            && [ "$key" != bcryptprimitives.dll ]; then # Windows 10's, which Wine 8 lacks; Deno needs it
            fail "$(basename "$pe") imports $dll, which is neither carried nor a part of Windows"
        fi
    done < <(imports "$pe")
done

# Qt's and MinGW's DLLs come with their symbols (libstdc++ is 24 MB, 2 MB without).
find "$OUT" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The licences: the program's, then each carried part's, as Debian ships them.
{
    echo "Kestrow and everything it carries, with their licences."
    echo
    cat "$SOURCE/packaging/debian/copyright"
    # Built from the sources of these Debian packages, whose copyright files say it all.
    for package in libqt6core6 ffmpeg libmp3lame0 libopus0 gpgv gcc-mingw-w64-base mingw-w64-common; do
        file="/usr/share/doc/$package/copyright"
        [ -f "$file" ] || fail "no $file to carry the licence of"
        printf '\n\n==== %s ====\n\n' "$package"
        cat "$file"
    done
    printf '\n\n==== Deno (npm @deno/win32-x64) ====\n\n'
    cat "$DENO_LICENSE"
} > "$OUT/LICENSES.txt"
