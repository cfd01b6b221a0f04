#!/usr/bin/env bash
# Makes the tiny test media: a DASH manifest with 1080p, 720p and 360p picture-only
# streams, one AAC audio stream and a muxed 360p mp4, and HTML pages that point at it.
set -euo pipefail
OUT="$1"
STAMP="$OUT/.complete-v4"
[ -f "$STAMP" ] && exit 0
rm -rf "$OUT"
mkdir -p "$OUT/c/dash"
cd "$OUT/c"
q() { ffmpeg -hide_banner -loglevel error -y "$@"; }
q -f lavfi -i testsrc2=size=1920x1080:rate=30:duration=4 -f lavfi -i sine=frequency=1000:sample_rate=48000:duration=4 \
  -c:v libx264 -preset ultrafast -g 30 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest src.mp4
q -i src.mp4 -map 0:v -map 0:v -map 0:v -map 0:a -c:v libx264 -preset ultrafast -g 30 -keyint_min 30 -sc_threshold 0 -r 30 \
  -filter:v:0 scale=-2:1080 -b:v:0 2000k -filter:v:1 scale=-2:720 -b:v:1 1000k -filter:v:2 scale=-2:360 -b:v:2 400k \
  -c:a aac -b:a 128k -ar 48000 -use_template 1 -use_timeline 1 -seg_duration 2 \
  -adaptation_sets "id=0,streams=v id=1,streams=a" -f dash dash/manifest.mpd
q -i src.mp4 -c:v libx264 -preset ultrafast -vf scale=-2:360 -b:v 500k -c:a aac -b:a 96k -movflags +faststart dash/muxed360.mp4
# yt-dlp 2023.03.04 reads no fps from "30/1"; add the muxed stream as one more representation.
sed -e 's|frameRate="30/1"|frameRate="30"|g' \
    -e 's|</Period>|<AdaptationSet contentType="video" mimeType="video/mp4"><Representation id="muxed360" codecs="avc1.42c01e,mp4a.40.2" bandwidth="600000" width="640" height="360" frameRate="30" audioSamplingRate="48000"><BaseURL>muxed360.mp4</BaseURL></Representation></AdaptationSet></Period>|' \
    dash/manifest.mpd > dash/manifest-muxed.mpd
page() { # name title manifest-url
  cat > "$1" <<HTML
<!DOCTYPE html><html><head><title>$2</title><meta property="og:title" content="$2">
<script type="application/ld+json">{"@context":"https://schema.org","@type":"VideoObject","name":"$2","duration":"PT6S","contentUrl":"$3"}</script>
</head><body><p>$2</p></body></html>
HTML
}
page dash.html "Local Test Clip" "__BASE__/c/dash/manifest-muxed.mpd"
page slow.html "Slow Test Clip" "__BASE__/slow/c/dash/manifest-muxed.mpd"
# A title far past the file-name limit, full of characters that file names cannot hold.
page long.html "$(printf 'Ä/%.0s' $(seq 150))" "__BASE__/c/dash/manifest-muxed.mpd"
# Playlists: RSS feeds of a small clip, which the engine reads as lists on every generation.
mkdir -p "$OUT/p"
cd "$OUT/p"
q -f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=frequency=440:duration=2 \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest -movflags +faststart clip.mp4
for n in $(seq 5); do ln -f clip.mp4 "clip$n.mp4"; done
feed() { # name item-count url-of-item-N...
  local name=$1 count=$2; shift 2
  {
    echo '<?xml version="1.0" encoding="UTF-8"?><rss version="2.0"><channel><title>Fixture feed</title>'
    for n in $(seq "$count"); do
      echo "<item><title>Episode $n</title><guid>ep$n</guid><enclosure url=\"$(item_url "$n")\" type=\"video/mp4\"/></item>"
    done
    echo '</channel></rss>'
  } > "$name"
}
item_url() { echo "__BASE__/p/clip$1.mp4"; }
feed feed5.xml 5
item_url() { [ "$1" = 3 ] && echo "__BASE__/status/404/p/clip3.mp4" || echo "__BASE__/p/clip$1.mp4"; }
feed feed5-404.xml 5
# Item 3 comes slowly enough for a cancel to land in the middle of it.
item_url() { [ "$1" -ge 3 ] && echo "__BASE__/trickle/4000/p/clip$1.mp4" || echo "__BASE__/p/clip$1.mp4"; }
feed feed5-slow.xml 5
item_url() { echo "__BASE__/p/clip$(( ($1 - 1) % 5 + 1 )).mp4"; }
feed feed500.xml 500
touch "$STAMP"
