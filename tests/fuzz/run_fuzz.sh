#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a while and prints how many inputs it tried and whether it crashed.
# usage: run_fuzz.sh BUILD_DIR SECONDS TARGET...
set -u
build_dir=$1
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")" && pwd)
crashes=0
for target in "$@"; do
    work="$build_dir/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    # New inputs go to the scratch corpus; the committed seeds are only read.
    QT_QPA_PLATFORM=offscreen "$build_dir/tests/fuzz/$target" \
        -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" \
        "$work/corpus" "$source_dir/corpus/$target" > "$work/log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "$target: ${runs:-?} executions in ${seconds} s, no crash"
    else
        crashes=$((crashes + 1))
        echo "$target: CRASH after ${runs:-?} executions (exit $status); input and log in $work"
        grep -m 5 -E 'ERROR|SUMMARY|==[0-9]+==' "$work/log"
    fi
done
[ "$crashes" -eq 0 ]
