# Shared set-up for the scripts: installs what is missing and builds. Sourced, not run. Every
# step stops with one clear message when it fails. One part per target, in scripts/setup/:
# common (the machine's Debian, apt, npm, X), host, arm64 and windows.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for part in common host arm64 windows; do
    source "$ROOT/scripts/setup/$part.sh"
done
