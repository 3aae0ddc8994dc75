#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completes lumoractl command lines as bash would, with the installed completion library, and
# compares what it offers: commands, options by command, slot numbers, ports, compose names.
set -u
completion=$1
tools_dir=$2
library=/usr/share/bash-completion/bash_completion
[ -r "$library" ] || { echo "no bash completion library at $library"; exit 77; }
. "$library"
. "$completion"
PATH=$tools_dir:$PATH
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One port that opens (each open of /dev/ptmx makes a new terminal) and one that does not.
export LUMORA_PORTS=/dev/ptmx:$scratch/absent

status=0
expect() { # command line, what completion offers
    COMP_LINE=$1
    read -ra COMP_WORDS <<< "$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _lumoractl lumoractl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if [[ "${COMPREPLY[*]}" != "$2" ]]; then
        echo "\"$1\" offers \"${COMPREPLY[*]}\", not \"$2\""
        status=1
    fi
}

expect "lumoractl " "ports test read write delete normal backup restore compose"
expect "lumoractl re" "read restore"
expect "lumoractl read " "1 2 3 4 5 6 7 8 9 10"
expect "lumoractl -p COM1 delete 1" "1 10"
expect "lumoractl read 3 " ""
expect "lumoractl write 3 --" "--port --json --quiet --help --file"
expect "lumoractl backup /tmp --f" "--force"
expect "lumoractl --port " "COM1"
expect "lumoractl compose --effect move-" "move-up move-down move-up-down"
expect "lumoractl compose --content date-dd/" "date-dd/mm date-dd/mm/yy"
expect "lumoractl compose --wait 9" "9 90 91 92 93 94 95 96 97 98 99"
[ $status -eq 0 ] && echo "lumoractl completes as expected"
exit $status
