#!/usr/bin/env bash
# Runs the fuzz targets side by side for SECONDS each, starting from the seed corpus here and
# from what earlier runs in BUILD_DIR found; new inputs and any crash go under BUILD_DIR.
# usage: tests/fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)

# A data file worth reading has 87 numbers and may hold long ones; a field reads 31
# characters (62 bytes as UTF-16), a few more show the cut.
# A profile's detection looks at its first lines; a few kilobytes reach the line buffer's
# shortening (256 bytes in the target) and the batches of rows.
# A command line of a few dozen arguments, some of them long, and the typo search's limit.
# An exchanger file is a dozen short lines.
declare -A max_len=([data_file]=16384 [field_text]=128 [profile]=8192 [arguments]=1024
                    [exchanger_file]=2048)

mkdir -p "$build/artifacts"
pids=()
for target in data_file field_text profile arguments exchanger_file; do
    mkdir -p "$build/corpus/$target"
    "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -rss_limit_mb=2048 -malloc_limit_mb=64 -timeout=10 -print_final_stats=1 \
        -dict="$here/$target.dict" -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "$here/corpus/$target" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

status=0
i=0
for target in data_file field_text profile arguments exchanger_file; do
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$target.log")
        echo "fuzz $target: ${seconds}s, $runs inputs, $rate per second"
    else
        status=1
        echo "fuzz $target FAILED; its log is $build/$target.log:"
        grep -v '^#' "$build/$target.log" | tail -40
    fi
    i=$((i + 1))
done
exit $status
