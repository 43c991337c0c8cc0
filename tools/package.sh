#!/usr/bin/env bash
# Builds the Debian package of both programs from this tree: build/package/tolvane_<version>_<arch>.deb.
# Installs what it needs first, as tools/dev.sh does.
#   tools/package.sh
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$PWD
"$ROOT/tools/dev.sh" setup

OUT="$ROOT/build/package"
BUILD="$OUT/build"
STAGE="$OUT/root"
REVISION=1
VERSION="$(sed -n 's/^project(Tolvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-$REVISION"
ARCH=$(dpkg --print-architecture)
DEB="$OUT/tolvane_${VERSION}_${ARCH}.deb"

# Debian's own compiler and linker flags, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
cmake --build "$BUILD"

rm -rf "$STAGE"
DESTDIR="$STAGE" cmake --install "$BUILD" > /dev/null
lib="$STAGE/usr/lib/tolvane"
share="$STAGE/usr/share/tolvane"
mkdir -p "$share" "$STAGE/usr/bin" "$STAGE/usr/share/doc/tolvane" "$STAGE/usr/share/man/man1"

# The programs find everything beside themselves; what is not code lives under /usr/share and is linked back.
for file in tolvane.help mirrosk.help complete.wav skin; do
    mv "$lib/$file" "$share/$file"
    ln -s "../../share/tolvane/$file" "$lib/$file"
done
for converter in Lame utils; do
    ln -sfn ../../bin/lame "$lib/$converter"
done
for program in tolvane mirrosk; do
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$lib/$program"
    ln -s "../lib/tolvane/$program" "$STAGE/usr/bin/$program"
    # On the PATH, the menu starts the program by its name.
    sed -i "s|^Exec=.*|Exec=$program %F|" "$STAGE/usr/share/applications/$program.desktop"
    gzip -9n < "$BUILD/man/$program.1" > "$STAGE/usr/share/man/man1/$program.1.gz"
done
for module in libtolvanesound.so; do
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$lib/$module"
    chmod 0644 "$lib/$module"
done
install -m 0644 packaging/copyright "$STAGE/usr/share/doc/tolvane/copyright"
gzip -9n < packaging/changelog > "$STAGE/usr/share/doc/tolvane/changelog.Debian.gz"
find "$STAGE" -type d -exec chmod 0755 {} +
find "$STAGE/usr/share" -type f -exec chmod 0644 {} +

# The libraries the programs link, as Debian's own tools read them off the binaries.
shlibs_dir="$OUT/shlibs"
rm -rf "$shlibs_dir"
mkdir -p "$shlibs_dir/debian"
printf 'Source: tolvane\n\nPackage: tolvane\nArchitecture: any\n' > "$shlibs_dir/debian/control"
shlibs=$(cd "$shlibs_dir" && dpkg-shlibdeps -O "$lib/tolvane" "$lib/mirrosk" "$lib/libtolvanesound.so" | sed -n 's/^shlibs:Depends=//p')

mkdir -p "$STAGE/DEBIAN"
(cd "$STAGE" && find usr -type f -exec md5sum {} + | sort -k 2) > "$STAGE/DEBIAN/md5sums"
chmod 0644 "$STAGE/DEBIAN/md5sums"
size=$(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)
sed -e "s|@VERSION@|$VERSION|" -e "s|@ARCH@|$ARCH|" -e "s|@SIZE@|$size|" -e "s|@SHLIBS@|$shlibs|" \
    packaging/control.in > "$STAGE/DEBIAN/control"

rm -f "$OUT"/*.deb
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB" > /dev/null
echo "$DEB"
