#!/bin/bash
# A whole session of both programs with the screen reader Orca, keyboard only, under a window manager on a display
# of its own, and what Orca spoke at each step as its debug log records it. Nothing is heard: speech goes to a
# speech module that says nothing.
#
#   tools/orcawalk.sh [PROGRAM_DIR] [TRANSCRIPT]
#
# PROGRAM_DIR: where the built programs are (build/dev/program by default). TRANSCRIPT: a file that gets the
# transcript besides the terminal. The walk ends with status 1 when a step was silent or stuck.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PROGRAM_DIR=$(realpath "${1:-$ROOT/build/dev/program}")
TRANSCRIPT=${2:-}
for tool in orca speech-dispatcher Xvfb openbox xdotool dbus-run-session trayer; do
    if ! command -v "$tool" >/dev/null; then
        echo "orcawalk: $tool is missing; tools/dev.sh setup installs it" >&2
        exit 2
    fi
done
arguments=("$PROGRAM_DIR")
[ -n "$TRANSCRIPT" ] && arguments+=("$(realpath -m "$TRANSCRIPT")")
# The walk's own session bus carries the accessibility bus, Orca and the speech server; nothing of the user's.
exec dbus-run-session -- xvfb-run -a -n 260 -s "-screen 0 1280x1024x24" \
    env LC_ALL=C.UTF-8 /usr/bin/python3 "$ROOT/tools/orcawalk.py" "${arguments[@]}"
