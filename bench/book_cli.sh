#!/bin/bash
# `miraku book dump` and `miraku book annotate` on the same 1,000,000-word book,
# in the same run: CPU seconds (user + system, the best of three) and peak RSS
# as a multiple of the book's size.
#   bench/book_cli.sh [MIRAKU] [OTHER_MIRAKU]
# MIRAKU defaults to build-bench/bin/miraku; OTHER_MIRAKU (an earlier build) is
# measured the same way for a before/after comparison.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
miraku=${1:-$here/build-bench/bin/miraku}
other=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every word has its Vietnamese and meaning; the readings are empty, so that
# annotate fills them all.
{
    printf '\xFF\xFE'
    awk 'BEGIN {
        printf "Bench\r\nGroup\r\n単語理解\r\n"
        split("Tôi là người Nhật|xin chào|cảm ơn nhiều|Việt Nam|phở bò|nước mắm", v, "|")
        for (i = 0; i < 1000000; i++)
            printf "\"%s %d\",\"\",\"\",\"私は日本人です「%d」\",\"note #$22x#$22\",\"%s\"\r\n", v[i % 6 + 1], i, i, (i % 3 ? "0" : "")
    }' | iconv -f UTF-8 -t UTF-16LE
} >"$work/book.utx"
size_kb=$(($(stat -c %s "$work/book.utx") / 1024))

measure() { # COMMAND...: "SECONDS KB", the best of three
    local best="" line cpu
    for _ in 1 2 3; do
        cp "$work/book.utx" "$work/run.utx"
        line=$(/usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1)
        cpu=$(awk '{print $1 + $2}' <<<"$line")
        if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN{exit !(a < b)}'; then best=$cpu; fi
    done
    echo "$best $(awk '{print $3}' <<<"$line")"
}

report() { # NAME MIRAKU
    local bin=$2
    read -r dump_s dump_kb < <(measure "$bin" book dump "$work/run.utx")
    read -r ann_s ann_kb < <(measure "$bin" book annotate "$work/run.utx")
    awk -v n="$1" -v ds="$dump_s" -v dk="$dump_kb" -v as="$ann_s" -v ak="$ann_kb" -v f="$size_kb" 'BEGIN {
        printf "%-6s dump %.2f s (%.2f x file in RSS)  annotate %.2f s (%.2f x file)  dump/annotate %.2f\n",
               n, ds, dk / f, as, ak / f, ds / as }'
}

echo "book: 1000000 words, $size_kb KB"
report ours "$miraku"
if [ -n "$other" ]; then report other "$other"; fi
