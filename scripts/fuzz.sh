#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, replays every target's corpus (the
# seeds and each input a run has ever failed on) and then fuzzes each target
# for a bounded time. Any crash, failed check, leak or timeout fails.
# Usage: scripts/fuzz.sh [seconds-per-target] [target ...]
#        scripts/fuzz.sh --replay target file ...
#   FUZZ_BUILD=dir   build folder (default build-fuzz)
#   FUZZ_SEED=n      libFuzzer's seed (default 1; any other value explores anew)
#   Longer runs: scripts/fuzz.sh 1800 fuzz_load
# A failing input is kept in BUILD/fuzz-failures/ and printed in base64 with
# the command that replays it.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${FUZZ_BUILD:-$src/build-fuzz}")
replay=()
if [ "${1:-}" = --replay ]; then
    [ $# -ge 3 ] || { echo "usage: $0 --replay target file ..." >&2; exit 2; }
    replay_target=$2
    shift 2
    for file in "$@"; do
        replay+=("$(realpath "$file")")
    done
    set --
fi
seconds=${1:-60}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)

"$src/scripts/setup-deps.sh" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEL_BUILD_FUZZERS=ON -DVEL_BUILD_TESTS=OFF -DVEL_BUILD_APPS=OFF -DVEL_BUILD_QUICK=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$src/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# A fixed seed, for libFuzzer and for Qt's hashes, makes a run repeatable: a
# shorter run on a slower machine tries a prefix of the same inputs.
export QT_HASH_SEED=0
seed=${FUZZ_SEED:-1}

# Each target runs in a folder of its own: the load target writes files.
if [ ${#replay[@]} -gt 0 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && "$build/fuzz/$replay_target" -timeout=10 -rss_limit_mb=2048 "${replay[@]}")
    exit
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
fi

failures="$build/fuzz-failures"
rm -rf "$failures"
mkdir -p "$failures"

# Prints what a failed run of $1 left in the failures folder, in a form that
# can be pasted into a shell on another machine, and stops.
report_failure() {
    local target=$1 input
    echo "== $target FAILED" >&2
    for input in "$failures/$target"-*; do
        [ -f "$input" ] || continue
        echo "== failing input: $input ($(stat -c %s "$input") bytes); to replay it from the project root:"
        echo "base64 -d > fuzz-input <<'EOF'"
        base64 "$input"
        echo "EOF"
        echo "scripts/fuzz.sh --replay $target fuzz-input"
    done
    exit 1
}

# Every input of the corpora first, so that a fault found before fails the
# same way on every machine before any random input is tried.
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    corpus="$src/fuzz/corpus/$name"
    work=$(mktemp -d)
    echo "== $target: replaying $(ls "$corpus" | wc -l) inputs of fuzz/corpus/$name"
    if ! (cd "$work" && "$build/fuzz/$target" -runs=0 -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$failures/$target-" "$corpus"); then
        rm -rf "$work"
        report_failure "$target"
    fi
    rm -rf "$work"
done

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    corpus="$src/fuzz/corpus/$name"
    dict="$src/fuzz/dict/$name.dict"
    [ -f "$dict" ] || dict="$src/fuzz/dict/xbel.dict"
    work=$(mktemp -d)
    mkdir "$work/new"
    start=$(date +%s)
    echo "== $target: fuzzing for ${seconds}s"
    if ! (cd "$work" && "$build/fuzz/$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -dict="$dict" -print_final_stats=1 -artifact_prefix="$failures/$target-" \
            "$work/new" "$corpus" >"$work/log" 2>&1); then
        cat "$work/log"
        rm -rf "$work"
        report_failure "$target"
    fi
    tail -n 8 "$work/log"
    rm -rf "$work"
    echo "== $target took $(( $(date +%s) - start ))s"
done
rmdir "$failures" 2>/dev/null || true
