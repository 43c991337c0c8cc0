#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tolvane and Mirrosk, builds them, and runs them or their tests.
#   tools/dev.sh run [tolvane|mirrosk] [args…]   install what building and running need, build, start a program
#   tools/dev.sh test                           install that and the test tools, build, run every check (the fuzz
#                                               targets briefly; tools/fuzz.sh runs them longer), build the
#                                               Debian package and check it
#   tools/dev.sh setup                          install what both need
# Run with sudo, it installs as root and builds and runs as the user who called sudo, so that nothing in the
# checkout ends up owned by root.
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$PWD

# What building the programs and running them takes.
RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsndfile1-dev libtag1-dev libcue-dev libebur128-dev qt6-multimedia-dev
    libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
    lame
)

# What the checks take besides: the sanitizers and fuzzers, the tools that make and inspect test files, the
# displays and window manager the window's tests run under, the package check.
TEST_PACKAGES=(
    clang-format xvfb xauth x11-utils trayer desktop-file-utils
    clang libclang-rt-14-dev
    sox ffmpeg vorbis-tools opus-tools flac wavpack loudgain
    dpkg-dev lintian dbus appstream
    at-spi2-core python3-pyatspi weston openbox xdotool orca speech-dispatcher
    dunst
)

install_missing() { # packages
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

# Started by sudo: what is left to do after installing runs as the user who called it, with that user's display.
as_invoking_user() { # command, then its arguments
    local user=$SUDO_USER
    local uid
    uid=$(id -u "$user")
    local environment=()
    if [ -z "${XDG_RUNTIME_DIR:-}" ] && [ -d "/run/user/$uid" ]; then
        environment+=("XDG_RUNTIME_DIR=/run/user/$uid")
    fi
    echo "Building and running as $user, who called sudo"
    exec sudo -u "$user" -H \
        --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM,DBUS_SESSION_BUS_ADDRESS,CMAKE_BUILD_PARALLEL_LEVEL \
        -- env "${environment[@]}" "$0" "$@"
}

# A folder that an earlier run as root left behind (with the settings file beside the program in it) cannot be
# written by the user: say so and how to get it back, rather than fail halfway with "Permission denied".
check_writable() { # folder
    local dir=$1 foreign=
    [ "$(id -u)" -eq 0 ] && return 0
    if [ -e "$dir" ]; then
        # A folder that cannot even be searched counts as foreign as a whole.
        foreign=$(find "$dir" ! -user "$(id -u)" -print -quit 2>/dev/null) || foreign=${foreign:-$dir}
    else
        local above=$dir
        while [ ! -e "$above" ]; do above=$(dirname "$above"); done
        [ -w "$above" ] || foreign=$above
    fi
    [ -z "$foreign" ] && return 0
    local owner user
    owner=$(stat -c %U "$foreign" 2>/dev/null || echo "another user")
    user=$(id -un)
    echo "tools/dev.sh: $foreign belongs to $owner, left by an earlier run as $owner, so $user cannot build in $dir." >&2
    echo "Give it back with: sudo chown -R $user: $dir  (or remove it: sudo rm -rf $dir), then run again." >&2
    exit 1
}

build() { # folder, then cmake options
    local dir=$1
    shift
    check_writable "$dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}

run_tests() { # folder
    ctest --test-dir "$1" --output-on-failure -j 2
}

check_format() {
    local listing files
    # A clone owned by another user (a checkout run as root) makes git refuse it as of "dubious ownership"; this
    # run builds and runs the tree's code anyway, so trusting its folder for this one listing adds no risk.
    if ! listing=$(git -c safe.directory="$ROOT" -C "$ROOT" ls-files '*.cpp' '*.h'); then
        echo "clang-format: cannot list the sources with git in $ROOT; nothing was checked" >&2
        return 1
    fi
    mapfile -t files <<< "$listing"
    if [ -z "$listing" ]; then
        echo "clang-format: git lists no C++ sources in $ROOT; nothing was checked" >&2
        return 1
    fi
    clang-format --dry-run --Werror "${files[@]}"
    echo "clang-format: ${#files[@]} files clean"
}

command=${1:-}
shift || true
case "$command" in
run | test)
    if [ "$command" = run ]; then
        install_missing "${RUN_PACKAGES[@]}"
    else
        install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    fi
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        as_invoking_user "$command" "$@"
    fi
    ;;
esac
case "$command" in
setup)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ;;
run)
    build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
    program=${1:-tolvane}
    shift || true
    exec "$ROOT/build/release/program/$program" "$@"
    ;;
test)
    build "$ROOT/build/ci-release" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_WERROR=ON
    run_tests "$ROOT/build/ci-release"
    build "$ROOT/build/ci-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=ON -DTOLVANE_SANITIZE=ON \
        -DTOLVANE_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS=suppressions="$ROOT/tools/lsan.supp":print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests "$ROOT/build/ci-sanitize"
    "$ROOT/tools/fuzz.sh" 20
    check_format
    "$ROOT/tests/install/checkpackage.sh" "$("$ROOT/tools/package.sh" | tail -n 1)"
    ;;
*)
    echo "usage: tools/dev.sh run [tolvane|mirrosk] [args…] | tools/dev.sh test | tools/dev.sh setup" >&2
    exit 2
    ;;
esac
