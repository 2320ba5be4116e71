#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, replays each seed corpus and then
# fuzzes each target for a bounded time. Any crash, leak or timeout fails.
# Usage: scripts/fuzz.sh [seconds-per-target] [target ...]
#   FUZZ_BUILD=dir   build folder (default build-fuzz)
#   FUZZ_SEED=n      libFuzzer's seed (default 1; any other value explores anew)
#   Longer runs: scripts/fuzz.sh 1800 fuzz_load
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${FUZZ_BUILD:-$src/build-fuzz}")
seconds=${1:-60}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)

"$src/scripts/setup-deps.sh" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEL_BUILD_FUZZERS=ON -DVEL_BUILD_TESTS=OFF -DVEL_BUILD_APPS=OFF -DVEL_BUILD_QUICK=OFF >/dev/null
cmake --build "$build" -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f\n' | sort)
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$src/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# A fixed seed, for libFuzzer and for Qt's hashes, makes a run repeatable: a
# shorter run on a slower machine tries a prefix of the same inputs.
export QT_HASH_SEED=0
seed=${FUZZ_SEED:-1}

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    corpus="$src/fuzz/corpus/$name"
    dict="$src/fuzz/dict/$name.dict"
    [ -f "$dict" ] || dict="$src/fuzz/dict/xbel.dict"
    work=$(mktemp -d)
    start=$(date +%s)
    echo "== $target: replaying $(ls "$corpus" | wc -l) seeds"
    (cd "$work" && "$build/fuzz/$target" -runs=0 "$corpus")
    echo "== $target: fuzzing for ${seconds}s"
    if ! (cd "$work" && "$build/fuzz/$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -dict="$dict" -print_final_stats=1 "$work" "$corpus" >"$work/log" 2>&1); then
        cat "$work/log"
        echo "== $target FAILED; the input is in $work" >&2
        exit 1
    fi
    tail -n 8 "$work/log"
    rm -rf "$work"
    echo "== $target took $(( $(date +%s) - start ))s"
done
