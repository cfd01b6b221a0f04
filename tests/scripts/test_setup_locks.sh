#!/usr/bin/env bash
# The set-up's apt calls wait while another process holds one of apt's locks, and go on once it is
# let go. The real apt-get runs on a private tree (lists, package cache, dpkg's folder) whose
# locks another process, python3's fcntl.lockf as apt's own, holds until it is told to let go.
set -uo pipefail
source "$(dirname "$0")/../../scripts/setup.sh" || exit 1
set +e
TMP="$(mktemp -d)"
HOLDER=""
trap '[ -n "$HOLDER" ] && kill "$HOLDER" 2>/dev/null; rm -rf "$TMP"' EXIT
mkdir -p "$TMP/lists/partial" "$TMP/cache/archives/partial" "$TMP/dpkg/updates" "$TMP/parts" "$TMP/sources"
touch "$TMP/dpkg/status"
APT=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$TMP/sources" -o "Dir::Etc::Parts=$TMP/parts"
     -o "Dir::Etc::PreferencesParts=$TMP/parts" -o Dir::Etc::Preferences=/dev/null -o "Dir::State::Lists=$TMP/lists"
     -o "Dir::Cache=$TMP/cache" -o "Dir::State::status=$TMP/dpkg/status" -o APT::Sandbox::User=root)
passed=0 failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
failure() { echo "FAIL: $1: $2"; sed 's/^/    /' "$TMP/log"; failed=$((failed + 1)); }

# Holds FILE's lock from another process until $TMP/let-go exists; returns once it is held.
hold() { # FILE
    rm -f "$TMP/held" "$TMP/let-go"
    /usr/bin/python3 -c 'import fcntl, os, sys, time
f = open(sys.argv[1], "w"); fcntl.lockf(f, fcntl.LOCK_EX); open(sys.argv[2], "w").close()
while not os.path.exists(sys.argv[3]): time.sleep(0.05)' "$1" "$TMP/held" "$TMP/let-go" &
    HOLDER=$!
    until [ -e "$TMP/held" ]; do kill -0 "$HOLDER" 2>/dev/null || { echo "the lock holder ended"; exit 1; }; sleep 0.05; done
}
let_go() { touch "$TMP/let-go"; wait "$HOLDER"; HOLDER=""; }

# Each lock, with a call that takes it: the call says it waits, is still waiting, and succeeds
# once the holder lets go.
waits_for() { # LOCK APT-GET-ARGUMENT...
    local lock="$1" name="$1 held while apt-get ${*:2}" call
    shift
    hold "$TMP/$lock"
    (APT_LOCK_WAIT=600 waiting_for_apt_locks "${APT[@]}" "$@") > "$TMP/log" 2>&1 &
    call=$!
    until grep -q "Waiting for apt's lock: Could not get lock $TMP/$lock" "$TMP/log"; do
        kill -0 "$call" 2>/dev/null || break
        sleep 0.05
    done
    if ! kill -0 "$call" 2>/dev/null; then
        let_go; wait "$call"; failure "$name" "ended before the lock was let go (exit $?)"; return
    fi
    let_go
    wait "$call"; local status=$?
    [ "$status" = 0 ] && pass "$name" || failure "$name" "exit $status once the lock was let go"
}
waits_for lists/lock update
waits_for cache/archives/lock install -y
waits_for dpkg/lock-frontend install -y
waits_for dpkg/lock install -y

# A lock held past the wait: one line that says who holds it, and a failure.
hold "$TMP/lists/lock"
(APT_LOCK_WAIT=1 waiting_for_apt_locks "${APT[@]}" update) > "$TMP/log" 2>&1
status=$?
let_go
if [ "$status" != 0 ] && grep -q "gave up after 1 s waiting for apt's lock: Could not get lock $TMP/lists/lock. It is held by process [0-9]* (python3)" "$TMP/log"; then
    pass "a lock held too long ends the call with who holds it"
else
    failure "a lock held too long ends the call with who holds it" "exit $status"
fi

# Any other failure is not waited on: it ends the call at once, with apt's own words.
printf 'Types: deb\nURIs: file:%s/none\nSuites: bookworm\nComponents: main\nTrusted: yes\n' "$TMP" > "$TMP/sources/none.sources"
(APT_LOCK_WAIT=600 waiting_for_apt_locks "${APT[@]}" update) > "$TMP/log" 2>&1
status=$?
if [ "$status" != 0 ] && ! grep -q Waiting "$TMP/log" && grep -q "none" "$TMP/log"; then
    pass "another failure ends the call at once"
else
    failure "another failure ends the call at once" "exit $status"
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
