#!/usr/bin/env bash
# FFmpeg 5.1 for Windows x86-64 with lame and opus, from Debian's own sources: static
# ffmpeg.exe and ffprobe.exe with what yt-dlp's merges and conversions use, and no more.
#   build-ffmpeg.sh SOURCES PREFIX   (SOURCES holds the unpacked lame-*, opus-* and ffmpeg-* folders)
set -euo pipefail
sources="$1" prefix="$2"
host=x86_64-w64-mingw32
mkdir -p "$prefix"
cd "$sources"/lame-*/
./configure --host=$host --prefix="$prefix" --enable-static --disable-shared --disable-frontend --disable-decoder >/dev/null
make -j"$(nproc)" >/dev/null && make install >/dev/null
cd "$sources"/opus-*/
CFLAGS="-O2 -D_FORTIFY_SOURCE=0" ./configure --host=$host --prefix="$prefix" --enable-static --disable-shared \
    --disable-doc --disable-extra-programs >/dev/null
make -j"$(nproc)" >/dev/null && make install >/dev/null
cd "$sources"/ffmpeg-*/
list() { local IFS=,; echo "$*"; }
# Only the libraries built above are found, never the machine's own.
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
./configure --prefix="$prefix" --target-os=mingw32 --arch=x86_64 --cross-prefix=$host- --enable-cross-compile \
    --pkg-config=pkg-config --pkg-config-flags=--static --disable-everything --disable-autodetect --disable-doc --disable-ffplay --disable-debug \
    --enable-schannel --enable-w32threads --enable-zlib --enable-libmp3lame --enable-libopus \
    --extra-cflags="-I$prefix/include" --extra-ldflags="-L$prefix/lib -static" \
    --enable-demuxer="$(list mov matroska mp3 aac ogg flac wav hls mpegts ffmetadata concat image2 \
        image_jpeg_pipe image_png_pipe image_webp_pipe srt ass webvtt)" \
    --enable-muxer="$(list mov mp4 ipod matroska webm mp3 adts ogg opus flac wav hls mpegts ffmetadata image2 \
        srt ass webvtt)" \
    --enable-decoder="$(list aac mp3 opus libopus vorbis flac pcm_s16le h264 hevc vp8 vp9 mjpeg png webp)" \
    --enable-encoder="$(list libmp3lame aac libopus opus flac mjpeg png)" \
    --enable-parser="$(list aac mpegaudio opus vorbis flac h264 hevc vp8 vp9 mjpeg png webp)" \
    --enable-bsf="$(list aac_adtstoasc h264_mp4toannexb hevc_mp4toannexb vp9_superframe extract_extradata)" \
    --enable-filter="$(list aresample aformat format scale copy null anull)" \
    --enable-protocol="$(list file pipe http https tls tcp crypto data)" > configure.log \
    || { tail -20 ffbuild/config.log; exit 1; }
make -j"$(nproc)" >/dev/null
mkdir -p "$prefix/bin"
cp ffmpeg.exe ffprobe.exe "$prefix/bin/"
$host-strip --strip-unneeded "$prefix/bin/ffmpeg.exe" "$prefix/bin/ffprobe.exe"
