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
    usr/share/doc/tolvane/copyright usr/share/doc/tolvane/changelog.Debian.gz \
    usr/share/metainfo/org.example.tolvane.tolvane.metainfo.xml \
    usr/share/metainfo/org.example.tolvane.mirrosk.metainfo.xml \
    usr/share/kio/servicemenus/tolvane-convert.desktop usr/share/kio/servicemenus/mirrosk-convert.desktop \
    usr/share/nemo/actions/tolvane-convert.nemo_action usr/share/nemo/actions/mirrosk-convert.nemo_action \
    usr/share/Thunar/sendto/tolvane-convert.desktop usr/share/Thunar/sendto/mirrosk-convert.desktop \
    usr/share/file-manager/actions/tolvane-convert.desktop usr/share/file-manager/actions/mirrosk-convert.desktop; do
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
for entry in "$root/usr/share/applications/"*.desktop "$root/usr/share/Thunar/sendto/"*.desktop; do
    desktop-file-validate "$entry" || fail "$entry"
done

# The software centres' metadata: valid as AppStream reads it, tied to the entries, and telling this package's
# version as its newest release on the date of the changelog's newest entry.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli does not accept the package's metainfo"
zcat "$root/usr/share/doc/tolvane/changelog.Debian.gz" > "$top/changelog"
release_date=$(date -u -d "$(dpkg-parsechangelog -l "$top/changelog" -S Date)" +%Y-%m-%d)
upstream=$(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')
# The value of KEY in GROUP of an ini-like FILE ("[Group]" lines, then "Key=Value").
value() { awk -v group="[$2]" -v key="$3" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"; }
# Fails unless FILE has KEY in GROUP, equal to WANTED when that is given.
need() {
    got=$(value "$1" "$2" "$3")
    [ -n "$got" ] || fail "${1#"$root"/} has no $3 in [$2]"
    [ $# -lt 4 ] || [ "$got" = "$4" ] || fail "${1#"$root"/} has $3=$got in [$2], not $4"
}
# The kinds of file in a semicolon list, one a line and sorted.
kinds() { echo "$1" | tr ';' '\n' | sed '/^$/d' | sort; }
# Fails unless an Exec line starts PROGRAM of the package with the chosen files as its arguments, and no shell.
starts() {
    exec_program=$(echo "$2" | sed -n 's/^"\([^"]*\)" %[FU]$/\1/p; s/^\([^" ]*\) %[FU]$/\1/p')
    [ -n "$exec_program" ] || fail "${1#"$root"/} does not hand the files over as arguments: Exec=$2"
    case $exec_program in /*) ;; *) exec_program=/usr/bin/$exec_program ;; esac
    [ "$(realpath -m "$root$exec_program")" = "$(realpath -m "$root/usr/lib/tolvane/$3")" ] ||
        fail "${1#"$root"/} starts $exec_program, not $3"
}
# The metainfo and the file managers' actions of one program: NAME, its TITLE, the ACTION's name and FOLDERS
# ("inode/directory" when the action takes folders too, else empty).
check_program() {
    name=$1
    title=$2
    action=$3
    folders=$4
    entry="$root/usr/share/applications/$name.desktop"
    entry_types=$(value "$entry" "Desktop Entry" MimeType)
    metainfo="$root/usr/share/metainfo/org.example.tolvane.$name.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" "$metainfo" ||
        fail "the metainfo of $name is not tied to $name.desktop"
    grep -q "<name>$title</name>" "$metainfo" || fail "the metainfo of $name does not name $title"
    grep -q "<binary>$name</binary>" "$metainfo" && [ -x "$root/usr/bin/$name" ] ||
        fail "the metainfo of $name does not provide the binary the package has"
    [ "$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$metainfo" | sort)" = "$(kinds "$entry_types")" ] ||
        fail "the metainfo of $name provides other kinds of file than $name.desktop takes"
    grep -q "<release version=\"$upstream\" date=\"$release_date\"" "$metainfo" ||
        fail "the metainfo of $name has no release $upstream of $release_date: $(grep '<release ' "$metainfo")"

    # The file managers' actions: the entry's kinds of file (and folders, for the encoder), the action's name, and
    # the program started with the chosen files, which hands them to a running window.
    action_types=$(kinds "$entry_types;$folders")
    file="$root/usr/share/kio/servicemenus/$name-convert.desktop"
    need "$file" "Desktop Entry" Type Service
    case ";$(value "$file" "Desktop Entry" X-KDE-ServiceTypes);" in
        *";KonqPopupMenu/Plugin;"*) ;;
        *) fail "${file#"$root"/} is no Dolphin service menu" ;;
    esac
    [ "$(kinds "$(value "$file" "Desktop Entry" MimeType)")" = "$action_types" ] ||
        fail "${file#"$root"/} is offered for other kinds of file than $name.desktop"
    need "$file" "Desktop Entry" Actions
    for id in $(value "$file" "Desktop Entry" Actions | tr ';' ' '); do
        need "$file" "Desktop Action $id" Name "$action"
        starts "$file" "$(value "$file" "Desktop Action $id" Exec)" "$name"
    done
    file="$root/usr/share/nemo/actions/$name-convert.nemo_action"
    need "$file" "Nemo Action" Active true
    need "$file" "Nemo Action" Name "$action"
    need "$file" "Nemo Action" Selection notnone
    [ "$(kinds "$(value "$file" "Nemo Action" Mimetypes)")" = "$action_types" ] ||
        fail "${file#"$root"/} is offered for other kinds of file than $name.desktop"
    starts "$file" "$(value "$file" "Nemo Action" Exec)" "$name"
    file="$root/usr/share/Thunar/sendto/$name-convert.desktop"
    need "$file" "Desktop Entry" Type Application
    need "$file" "Desktop Entry" Name "$action"
    [ "$(kinds "$(value "$file" "Desktop Entry" MimeType)")" = "$action_types" ] ||
        fail "${file#"$root"/} is offered for other kinds of file than $name.desktop"
    starts "$file" "$(value "$file" "Desktop Entry" Exec)" "$name"
    file="$root/usr/share/file-manager/actions/$name-convert.desktop"
    need "$file" "Desktop Entry" Type Action
    need "$file" "Desktop Entry" Name "$action"
    need "$file" "Desktop Entry" Profiles
    for id in $(value "$file" "Desktop Entry" Profiles | tr ';' ' '); do
        [ "$(kinds "$(value "$file" "X-Action-Profile $id" MimeTypes)")" = "$action_types" ] ||
            fail "${file#"$root"/} is offered for other kinds of file than $name.desktop"
        starts "$file" "$(value "$file" "X-Action-Profile $id" Exec)" "$name"
    done
}
check_program tolvane Tolvane "Convert to MP3 with Tolvane" inode/directory
check_program mirrosk Mirrosk "Convert to WAV with Mirrosk" ""
# "Open With" on a cue sheet offers the encoder, which takes it as its tracks.
case ";$(value "$root/usr/share/applications/tolvane.desktop" "Desktop Entry" MimeType)" in
    *";application/x-cue;"*) ;;
    *) fail "tolvane.desktop does not take cue sheets" ;;
esac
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
