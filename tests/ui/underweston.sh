#!/bin/sh
# Runs a test under a Wayland compositor of its own, without a screen: weston's headless backend.
#   underweston.sh TEST [ARGS...]
set -eu
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="tolvane-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    > "$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null || true; wait $weston 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit $status
