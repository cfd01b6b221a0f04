# Shared set-up for scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run. Every step stops with one clear message when it fails.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for part in common host arm64 windows; do
    source "$ROOT/scripts/setup/$part.sh"
done
