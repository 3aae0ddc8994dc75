#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds docs/architecture.md to the code it describes: every file it names in backquotes
# exists (under src/ or the top of the tree), and every "file.cpp: Class::function" or
# "file.cpp: function" it names is defined or declared in that file. Prints each claim that no
# longer holds.
set -eu
top=${1:-$(dirname "$0")/../..}
cd "$top"
page=docs/architecture.md
status=0

# The file for a name as the page writes it: relative to src/, or to the top of the tree.
where() {
    if [ -e "src/$1" ]; then echo "src/$1"; elif [ -e "$1" ]; then echo "$1"; fi
}

# Every backquoted name with a folder and a file's ending.
for name in $(grep -o '`[A-Za-z0-9_./-]*/[A-Za-z0-9_.-]*\.\(cpp\|h\|sh\|md\|txt\)[`:]' "$page" |
              tr -d '`:' | sort -u); do
    if [ -z "$(where "$name")" ]; then
        echo "$page names $name, which is not there"
        status=1
    fi
done

# "file.cpp: Name" and "file.cpp: Class::name": the name must stand in that file. A claim
# may run over a line break, so the page is read as one line.
tr '\n' ' ' < "$page" | grep -o '`[A-Za-z0-9_./-]*\.\(cpp\|h\): *[A-Za-z_][A-Za-z0-9_:]*`' |
    tr -d '`' | sort -u | while IFS= read -r claim; do
    file=$(where "${claim%%:*}")
    symbol=${claim#*: }
    symbol=$(echo "$symbol" | sed 's/ *//g')
    member=${symbol##*::}
    if [ -n "$file" ] && ! grep -q "\b$member\b" "$file"; then
        echo "$page says $file holds $symbol, which it does not"
        echo fail > "${TMPDIR:-/tmp}/check_architecture.$$"
    fi
done
# "Class::member" without a file: the class and the member must stand somewhere in the code.
for claim in $(grep -o '`[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*`' "$page" | tr -d '`' |
               sort -u); do
    for part in "${claim%%::*}" "${claim##*::}"; do
        if ! grep -rqw "$part" src tools; then
            echo "$page names $claim, but $part is nowhere in src/ or tools/"
            echo fail > "${TMPDIR:-/tmp}/check_architecture.$$"
        fi
    done
done
if [ -e "${TMPDIR:-/tmp}/check_architecture.$$" ]; then
    rm -f "${TMPDIR:-/tmp}/check_architecture.$$"
    status=1
fi
[ $status -eq 0 ] && echo "every file and function the page names is there"
exit $status
