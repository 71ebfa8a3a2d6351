#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz and runs each from its seed corpus for a bounded time; fails if any target crashes, leaks,
# hangs or breaks one of its checks. Crashing inputs are kept in build-fuzz/artifacts/<target>/.
#   fuzz/run.sh [seconds per target (7)] [target ...]
#   FUZZ_PARALLEL=1 fuzz/run.sh 600      all targets at once, for long runs on many cores
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-7}
[ $# -gt 0 ] && shift
all=(fields_dat game_dat fonts_dat game_ini pack_ini bmp jpeg script replay)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQUILLANE_FUZZ=ON -DQUILLANE_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target quillane_fuzz

root=$(pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Each target's corpus grows in build-fuzz/corpus/<target> from the seeds, across runs.
run_one() {
    local t=$1 corpus="$root/build-fuzz/corpus/$1" scratch="$root/build-fuzz/scratch/$1"
    local artifacts="$root/build-fuzz/artifacts/$1"
    mkdir -p "$corpus" "$scratch" "$artifacts"
    cp -n "$root/fuzz/corpus/$t/"* "$corpus/"
    # Start-up faults write Debug.txt into the current folder: a scratch one. The target's own stderr
    # is closed (its start-up reports would drown the log); sanitizer reports still come through.
    (cd "$scratch" && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$root/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$logs/$t" 2>&1)
}

report() {
    local t=$1 status=$2
    local runs
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$logs/$t")
    printf 'fuzz_%-10s %s: %s runs, corpus %s files\n' "$t" "$([ "$status" -eq 0 ] && echo ok || echo FAILED)" \
        "${runs:-?}" "$(find "$root/build-fuzz/corpus/$t" -type f | wc -l)"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$logs/$t"
    fi
}

failed=0
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
    declare -A pids
    for t in "${targets[@]}"; do
        run_one "$t" &
        pids[$t]=$!
    done
    for t in "${targets[@]}"; do
        status=0
        wait "${pids[$t]}" || status=$?
        report "$t" "$status"
        [ "$status" -eq 0 ] || failed=1
    done
else
    for t in "${targets[@]}"; do
        status=0
        run_one "$t" || status=$?
        report "$t" "$status"
        [ "$status" -eq 0 ] || failed=1
    done
fi
exit $failed
