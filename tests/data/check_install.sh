#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks the desktop files there as a desktop
# would read them, and the manual pages; then builds the Debian package, checks what it holds
# and needs, and lets lintian judge it: no error, no warning, and no note that a program is not
# hardened or carries sections it does not need.
# check_install.sh BUILD_DIR SOURCE_DIR
set -eu
build_dir=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/usr" > /dev/null
share=$scratch/usr/share
for file in "$scratch/usr/bin/lumora" "$scratch/usr/bin/lumora-display-sim" \
            "$scratch/usr/bin/lumoractl" \
            "$share/bash-completion/completions/lumoractl" \
            "$share/mime/packages/lumora-message.xml" \
            "$share/applications/lumora.desktop" \
            "$share/metainfo/io.github.lumora.Lumora.metainfo.xml" \
            "$share/icons/hicolor/scalable/apps/lumora.svg" \
            "$share/icons/hicolor/16x16/apps/lumora.png" \
            "$share/icons/hicolor/32x32/apps/lumora.png" \
            "$share/icons/hicolor/48x48/apps/lumora.png" \
            "$share/doc/lumora/copyright" "$share/doc/lumora/changelog.gz"; do
    [ -s "$file" ] || { echo "not installed: $file"; exit 1; }
done
for page in "$source_dir"/data/man/*.1; do
    for installed in "$share/man/man1/$(basename "$page").gz" \
                     "$share/man/ru/man1/$(basename "$page").gz"; do
        [ -s "$installed" ] || { echo "not installed: $installed"; exit 1; }
    done
done
[ "$(ls "$source_dir"/data/man/ru/*.1 | wc -l)" = "$(ls "$source_dir"/data/man/*.1 | wc -l)" ] \
    || { echo "a manual page has no Russian version in data/man/ru"; exit 1; }
desktop-file-validate "$share/applications/lumora.desktop"
appstreamcli validate --no-net "$share/metainfo/io.github.lumora.Lumora.metainfo.xml"
# The message-file type as the desktop's MIME database takes it in.
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
grep -q 'text/x-lumora-message:\*\.msg' "$share/mime/globs2" \
    || { echo "the MIME database does not know *.msg files"; exit 1; }
grep -q '^MimeType=text/x-lumora-message;' "$share/applications/lumora.desktop" \
    || { echo "the desktop entry does not take message files"; exit 1; }
# The command-line tool stays without windows.
if readelf -d "$scratch/usr/bin/lumoractl" | grep -q 'Qt6Widgets\|Qt6Gui'; then
    echo "lumoractl links a window library"
    exit 1
fi

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" > /dev/null
deb=$(ls "$scratch"/package/lumora_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6serialport6 libqt6network6; do
    echo "$depends" | grep -q "$library" || { echo "package does not depend on $library"; exit 1; }
done
# Qt's own words (the buttons of the boxes, the file dialog) in the user's language.
dpkg-deb --field "$deb" Recommends | grep -q qt6-translations-l10n \
    || { echo "package does not recommend qt6-translations-l10n"; exit 1; }
contents=$(dpkg-deb --contents "$deb")
for packaged in ./usr/share/applications/lumora.desktop ./usr/bin/lumoractl \
                ./usr/share/bash-completion/completions/lumoractl \
                ./usr/share/mime/packages/lumora-message.xml \
                ./usr/share/man/ru/man1/lumora.1.gz; do
    echo "$contents" | grep -q " $packaged\$" || { echo "package lacks $packaged"; exit 1; }
done
if ! lintian -I --fail-on error,warning "$deb" > "$scratch/lintian.txt" 2>&1; then
    cat "$scratch/lintian.txt"
    echo "lintian rejects $(basename "$deb")"
    exit 1
fi
# The programs are hardened and carry no compiler's notes, as Debian builds its own.
if grep -E 'hardening-no-|binary-has-unneeded-section' "$scratch/lintian.txt"; then
    echo "$(basename "$deb") holds programs built otherwise than Debian builds them"
    exit 1
fi
echo "installed files validate; $(basename "$deb") builds and lintian accepts it"
