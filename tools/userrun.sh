#!/usr/bin/env bash
# Runs a mixed batch in each program from a copy of a program folder, driven like a user under Xvfb with a
# tray host (the pointer goes where the window's design puts the buttons, the tray icon and its menu), and
# keeps every file the run leaves: outputs, list, settings, log. Two runs over the same inputs, before and
# after a change, must leave the same bytes but for LAME's timing figures in the logs.
#   tools/userrun.sh PROGRAM_FOLDER OUT_FOLDER DISPLAY_NUMBER
# The inputs come from /tmp/cmp-inputs: good one.wav, good two.wav, three.wav (three channels), cut.wav (cut
# short), song.mp3, wave.mp3 (a WAV file) and halfsong.mp3 (an MP3 cut short); they are converted in
# /tmp/cmp-run, so that both runs write the same paths.
set -eu
src=$1
out=$2
num=$3
rm -rf "$out"
mkdir -p "$out"
cp -a "$src" "$out/program"
export DISPLAY=:$num
Xvfb ":$num" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
trayer --expand true >/dev/null 2>&1 &
tray=$!
sleep 1

files=/tmp/cmp-run/files
rm -rf /tmp/cmp-run
mkdir -p /tmp/cmp-run
cp -a /tmp/cmp-inputs "$files"

run() { # program, files…
    local program=$1
    shift
    printf '[General]\nDelete=1\nPlaySound=0\n' > "$out/program/$program.ini"
    "$out/program/$program" "$@" > "$out/$program.stdout" 2>&1 &
    local pid=$!
    sleep 3
    xdotool mousemove 606 299 click 1      # Encode / Decode
    sleep 1
    import -window root "$out/$program-running.png"
    sleep 6
    import -window root "$out/$program-end.png"
    xdotool key Escape                      # "view the log?" answered Cancel
    sleep 1
    xdotool mousemove 630 352 click 1      # to the tray
    sleep 1
    xdotool mousemove 11 754 click 1       # the tray icon's menu
    sleep 1
    xdotool mousemove 50 742 click 1       # "&Exit"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then echo "$program still runs"; kill "$pid"; fi
    wait "$pid" || true
}

run tolvane "$files/good one.wav" "$files/three.wav" "$files/cut.wav" "$files/good two.wav"
run mirrosk "$files/song.mp3" "$files/wave.mp3" "$files/halfsong.mp3"
kill "$tray" "$xvfb"
mv "$files" "$out/files"
ls -la "$files" "$out/program"
