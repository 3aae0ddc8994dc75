#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The house rules the build checks: every tracked C++ file is formatted as .clang-format says,
# and clang-tidy finds nothing with the checks of .clang-tidy in the programs' sources (src/ and
# tools/). The tests are held to the format only: clang-tidy spends about ten seconds on each
# file here, and the tests' files would add four minutes to every run of make test.
# lint.sh BUILD_DIR [JOBS]: BUILD_DIR must be built, for its compile_commands.json, its moc
# files and the compiler's lists of what each file includes.
set -eu
build_dir=$(realpath "$1")
jobs=${2:-2}
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every file is formatted"

# clang-tidy takes several seconds a file, so a file it passed is not checked again while it,
# everything it includes, .clang-tidy and clang-tidy itself stay as they were: a pass leaves a
# stamp named after all of that. What a file includes comes from the .o.d file the compiler
# wrote beside its object file ("object: source header header ...").
passed=$build_dir/lint-passed
mkdir -p "$passed"
rules=$( (clang-tidy --version && cat .clang-tidy) | sha256sum | cut -c1-64)
depfiles=$(find "$build_dir" -name '*.o.d' -exec awk '
    FNR == 1 { found = 0; sub(/^[^:]*:/, "") }
    !found { gsub(/\\/, ""); if (NF > 0) { print $1, FILENAME; found = 1 } }' {} +)
stamp_of() { # source
    depfile=$(printf '%s\n' "$depfiles" | awk -v source="$(realpath "$1")" \
        '$1 == source { print $2; exit }')
    if [ -z "$depfile" ]; then
        echo /dev/null # never compiled: always checked
        return
    fi
    inputs=$(sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile")
    # A depfile that names a file no longer there belongs to an object left from an older
    # tree: it says nothing about the file now.
    for input in $inputs; do
        if [ ! -e "$input" ]; then
            echo /dev/null
            return
        fi
    done
    key=$( (echo "$rules" && printf '%s\n' $inputs | xargs cat) | sha256sum | cut -c1-64)
    echo "$passed/$key"
}

to_check=$(mktemp)
output=$(mktemp)
commands=$(mktemp -d)
trap 'rm -rf "$to_check" "$output" "$commands"' EXIT
# The builds compile on precompiled Qt headers, forced in by the compile commands (-include
# .../cmake_pch.hxx). clang-tidy reads each file with the includes the file names, so that one
# it forgets fails here as it would without them.
sed -e 's# -Winvalid-pch##g' -e 's# -include [^ ]*/cmake_pch\.hxx##g' \
    "$build_dir/compile_commands.json" > "$commands/compile_commands.json"
count=0
for file in $(git ls-files 'src/*.cpp' 'tools/*.cpp'); do
    stamp=$(stamp_of "$file")
    [ -e "$stamp" ] && [ "$stamp" != /dev/null ] && continue
    printf '%s\0%s\0' "$file" "$stamp" >> "$to_check"
    count=$((count + 1))
done

status=0
# shellcheck disable=SC2016 # the inner shell expands its own arguments
xargs -0 -r -n 2 -P "$jobs" sh -c 'clang-tidy -p "$1" --quiet "$2" && touch "$3"' lint \
    "$commands" < "$to_check" > "$output" 2>&1 || status=$?
# clang-tidy counts the warnings it hid in system headers; only its findings are shown.
grep -v '^[0-9]* warnings\? generated\.$' "$output" >&2 || true
if [ $status -ne 0 ]; then
    echo "clang-tidy: findings above"
    exit 1
fi
echo "clang-tidy: no findings in the $count files that changed since they last passed"
