#!/bin/bash
# MirakuPad's start, from process start to the first frame of its main window,
# against a bare Qt Widgets window started the same way under the same Xvfb.
#   bench/startup.sh [BUILD] [RUNS]
# BUILD is a build folder configured with the benchmarks (default build-bench,
# as `make bench` leaves it); RUNS starts of each kind (default 9), taken in
# turn so that other work on the machine falls on all of them alike. Reported:
# the median milliseconds of each kind and its ratio to the bare window's.
#   fresh     a new profile each time: the first start, which lays out folders
#   usual     the profile a first start left
#   big books the usual profile with five 10 MB books in the current folder
# Every start has its own runtime folder and is stopped after its first frame;
# one that draws nothing within 10 s fails the script instead of hanging it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
runs=${2:-9}
program=$build/bin/mirakupad
bare=$build/bench/startup/bare_window
watch=$build/bench/startup/first_frame
for f in "$program" "$bare" "$watch"; do
    [ -x "$f" ] || { echo "startup.sh: $f is missing: build the benchmarks first (make bench)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb names a free one on the descriptor it is given.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$fd" number || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
export QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME APPDATA PROGRAMFILES

start() { # HOME PROGRAM: milliseconds to the first frame
    local runtime times
    runtime=$(mktemp -d -p "$work" run.XXXX)
    if ! times=$(HOME=$1 XDG_RUNTIME_DIR=$runtime timeout 20 "$watch" 10000 "$2" 2>"$work/err"); then
        cat "$work/err" >&2
        echo "startup.sh: $2 drew no frame" >&2
        return 1
    fi
    awk '{print $2}' <<<"$times"
}

profile() { # NAME: a profile a first start has laid out
    mkdir -p "$work/$1"
    start "$work/$1" "$program" >/dev/null || return 1
    echo "$work/$1"
}

# A word book of WORDS words in UTF-16 with its byte-order mark.
book() { # FILE WORDS
    {
        printf '\xFF\xFE'
        awk -v n="$2" 'BEGIN {
            printf "Bench\r\nGroup\r\n単語理解\r\n"
            for (i = 0; i < n; i++)
                printf "\"xin chào %d\",\"\",\"\",\"こんにちは %d\",\"\",\"\"\r\n", i, i
        }' | iconv -f UTF-8 -t UTF-16LE
    } >"$1"
}

usual=$(profile usual)
big=$(profile big)
for i in 1 2 3 4 5; do
    book "$big/Documents/Castorel/MirakuPad/Class0/bookS/big$i.utx" 160000
done
big_mb=$(du -sm "$big/Documents/Castorel/MirakuPad/Class0/bookS" | cut -f1)

: >"$work/times"
for i in $(seq "$runs"); do
    mkdir "$work/fresh$i"
    for kind in bare fresh usual big; do
        case $kind in
        bare) t=$(start "$work/fresh$i" "$bare") ;;
        fresh) t=$(start "$work/fresh$i" "$program") ;;
        usual) t=$(start "$usual" "$program") ;;
        big) t=$(start "$big" "$program") ;;
        esac
        echo "$kind $t" >>"$work/times"
    done
done

median() { # KIND
    awk -v k="$1" '$1 == k {print $2}' "$work/times" | sort -n | awk '{a[NR] = $1} END {
        print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
base=$(median bare)
echo "first frame, median of $runs starts each (big books: $big_mb MB in the current folder)"
for kind in bare fresh usual big; do
    awk -v k="$kind" -v m="$(median "$kind")" -v b="$base" 'BEGIN {
        printf "%-6s %7.1f ms  x_bare %.2f\n", k, m, m / b }'
done
