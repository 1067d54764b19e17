#!/usr/bin/env bash
# Writes the manual page of the `miraku` tool from the tool's own help:
# `miraku --help` gives the synopsis, the description, the command list and the
# options; each command listed there gets a section with its own --help. A new
# command is covered as soon as it is in the list.
# Usage: miraku-manpage.sh MIRAKU OUT.1 VERSION DATE  (writes OUT.1 and OUT.1.gz)
set -euo pipefail
miraku=$1 out=$2 version=$3
# The page carries the release date, not the day it was built.
SOURCE_DATE_EPOCH=$(date -u -d "$4" +%s)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A sanitizer build of the tool reports no leaks while it makes documentation.
export ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8

commands=$("$miraku" --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on { print $1 }')
{
    echo '[COMMANDS]'
    for command in $commands; do
        echo ".SS \"miraku $command\""
        echo '.nf'
        # roff: a backslash is \e, a minus \-, a line must not start with . or '.
        "$miraku" "$command" --help |
            sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
        echo '.fi'
    done
    cat <<'TEXT'
[FILES]
The word books are the .utx files below the class-room folders of MirakuPad,
by default
.IR ~/Documents/Castorel/MirakuPad/Class0 " ... " Class5 .
[SEE ALSO]
.BR mirakupad (1)
TEXT
} >"$work/include"

help2man --no-info --section=1 --version-string="$version" \
    --name="readings of Vietnamese text and MirakuPad word books, for scripts" \
    --source="MirakuPad $version" --manual="MirakuPad" \
    --include="$work/include" --output="$work/page.1" "$miraku"
mv "$work/page.1" "$out"
gzip -9nc "$out" >"$out.gz"
