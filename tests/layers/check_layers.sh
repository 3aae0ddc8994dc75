#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an #include "..." runs against the layers of src/:
#   app/            the main window on top: may include anything
#   window code     the window files of compose/, editor/ and link/ (the sources of the
#                   lumora_windows library in src/CMakeLists.txt): no app/
#   window-free     every other file of compose/, editor/ and link/, and all of led/ and
#                   language/: only window-free files
#   widgets/        the pieces windows are built from: widgets/ and window-free files
# Prints every wrong arrow as "file: includes target (layer -> layer)".
set -eu
src=${1:-$(dirname "$0")/../../src}
cd "$src"

# The stems (folder/name without extension) of lumora_windows' sources.
window_code=$(awk '/^add_library\(lumora_windows/ { inside = 1; next }
                   inside && /\)/ { inside = 0 }
                   inside { sub(/\.cpp$/, "", $1); print $1 }' CMakeLists.txt)
[ -n "$window_code" ] || { echo "no lumora_windows sources found in $src/CMakeLists.txt"; exit 2; }

layer_of() {
    case $1 in
    app/*) echo app ;;
    widgets/*) echo widgets ;;
    led/* | language/*) echo logic ;;
    compose/* | editor/* | link/*)
        stem=${1%.*}
        if printf '%s\n' "$window_code" | grep -qx "$stem"; then echo window; else echo logic; fi ;;
    *) echo unknown ;;
    esac
}

allowed() { # from-layer to-layer
    case $1:$2 in
    app:*) return 0 ;;
    window:window | window:widgets | window:logic) return 0 ;;
    logic:logic) return 0 ;;
    widgets:widgets | widgets:logic) return 0 ;;
    *) return 1 ;;
    esac
}

status=0
for file in $(find app widgets compose editor link led language -name '*.h' -o -name '*.cpp' | sort); do
    from=$(layer_of "$file")
    for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
        to=$(layer_of "$target")
        if [ "$to" = unknown ]; then
            echo "$file: includes $target, which is in no layer"
            status=1
        elif ! allowed "$from" "$to"; then
            echo "$file: includes $target ($from -> $to)"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "every include points down the layers"
exit $status
