#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz (clang, ASan + UBSan) and runs each for
# MYTHORA_FUZZ_SECONDS (60) seconds, all at once. Fails on any crash, leak, sanitizer report,
# timeout or memory blow-up; the input that did it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
configure_and_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMYTHORA_BUILD_FUZZ=ON -DMYTHORA_BUILD_TESTS=OFF

seconds="${MYTHORA_FUZZ_SECONDS:-60}"
targets=(fuzz_read_gods fuzz_choices fuzz_card_memory)

mkdir -p build-fuzz/artifacts
pids=()
for target in "${targets[@]}"; do
    seeds="fuzz/corpus/${target#fuzz_}"
    # New inputs go to the first folder, so the committed seeds stay as they are.
    work="build-fuzz/corpus/${target#fuzz_}"
    mkdir -p "$work"
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
        "$work" "$seeds" >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    status=0
    wait "${pids[$i]}" || status=$?
    log="build-fuzz/$target.log"
    if [ "$status" -ne 0 ] || grep -qE "runtime error:|ERROR: (Address|Leak|libFuzzer)" "$log"; then
        echo "$target FAILED (exit $status); the end of $log:"
        tail -n 60 "$log"
        failed=1
    else
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "$target: $runs inputs in ${seconds} s ($rate/s), no faults"
    fi
done
exit "$failed"
