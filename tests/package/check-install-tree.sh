#!/usr/bin/env bash
# Installs the build into a scratch root under /usr and checks what a user of
# the package gets: the programs, the default data, the menu entry with its
# icons, the AppStream metadata and the manual pages, each valid.
# Usage: check-install-tree.sh BUILD_DIR
set -uo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
usr=$root/usr
data=$usr/share/Castorel/MirakuPad

expected=(
    bin/mirakupad bin/miraku
    share/applications/mirakupad.desktop
    share/icons/hicolor/scalable/apps/mirakupad.svg
    share/man/man1/mirakupad.1.gz share/man/man1/miraku.1.gz
    share/doc/mirakupad/copyright share/doc/mirakupad/changelog.Debian.gz
    share/Castorel/MirakuPad/help/MirakuHelp.pdf share/Castorel/MirakuPad/help/MirakuHelp.html
    share/Castorel/MirakuPad/Tbl/VietIPADB.csv share/Castorel/MirakuPad/Tbl/IPAInfocsv2.csv
    share/Castorel/MirakuPad/Tbl/Viet_cand1.txt share/Castorel/MirakuPad/Tbl/Ipa_cand_All.txt
)
for f in "${expected[@]}"; do
    [[ -s $usr/$f ]] || fail "missing /usr/$f"
done
for f in bin/mirakupad bin/miraku; do
    [[ -x $usr/$f ]] || fail "/usr/$f is not executable"
done
for book in bookA bookG bookS; do
    compgen -G "$data/Shelf/Class0/$book/*.utx" >/dev/null || fail "no sample word book in $book"
done
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $outside ]] || fail "files outside /usr: $outside"

# Every PNG size is there and is the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/mirakupad.png
    if [[ ! -s $png ]]; then
        fail "missing icon ${size}x${size}"
        continue
    fi
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [[ $width == "$size" && $height == "$size" ]] || fail "icon ${size}x${size} is ${width}x${height}"
done

desktop=$usr/share/applications/mirakupad.desktop
out=$(desktop-file-validate "$desktop" 2>&1 | grep -v ': hint: ') && fail "desktop entry: $out"
for key in 'Name[ja]' Comment 'Comment[ja]' Keywords 'Keywords[ja]' Icon; do
    grep -q "^${key//[][]/.}=." "$desktop" || fail "desktop entry has no $key"
done
grep -qx 'Categories=Education;Languages;Utility;' "$desktop" || fail "desktop entry categories"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -s $usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "desktop entry names icon '$icon', not installed"

metainfo=$(compgen -G "$usr/share/metainfo/*.metainfo.xml" | head -n 1)
if [[ -z $metainfo ]]; then
    fail "no AppStream metadata"
else
    appstreamcli validate --no-net --explain "$metainfo" >"$root/appstream.log" 2>&1 ||
        fail "AppStream metadata: $(cat "$root/appstream.log")"
    grep -q '<launchable type="desktop-id">mirakupad.desktop</launchable>' "$metainfo" ||
        fail "AppStream metadata does not launch mirakupad.desktop"
fi

# The manual pages render without a warning, and miraku(1) covers every
# command that `miraku --help` lists, each of which has a help of its own.
for page in mirakupad miraku; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man page $page(1): $warnings"
done
manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man1/miraku.1.gz" 2>/dev/null)
commands=$("$usr/bin/miraku" --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on { print $1 }')
[[ -n $commands ]] || fail "miraku --help lists no commands"
for command in $commands; do
    help=$("$usr/bin/miraku" "$command" --help 2>/dev/null) || fail "miraku $command --help fails"
    [[ $help == Usage:* ]] || fail "miraku $command --help prints no usage"
    grep -q "^ *miraku $command\$" <<<"$manual" || fail "miraku(1) has no section for '$command'"
done

exit $((failures > 0))
