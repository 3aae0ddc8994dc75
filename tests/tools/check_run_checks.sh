#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What make test runs (tools/run_checks.sh), with a stand-in for make that passes every target
# or fails one: every phase runs, a failed phase fails the whole with its output shown, and a
# run where all passes ends in success.
# check_run_checks.sh SOURCE_DIR
set -eu
checks=$1/tools/run_checks.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The stand-in make: the last argument is the target; it prints the lines of the real phases'
# own summaries and fails the target named in FAIL.
cat > "$scratch/make" <<'MAKE'
#!/bin/sh
for target; do :; done
case $target in
    test-normal | test-asan) echo "100% tests passed, 0 tests failed out of 1" ;;
    lint) echo "clang-format: every file is formatted" ;;
    *) echo "[100%] Built target $target" ;;
esac
[ "$target" != "${FAIL:-}" ] || { echo "$target went wrong"; exit 2; }
MAKE
chmod +x "$scratch/make"

failures=0
for failing in none build test-normal lint build-asan test-asan; do
    status=0
    FAIL=$failing MAKE="$scratch/make" sh "$checks" "$scratch/logs" > "$scratch/out" 2>&1 \
        || status=$?
    problem=""
    if [ $failing = none ]; then
        [ $status -eq 0 ] || problem="fails though every phase passed"
        [ "$(grep -c '  ok$' "$scratch/out")" -eq 5 ] || problem="does not run every phase"
    else
        [ $status -ne 0 ] || problem="passes"
        grep -q "^$failing went wrong\$" "$scratch/out" || problem="hides the failed output"
    fi
    if [ -n "$problem" ]; then
        echo "make failing at $failing: make test $problem; it printed:"
        cat "$scratch/out"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ]
