#!/usr/bin/env bash
# Builds every fuzz target with clang's libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer on) and runs
# each for the given number of seconds, after the findings kept as regression cases. Exits non-zero on any
# finding; the input that found it is left in build/fuzz/findings/TARGET/.
#   tools/fuzz.sh [SECONDS]   (default 60 per target)
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=$ROOT/build/fuzz
PER_TARGET=${1:-60}
TARGETS=(fuzz_encoderoutput fuzz_decoderoutput fuzz_inifile fuzz_m3u fuzz_listfile fuzz_commandline fuzz_sourcefiles)

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVANE_FUZZ=ON -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target fuzz_all

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$ROOT/tools/lsan.supp":print_suppressions=0
status=0
for target in "${TARGETS[@]}"; do
    program=$BUILD/fuzz/$target
    corpus=$BUILD/corpus/$target
    findings=$BUILD/findings/$target
    mkdir -p "$corpus" "$findings"
    seeds=("$ROOT/fuzz/corpus/$target")
    options=(-max_total_time="$PER_TARGET" -artifact_prefix="$findings/" -print_final_stats=1)
    case $target in
    fuzz_encoderoutput | fuzz_decoderoutput)
        seeds+=("$ROOT/tests/data")
        options+=(-dict="$ROOT/fuzz/lame.dict")
        ;;
    esac
    regressions=$ROOT/fuzz/regressions/$target
    if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
        echo "== $target: regression cases"
        "$program" "$regressions"/* || status=1
    fi
    echo "== $target: $PER_TARGET s"
    "$program" "${options[@]}" "$corpus" "${seeds[@]}" 2>&1 | grep -E "^(#[0-9]+.*DONE|stat::|==|SUMMARY|Done)|ERROR|runtime error|Test unit written" || true
    if [ "${PIPESTATUS[0]}" -ne 0 ]; then
        echo "== $target: FINDING, see $findings"
        status=1
    fi
done
exit $status
