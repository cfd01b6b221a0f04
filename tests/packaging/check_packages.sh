#!/usr/bin/env bash
# Debian's own checks on a built .deb: lintian with no error or warning left (kept tags are
# overridden in the package, each with its reason), the hardening of the program, no bytecode,
# the desktop file, the AppStream entry and the manual page.
#   check_packages.sh PACKAGE.deb DEB_ARCH
set -uo pipefail
DEB="$1"; ARCH="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
failed=0
pass() { echo "PASS: $*"; }
flunk() { echo "FAIL: $*"; failed=1; }

[ "$(dpkg-deb -f "$DEB" Architecture)" = "$ARCH" ] && pass "Architecture: $ARCH" || flunk "Architecture is $(dpkg-deb -f "$DEB" Architecture), not $ARCH"
dpkg-deb -x "$DEB" "$TMP/root"

# The information tags too: the hardening ones are among them.
lintian --display-info --tag-display-limit 0 --no-cfg "$DEB" > "$TMP/lintian" 2>&1
if grep -E '^(E|W): ' "$TMP/lintian" > "$TMP/bad"; then
    flunk "lintian:"; cat "$TMP/bad"
else
    pass "lintian: no errors, no warnings ($(grep -c '^I: ' "$TMP/lintian") notes)"
fi
if grep -E '^I: .*hardening-' "$TMP/lintian"; then flunk "lintian names missing hardening"; else pass "lintian: hardened"; fi

program="$TMP/root/opt/kestrow/kestrow"
dynamic="$(readelf -dW "$program")"; headers="$(readelf -lW "$program")"; symbols="$(readelf -sW --dyn-syms "$program")"
grep -q GNU_RELRO <<<"$headers" && pass "relro" || flunk "no relro"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" && pass "bind-now" || flunk "no bind-now"
grep -q '__stack_chk_fail' <<<"$symbols" && pass "stack protector" || flunk "no stack protector"
grep -qE '__[a-z_]+_chk@' <<<"$symbols" && pass "fortify" || flunk "no fortified functions"
grep -q 'DYN' <<<"$(readelf -hW "$program")" && pass "position independent" || flunk "not position independent"

# Qt's own texts (standard buttons, the file dialogs) in the program's languages, from Debian.
grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb -f "$DEB" Depends)" && pass "depends on Qt's translations" \
    || flunk "the .deb does not depend on qt6-translations-l10n"
if dpkg-deb -c "$DEB" | grep -qE '__pycache__|\.pyc$'; then flunk "the .deb ships bytecode"; else pass "no bytecode in the .deb"; fi
dpkg-deb -e "$DEB" "$TMP/control"
grep -q compileall "$TMP/control/postinst" && grep -q __pycache__ "$TMP/control/prerm" \
    && pass "postinst compiles, prerm removes the bytecode" || flunk "no bytecode step in postinst/prerm"

out="$(desktop-file-validate "$TMP/root/usr/share/applications/kestrow.desktop" 2>&1)"
[ $? -eq 0 ] && [ -z "$out" ] && pass "desktop file: valid, no hints" || flunk "desktop file: $out"

metainfo="$(ls "$TMP/root/usr/share/metainfo/"*.metainfo.xml 2>/dev/null | head -1)"
if [ -z "$metainfo" ]; then
    flunk "no AppStream metainfo"
elif out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" && ! grep -qE '^(E|W): ' <<<"$out"; then
    grep -q '<screenshot' "$metainfo" && pass "AppStream: valid, with a screenshot" || flunk "AppStream: no screenshot"
else
    flunk "AppStream: $out"
fi

page="$TMP/root/usr/share/man/man1/kestrow.1.gz"
if [ -f "$page" ]; then
    out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
    [ -z "$out" ] && pass "manual page: no warnings" || flunk "manual page: $out"
else
    flunk "no manual page"
fi
for file in copyright changelog.gz; do
    [ -f "$TMP/root/usr/share/doc/kestrow/$file" ] && pass "$file" || flunk "no /usr/share/doc/kestrow/$file"
done
[ $failed -eq 0 ] && echo "package checks passed: $DEB"
exit $failed
