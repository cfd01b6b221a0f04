#!/usr/bin/env bash
# Makes the subtitle pages beside the test media: HTML5 players whose <track> elements the engine
# lists as subtitles, over the DASH streams (so the formats have heights) or a small WebM.
set -euo pipefail
OUT="$1/subs"
STAMP="$OUT/.complete-v2"
[ -f "$STAMP" ] && exit 0
rm -rf "$OUT"
mkdir -p "$OUT"
cd "$OUT"
for lang in en en-GB de fr; do
  printf 'WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nFirst line (%s)\n\n00:00:01.500 --> 00:00:03.000\nSecond line (%s)\n' \
    "$lang" "$lang" > "clip.$lang.vtt"
done
ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=2 \
  -f lavfi -i sine=frequency=500:sample_rate=48000:duration=2 -c:v libvpx-vp9 -deadline realtime -b:v 200k \
  -c:a libopus -b:a 64k -shortest base.webm
track() { # kind srclang src
  printf '<track kind="%s" srclang="%s" label="%s" src="%s">\n' "$1" "$2" "$2" "$3"
}
page() { # name title source type tracks...
  local name="$1" title="$2" source="$3" type="$4"
  shift 4
  {
    printf '<!DOCTYPE html><html><head><title>%s</title></head><body>\n' "$title"
    printf '<video controls><source src="%s" type="%s">\n' "$source" "$type"
    printf '%s' "$@"
    printf '</video></body></html>\n'
  } > "$name"
}
DASH=/c/dash/manifest-muxed.mpd
page dash-subs.html "Subtitled Clip" "$DASH" application/dash+xml \
  "$(track subtitles en clip.en.vtt)" "$(track subtitles en-GB clip.en-GB.vtt)" \
  "$(track captions de clip.de.vtt)" "$(track subtitles fr clip.fr.vtt)"
page webm-subs.html "Subtitled WebM" base.webm video/webm \
  "$(track subtitles en clip.en.vtt)" "$(track subtitles de clip.de.vtt)"
# A list of two videos, each with its own English track.
{
  printf '<!DOCTYPE html><html><head><title>Subtitled List</title></head><body>\n'
  for n in 1 2; do
    printf '<video controls><source src="base.webm" type="video/webm">\n%s</video>\n' \
      "$(track subtitles en clip.en.vtt)"
  done
  printf '</body></html>\n'
} > list-subs.html
# The German track never answers: a job stays on it until it is cancelled.
page stall-subs.html "Stalled Subtitles" "$DASH" application/dash+xml \
  "$(track subtitles en clip.en.vtt)" "$(track subtitles de /stall/subs/clip.de.vtt)"
touch "$STAMP"
