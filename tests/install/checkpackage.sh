#!/bin/sh
# Checks the Debian package as a user gets it: its files and dependencies, lintian, and the unpacked programs run
# from a folder only root may change, by a user without root under an X server in memory, converting a file named
# on the command line and keeping their settings, list and log in that user's XDG folders.
#   checkpackage.sh DEB
set -eu
deb=$(realpath "$1")
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
chmod 0755 "$top"
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the package holds.
dpkg-deb -c "$deb" > "$top/contents"
awk '{ print $6 }' "$top/contents" | sed 's|^\./||; s|/$||' | sort > "$top/files"
for path in usr/bin/tolvane usr/bin/mirrosk usr/lib/tolvane/tolvane usr/lib/tolvane/mirrosk \
    usr/lib/tolvane/Lame usr/lib/tolvane/utils usr/lib/tolvane/tolvane.help usr/lib/tolvane/mirrosk.help \
    usr/lib/tolvane/complete.wav usr/lib/tolvane/skin \
    usr/share/tolvane/tolvane.help/index.htm usr/share/tolvane/mirrosk.help/Options.htm \
    usr/share/tolvane/complete.wav usr/share/tolvane/skin \
    usr/share/applications/tolvane.desktop usr/share/applications/mirrosk.desktop \
    usr/share/icons/hicolor/scalable/apps/tolvane.svg usr/share/icons/hicolor/scalable/apps/mirrosk.svg \
    usr/share/man/man1/tolvane.1.gz usr/share/man/man1/mirrosk.1.gz \
    usr/share/doc/tolvane/copyright usr/share/doc/tolvane/changelog.Debian.gz; do
    grep -qx "$path" "$top/files" || fail "the package lacks $path"
done
grep -q ' \./usr/share/tolvane/tolvane\.help/Command line\.htm$' "$top/contents" ||
    fail "the package lacks the help's command-line page"
if grep -E '\.(ini|lst|log)$' "$top/files"; then fail "the package holds files a run left"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for package in lame libqt6widgets6; do
    echo "$depends" | grep -q "$package" || fail "the package does not depend on $package: $depends"
done

# Installed with --no-install-recommends, the Depends alone must bring what a start loads besides the libraries
# the executables link: Qt's X11 platform plugin, its GL integration and the sound's media backends. Each such
# file's package must be in the Depends' closure without Recommends.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//') 2>/dev/null | grep -v '^ ' | sort -u)
plugins=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins
for file in "$plugins/platforms/libqxcb.so" "$plugins/xcbglintegrations/libqxcb-glx-integration.so" \
    "$plugins/multimedia/libffmpegmediaplugin.so"; do
    owner=$(dpkg -S "$file" | cut -d: -f1)
    echo "$closure" | grep -qx "$owner" || fail "$file comes with $owner, which the Depends do not bring"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends" | grep -q qt6-wayland || fail "the package does not recommend qt6-wayland: $recommends"

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors"

# Unpacked into a scratch root, whose lame is the machine's; the program folder belongs to root.
root="$top/root"
dpkg-deb -x "$deb" "$root"
ln -s /usr/bin/lame "$root/usr/bin/lame"
for entry in "$root/usr/share/applications/"*.desktop; do desktop-file-validate "$entry" || fail "$entry"; done
home="$top/home"
music="$top/music"
mkdir -p "$home" "$music"
sox -q -n -r 44100 -c 2 -b 16 "$music/song.wav" synth 2 sine 440
chown -R nobody:nogroup "$home" "$music"
cat > "$top/run.sh" <<'INNER'
# As the user: a first start with the file, a second start with "-C" hands over and starts the batch.
state="$HOME/.local/state/tolvane"
"$ROOT/usr/bin/tolvane" "$MUSIC/song.wav" > "$HOME/first.out" 2>&1 &
first=$!
for _ in $(seq 150); do [ -s "$state/tolvane.lst" ] && break; sleep 0.2; done
"$ROOT/usr/bin/tolvane" -C > "$HOME/second.out" 2>&1
echo "second start ended with $?" > "$HOME/second.status"
for _ in $(seq 300); do [ -s "$state/Tolvane.log" ] && break; sleep 0.2; done
kill "$first"
wait "$first" || true
INNER
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin ROOT="$root" MUSIC="$music" LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-nolisten tcp" sh "$top/run.sh"

[ "$(cat "$home/second.status" 2>/dev/null)" = "second start ended with 0" ] || fail "the second start did not hand over"
[ -s "$music/song.mp3" ] || fail "the file was not converted: $(cat "$home/first.out")"
[ -s "$home/.config/tolvane/tolvane.ini" ] || fail "no settings in the user's config folder"
grep -q "Encoded one file in " "$home/.local/state/tolvane/Tolvane.log" || fail "no run log in the user's state folder"
[ -e "$home/.local/state/tolvane/tolvane.lst" ] || fail "no list in the user's state folder"
# A batch without a window, as the user and without a display: the window's settings stand, its list and its
# log stay as they were.
window_log=$(md5sum < "$home/.local/state/tolvane/Tolvane.log")
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
    "$root/usr/bin/tolvane" --batch -o "$home/out" "$music/song.wav" > "$top/batch.out" 2>&1 ||
    fail "the batch failed: $(cat "$top/batch.out")"
[ -s "$home/out/song.mp3" ] || fail "the batch wrote no output: $(cat "$top/batch.out")"
grep -q "^ok  .*song.wav" "$top/batch.out" || fail "the batch did not tell the file: $(cat "$top/batch.out")"
[ "$(md5sum < "$home/.local/state/tolvane/Tolvane.log")" = "$window_log" ] || fail "the batch wrote the window's log"
if find "$root" -name '*.ini' -o -name '*.lst' -o -name '*.log' | grep .; then fail "files written into the package's folders"; fi
echo "package checked: $deb"
