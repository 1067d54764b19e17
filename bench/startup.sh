#!/bin/bash
# MirakuPad's start, from process start to the first frame of its main window,
# against a bare Qt Widgets window started the same way under the same Xvfb.
#   bench/startup.sh [MIRAKUPAD] [OTHER_MIRAKUPAD]
# MIRAKUPAD defaults to build-bench/bin/mirakupad; OTHER_MIRAKUPAD (a build of an
# earlier tree, with its data beside it) is measured the same way for a
# before/after ratio. The bare window and the watcher come from build-bench, as
# `make bench` leaves it. RUNS (default 9) starts of each kind are taken in
# turn, so that other work on the machine falls on all of them alike. Reported:
# the median milliseconds of each kind and its ratio to the bare window's, both
# of the wall time and of the processor time the program had taken by then.
#   fresh     a new profile each time: the first start, which lays out folders
#   usual     the profile a first start left
#   big       the usual profile with five 14 MB books in the current folder
# Every start has its own runtime folder and is stopped after its first frame;
# one that draws nothing within 10 s fails the script instead of hanging it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build-bench/bin/mirakupad}
other=${2:-}
runs=${RUNS:-9}
bare=$here/build-bench/bench/startup/bare_window
watch=$here/build-bench/bench/startup/first_frame
for f in "$program" "$bare" "$watch" ${other:+"$other"}; do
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

start() { # HOME PROGRAM: "WALL_MS CPU_MS" to the first frame
    local runtime times
    runtime=$(mktemp -d -p "$work" run.XXXX)
    if ! times=$(HOME=$1 XDG_RUNTIME_DIR=$runtime timeout 20 "$watch" 10000 "$2" 2>"$work/err"); then
        cat "$work/err" >&2
        echo "startup.sh: $2 drew no frame" >&2
        return 1
    fi
    awk '{print $2, $3}' <<<"$times"
}

profile() { # NAME PROGRAM: a profile a first start has laid out
    mkdir -p "$work/$1"
    start "$work/$1" "$2" >/dev/null || return 1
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

# The kinds of start of one program, under the prefix NAME: "NAME:kind".
declare -A homes
prepare() { # NAME PROGRAM
    homes[$1:usual]=$(profile "$1-usual" "$2")
    homes[$1:big]=$(profile "$1-big" "$2")
    local folder=${homes[$1:big]}/Documents/Castorel/MirakuPad/Class0/bookS
    for i in 1 2 3 4 5; do book "$folder/big$i.utx" 160000; done
    big_mb=$(du -sm "$folder" | cut -f1)
}
programs=(ours)
declare -A binary=([ours]=$program)
prepare ours "$program"
if [ -n "$other" ]; then
    programs+=(other)
    binary[other]=$other
    prepare other "$other"
fi

: >"$work/times"
for i in $(seq "$runs"); do
    mkdir "$work/bare$i"
    t=$(start "$work/bare$i" "$bare")
    echo "bare $t" >>"$work/times"
    for name in "${programs[@]}"; do
        mkdir "$work/$name-fresh$i"
        for kind in fresh usual big; do
            home=${homes[$name:$kind]:-$work/$name-fresh$i}
            t=$(start "$home" "${binary[$name]}")
            echo "$name:$kind $t" >>"$work/times"
        done
    done
done

median() { # KIND [COLUMN]: of the wall times, or of the processor times with 3
    awk -v k="$1" -v c="${2:-2}" '$1 == k {print $c}' "$work/times" | sort -n | awk '{a[NR] = $1} END {
        print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
base=$(median bare)
base_cpu=$(median bare 3)
echo "first frame, median of $runs starts each (big: $big_mb MB of books in the current folder)"
for kind in bare $(for n in "${programs[@]}"; do echo "$n:fresh $n:usual $n:big"; done); do
    awk -v k="$kind" -v m="$(median "$kind")" -v b="$base" -v c="$(median "$kind" 3)" -v cb="$base_cpu" 'BEGIN {
        printf "%-12s %7.1f ms  x_bare %.2f   processor %6.1f ms  x_bare %.2f\n", k, m, m / b, c, c / cb }'
done
