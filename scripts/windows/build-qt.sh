#!/usr/bin/env bash
# Qt 6.4.2 for Windows x86-64 from Debian's own qt6-base source, exactly as qt.recipe says.
#   build-qt.sh SOURCE_PARENT PREFIX TOOLCHAIN_FILE PATCH
set -euo pipefail
src_parent="$1" prefix="$2" toolchain="$3" patch_file="$4"
cd "$src_parent"
# dpkg-source names the folder for the upstream version, "+dfsg" and all; the recipe and its patch
# name it qt6-base-6.4.2.
[ -d qt6-base-6.4.2 ] || mv qt6-base-6.4.2+dfsg qt6-base-6.4.2
patch -p0 < "$patch_file"
cmake -G Ninja -S qt6-base-6.4.2 -B build-qt -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_windeployqt=OFF -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF
ninja -C build-qt -j"$(nproc)"
cmake --install build-qt
