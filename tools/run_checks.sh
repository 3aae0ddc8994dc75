#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What make test runs: the plain build first; then lint, the plain tests and the sanitizer build
# and its tests side by side, since the tests spend most of their time waiting on the simulated
# display and on timers while lint and the build keep the processors busy. Every phase runs to
# its end, so that one run reports every failure; the output of a phase that ran beside others
# is kept in LOG_DIR and shown in full when the phase fails. At the end: how long each took.
# run_checks.sh LOG_DIR, with MAKE set to the make that runs the Makefile's targets.
set -u
logs=$1
rm -rf "$logs"
mkdir -p "$logs"
began=$(date +%s)

# phase NAME COMMAND...: runs COMMAND and notes its name, start, end and "ok" or "failed".
phase() {
    name=$1
    shift
    start=$(date +%s)
    if "$@"; then result=ok; else result=failed; fi
    echo "$name|$start|$(date +%s)|$result" >> "$logs/phases"
    [ $result = ok ]
}

log_of() { # NAME
    echo "$logs/$(echo "$1" | tr ' ' '-').log"
}

# side NAME COMMAND...: a phase beside the others, its output in LOG_DIR/NAME.log; says when it
# is done, with the tests' and lint's own summary lines, in one write, so that phases ending
# together do not mix their lines. A failed phase's output is shown once all have ended.
side() {
    log=$(log_of "$1")
    if phase "$@" > "$log" 2>&1; then
        report="== $1: done"
        # A phase without summary lines (the sanitizer build) has passed all the same.
        summary=$(grep -E '^[0-9]+% tests passed|^clang-' "$log" || true)
        [ -z "$summary" ] || report="$report
$summary"
        printf '%s\n' "$report"
    else
        echo "== $1: FAILED; its output follows at the end"
        return 1
    fi
}

if phase "plain build" $MAKE --no-print-directory build; then
    # -o: the build is done; the phases beside each other must not each run it again.
    side "plain tests" $MAKE --no-print-directory -o build test-normal &
    side "lint" $MAKE --no-print-directory -o build lint &
fi
{
    side "sanitizer build" $MAKE --no-print-directory build-asan &&
        side "sanitizer tests" $MAKE --no-print-directory -o build-asan test-asan
} &
wait

for name in "lint" "plain tests" "sanitizer build" "sanitizer tests"; do
    if grep -q "^$name|.*|failed\$" "$logs/phases" 2>/dev/null; then
        echo
        echo "== $name: FAILED; its output:"
        cat "$(log_of "$name")"
    fi
done

echo
echo "make test, each phase from its start to its end (minutes:seconds):"
status=0
for name in "plain build" "lint" "plain tests" "sanitizer build" "sanitizer tests"; do
    line=$(grep "^$name|" "$logs/phases")
    if [ -z "$line" ]; then
        printf '  %-16s  not run\n' "$name"
        status=1
        continue
    fi
    start=$(echo "$line" | cut -d'|' -f2)
    end=$(echo "$line" | cut -d'|' -f3)
    result=$(echo "$line" | cut -d'|' -f4)
    elapsed=$((end - start))
    printf '  %-16s %2d:%02d  %s\n' "$name" $((elapsed / 60)) $((elapsed % 60)) "$result"
    [ "$result" = ok ] || status=1
done
total=$(($(date +%s) - began))
printf '  %-16s %2d:%02d\n' "in all" $((total / 60)) $((total % 60))
exit $status
