#!/bin/sh
# Builds the Debian package build/package/zantrel_VERSION_ARCH.deb: an optimised
# build with Debian's hardening flags, laid out as Debian places games, packed by
# CPack. Install it with: sudo apt install ./build/package/zantrel_*.deb
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
BUILD=build/package
# Every hardening feature Debian knows, as its own packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DZANTREL_DEBIAN_LAYOUT=ON \
    -DZANTREL_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$BUILD" --target zantrel zantrel-sim zantrel_compressed_docs
rm -f "$BUILD"/zantrel_*.deb
(cd "$BUILD" && cpack -G DEB)
ls "$BUILD"/zantrel_*.deb
