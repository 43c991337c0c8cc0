#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tolvane and Mirrosk, builds them, and runs them or their tests.
#   tools/dev.sh run [tolvane|mirrosk] [args…]   install what is missing, build, start a program
#   tools/dev.sh test                           install what is missing, build, run every check (the fuzz
#                                               targets briefly; tools/fuzz.sh runs them longer), build the
#                                               Debian package and check it
#   tools/dev.sh setup                          install what is missing
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$PWD

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libsndfile1-dev libtag1-dev libcue-dev libebur128-dev qt6-multimedia-dev
    libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
    lame clang-format xvfb xauth x11-utils trayer desktop-file-utils
    clang libclang-rt-14-dev
    sox ffmpeg vorbis-tools opus-tools flac wavpack loudgain
    dpkg-dev lintian dbus
    at-spi2-core python3-pyatspi weston qt6-wayland openbox xdotool
    dunst
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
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

build() { # folder, then cmake options
    local dir=$1
    shift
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
setup)
    install_missing
    ;;
run)
    install_missing
    build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
    program=${1:-tolvane}
    shift || true
    exec "$ROOT/build/release/program/$program" "$@"
    ;;
test)
    install_missing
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
