#!/usr/bin/env bash
# Runs a command on a display of its own under Xvfb, for tests that need real input events.
source "$(dirname "$0")/../../scripts/setup.sh"
start_xvfb 1280x1024x24
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
DISPLAY="$DISPLAY_NUM" QT_QPA_PLATFORM=xcb "$@"
