#!/bin/sh
# Runs the yt_dlp module kept in yt-dlp-module/ beside this file with the system's python3.
# -P and the PYTHONPATH of our own: nothing in the working folder or the user's Python
# path can stand in for the engine's modules.
here="$(dirname "$(readlink -f "$0")")"
python=/usr/bin/python3
[ -x "$python" ] || python=python3
PYTHONPATH="$here/yt-dlp-module" exec "$python" -P -m yt_dlp "$@"
