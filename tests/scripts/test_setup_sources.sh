#!/usr/bin/env bash
# The set-up finds the Debian archive in apt sources of either format, as machines have them.
set -uo pipefail
source "$(dirname "$0")/../../scripts/setup.sh" || exit 1
set +e
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
passed=0 failed=0
check() { # NAME EXPECTED
    local got
    got="$(KESTROW_APT_ETC="$TMP/apt" KESTROW_OS_RELEASE="$TMP/os-release" debian_archive_uri)"
    if [ "$got" = "$2" ]; then
        echo "PASS: $1"; passed=$((passed + 1))
    else
        echo "FAIL: $1: got '$got', expected '$2'"; failed=$((failed + 1))
    fi
}
fresh() { rm -rf "$TMP/apt"; mkdir -p "$TMP/apt/sources.list.d"; echo 'VERSION_CODENAME=bookworm' > "$TMP/os-release"; }

fresh
cat > "$TMP/apt/sources.list.d/debian.sources" <<'X'
Types: deb
# a mirror's note
URIs: http://mirror.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://security.test/debian-security
Suites: bookworm-security
Components: main
X
check "deb822, main archive first" "http://mirror.test/debian"

fresh
printf 'Types: deb\nURIs: http://security.test/debian-security\nSuites: bookworm-security\n\nTypes: deb\nURIs: http://off.test/debian\nSuites: bookworm\nEnabled: no\n\nTypes: deb\nURIs: http://on.test/debian\nSuites: bookworm\n' \
    > "$TMP/apt/sources.list.d/debian.sources"
check "deb822, security and disabled entries skipped, last stanza without a blank line" "http://on.test/debian"

fresh
printf '# deb http://old.test/debian bookworm main\ndeb-src http://src.test/debian bookworm main\ndeb [arch=amd64 signed-by=/k.gpg] http://one.test/debian bookworm main\n' \
    > "$TMP/apt/sources.list"
check "one-line format with options" "http://one.test/debian"

fresh
printf 'deb http://other.test/debian bullseye main\n' > "$TMP/apt/sources.list"
check "no entry for this release" ""

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
