#!/usr/bin/env bash
# Makes the signature fixtures once, with gpg: a release key and another key (public halves
# only are kept), a sums file, its signature by each, and a copy of the sums with one byte
# changed. They stay as made: tests on systems without gpg check them with gpgv.
set -euo pipefail
cd "$(dirname "$0")"
home="$(mktemp -d)"
trap 'gpgconf --homedir "$home" --kill all 2>/dev/null || true; rm -rf "$home"' EXIT
for name in release other; do
    gpg --homedir "$home" --batch --passphrase '' --quick-gen-key "Test $name key <$name@example.invalid>" ed25519 sign never
done
gpg --homedir "$home" --batch --armor --export release@example.invalid > release-key.asc
gpg --homedir "$home" --batch --with-colons --list-keys release@example.invalid | awk -F: '$1 == "fpr" {print $10; exit}' > release-key.fingerprint
printf '%s  yt-dlp_win.zip\n%s  yt-dlp\n' "$(printf 'a' | sha256sum | cut -c1-64)" "$(printf 'b' | sha256sum | cut -c1-64)" > SHA2-256SUMS
gpg --homedir "$home" --batch --yes -u release@example.invalid --detach-sign -o SHA2-256SUMS.sig SHA2-256SUMS
gpg --homedir "$home" --batch --yes -u other@example.invalid --detach-sign -o SHA2-256SUMS.other.sig SHA2-256SUMS
sed '1s/yt-dlp_win.zip/yt-dlp_win.zap/' SHA2-256SUMS > SHA2-256SUMS.changed
