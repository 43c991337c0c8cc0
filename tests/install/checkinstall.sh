#!/bin/sh
# Installs the build into a fresh per-user prefix, as "cmake --install build --prefix ~/.local" would, and
# checks what the desktop and the user get: entries, icons, help, converter links, and nothing a run left.
#   checkinstall.sh BUILD_FOLDER LANGUAGES   (the languages the programs speak, "de fr …")
set -eu
build=$1
languages=$2
top=$(mktemp -d)
prefix="$top/home with blanks/.local"
program="$build/program"
made=""
cleanup() {
    rm -rf "$top"
    for file in $made; do rm -f "$program/$file"; done
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# What a run leaves in the program folder stays out of an installation.
for file in tolvane.ini tolvane.lst Tolvane.log; do
    if [ ! -e "$program/$file" ]; then
        : > "$program/$file"
        made="$made $file"
    fi
done

cmake --install "$build" --prefix "$prefix" > /dev/null
folder="$prefix/lib/tolvane"
for name in tolvane mirrosk; do
    [ -x "$folder/$name" ] || fail "$name is not installed"
    [ -s "$folder/$name.help/index.htm" ] || fail "the help of $name is not installed"
    [ -s "$prefix/share/icons/hicolor/scalable/apps/$name.svg" ] || fail "the icon of $name is not installed"
    entry="$prefix/share/applications/$name.desktop"
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
    grep -qx "Exec=\"$folder/$name\" %F" "$entry" || fail "$entry does not start $folder/$name"
    grep -qx "Icon=$name" "$entry" || fail "$entry names no icon"
    # The file managers' actions start the program under this prefix too, its blanks quoted for their Exec rules.
    for action in "kio/servicemenus/$name-convert.desktop" "nemo/actions/$name-convert.nemo_action" \
        "Thunar/sendto/$name-convert.desktop" "file-manager/actions/$name-convert.desktop"; do
        grep -qx "Exec=\"$folder/$name\" %F" "$prefix/share/$action" || fail "$action does not start $folder/$name"
    done
    [ -s "$prefix/share/metainfo/org.example.tolvane.$name.metainfo.xml" ] || fail "the metainfo of $name is not installed"
done
# "Open With" offers Tolvane for every kind it takes, not for WAV alone; neither is made a default player.
tolvane_types=$(grep '^MimeType=' "$prefix/share/applications/tolvane.desktop")
for type in audio/x-wav audio/flac audio/ogg audio/x-opus+ogg audio/x-aiff audio/mp4 audio/x-wavpack audio/x-ms-wma \
    audio/mpeg audio/ac3 audio/x-dsf; do
    case "$tolvane_types;" in *"=$type;"* | *";$type;"*) ;; *) fail "tolvane.desktop does not take $type" ;; esac
done
# Mirrosk is offered for MP2 files beside MP3 ones, under the names shared-mime-info gives them.
mirrosk_types=$(grep '^MimeType=' "$prefix/share/applications/mirrosk.desktop")
for type in audio/mpeg audio/mp2 audio/x-mp2; do
    case "$mirrosk_types;" in *"=$type;"* | *";$type;"*) ;; *) fail "mirrosk.desktop does not take $type" ;; esac
done
# Each language names and describes both programs and their actions, in the entries and the file managers' actions.
for name in tolvane mirrosk; do
    for language in $languages; do
        for key in Name GenericName Comment; do
            grep -q "^$key\[$language\]=." "$prefix/share/applications/$name.desktop" ||
                fail "$name.desktop has no $key in $language"
        done
        # The entry's own Name, then its action's.
        [ "$(grep -c "^Name\[$language\]=." "$prefix/share/applications/$name.desktop")" -eq 2 ] ||
            fail "$name.desktop does not name its action in $language"
        for action in "kio/servicemenus/$name-convert.desktop" "nemo/actions/$name-convert.nemo_action" \
            "Thunar/sendto/$name-convert.desktop" "file-manager/actions/$name-convert.desktop"; do
            grep -q "^Name\[$language\]=." "$prefix/share/$action" || fail "$action has no name in $language"
        done
    done
    # The help is installed in every language: written in it, or English under a line in it.
    for language in $languages; do
        [ -s "$folder/$name.help/$language/index.htm" ] || fail "the help of $name in $language is not installed"
    done
done
grep -qx "GenericName\[de\]=MP3-Konverter für Audiodateien" "$prefix/share/applications/tolvane.desktop" ||
    fail "tolvane.desktop does not say in German that it converts audio to MP3"
grep -qx "GenericName=Audio to MP3 Converter" "$prefix/share/applications/tolvane.desktop" ||
    fail "tolvane.desktop does not say it converts audio to MP3"
for name in tolvane mirrosk; do
    grep -qx "InitialPreference=1" "$prefix/share/applications/$name.desktop" || fail "$name.desktop is preferred"
done
for converter in Lame utils; do
    [ -x "$folder/$converter" ] || fail "the converter link $converter is missing"
done
for file in tolvane.ini tolvane.lst Tolvane.log; do
    [ ! -e "$folder/$file" ] || fail "$file was installed"
done

# The installed program starts from its folder and writes its settings there.
# A runtime folder of its own: a tolvane running elsewhere for this user would take the start over.
mkdir -m 0700 "$top/runtime"
XDG_RUNTIME_DIR="$top/runtime" QT_QPA_PLATFORM=offscreen timeout 5 "$folder/tolvane" > /dev/null 2>&1 || [ $? -eq 124 ] || fail "tolvane did not start"
[ -s "$folder/tolvane.ini" ] || fail "the installed tolvane wrote no settings beside itself"
echo "installation checked in $prefix"
