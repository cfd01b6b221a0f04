#!/usr/bin/env bash
# gpgv.exe for Windows x86-64 from Debian's gnupg2 source, by Debian's own gpgv-win32 recipe
# made 64-bit, with Debian's MinGW builds of the libraries it needs.
#   build-gpgv.sh SOURCES PREFIX   (SOURCES holds the unpacked gnupg2 folder)
set -euo pipefail
sources="$1" prefix="$2"
host=x86_64-w64-mingw32 sys=/usr/x86_64-w64-mingw32
cd "$sources"/gnupg2-*/
# configure finds the gnupg libraries through gpgrt-config: MinGW's own, not whichever the host has.
GPGRT_CONFIG=$sys/bin/gpgrt-config LDFLAGS="-Xlinker --no-insert-timestamp -static" CFLAGS="-g -Os" ./configure --host $host \
    --disable-gpgtar --disable-bzip2 --disable-gpgsm --disable-scdaemon --disable-dirmngr --disable-doc \
    --disable-tofu --disable-exec --disable-ldap --disable-gnutls --disable-sqlite --disable-libdns \
    --with-libgpg-error-prefix=$sys --with-libgcrypt-prefix=$sys --with-libassuan-prefix=$sys \
    --with-ksba-prefix=$sys --with-npth-prefix=$sys --with-zlib=$sys --enable-gpg2-is-gpg >/dev/null
make -C common -j"$(nproc)" libcommon.a libgpgrl.a libsimple-pwquery.a >/dev/null
make -C kbx -j"$(nproc)" libkeybox.a >/dev/null
make -C regexp -j"$(nproc)" libregexp.a >/dev/null
make -C g10 -j"$(nproc)" gpgv.exe LIBS="-lws2_32" >/dev/null
mkdir -p "$prefix/bin"
cp g10/gpgv.exe "$prefix/bin/"
$host-strip --strip-unneeded "$prefix/bin/gpgv.exe"
