#!/bin/bash
# `miraku read` as a whole process on a large text, against `wc -w` on the same
# file in the same run, and its peak memory for a small and a large input.
#   bench/read_stream.sh [MIRAKU] [OTHER_MIRAKU]
# MIRAKU defaults to build-bench/bin/miraku; OTHER_MIRAKU (say, a build of an
# earlier tree) is measured the same way for a before/after ratio. Times are
# CPU seconds (user + system), the best of five runs, so that other work on the
# machine disturbs them less than wall time; RSS is the peak in kilobytes.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
miraku=${1:-$here/build-bench/bin/miraku}
other=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Everyday prose, one paragraph a line, repeated to about 20 MB and 40 KB.
cat >"$work/para.txt" <<'EOF'
Tiếng Việt là ngôn ngữ chính thức của Việt Nam, được khoảng một trăm triệu người sử dụng. Người học thường thấy khó nhất là sáu thanh điệu: ngang, huyền, hỏi, ngã, sắc và nặng.
Sáng nay trời mưa to, đường phố Hà Nội ướt nhẹp; chúng tôi ngồi uống cà phê sữa đá trong một quán nhỏ gần hồ Hoàn Kiếm và nghe tiếng xe máy chạy qua không ngớt.
Ở miền Nam, người ta nói "dạ" và "vâng" khác với miền Bắc; giọng Sài Gòn nghe mềm hơn, nhiều âm cuối như -n và -ng, -t và -c gần như giống nhau.
Quyển sách này giới thiệu lịch sử, văn hóa, phong tục và ẩm thực: phở, bún chả, bánh xèo, gỏi cuốn, chè; khuyên người đọc nên thử hết trước khi về nước.
Nguyễn Du viết Truyện Kiều vào đầu thế kỷ mười chín; những câu thơ lục bát ấy vẫn được nhiều thế hệ thuộc lòng, ngâm nga trong những buổi chiều yên tĩnh.
Anh ấy khuyên tôi luyện nghe mỗi ngày, ghi chép từ mới, đọc to rồi sửa phát âm cho chuẩn; dần dần tai quen, miệng cũng nói trôi chảy hơn nhiều.
EOF
grow() { # FILE BYTES
    cp "$work/para.txt" "$1"
    while [ "$(stat -c %s "$1")" -lt "$2" ]; do cat "$1" "$1" >"$1.2" && mv "$1.2" "$1"; done
    head -c "$2" "$1" >"$1.2" && mv "$1.2" "$1"
}
grow "$work/big.txt" $((20 * 1000 * 1000))
grow "$work/small.txt" $((40 * 1000))

# best CPU seconds of five runs, then the peak RSS of the last: "SECONDS KB"
measure() { # INPUT COMMAND...
    local input=$1 best="" line cpu
    shift
    for _ in 1 2 3 4 5; do
        line=$(/usr/bin/time -f '%U %S %M' "$@" <"$input" 2>&1 >/dev/null | tail -1)
        cpu=$(awk '{print $1 + $2}' <<<"$line")
        if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN{exit !(a < b)}'; then best=$cpu; fi
    done
    echo "$best $(awk '{print $3}' <<<"$line")"
}

report() { # NAME MIRAKU
    local name=$1 bin=$2
    read -r wc_s _ < <(measure "$work/big.txt" wc -w)
    read -r big_s big_kb < <(measure "$work/big.txt" "$bin" read)
    read -r _ small_kb < <(measure "$work/small.txt" "$bin" read)
    awk -v n="$name" -v w="$wc_s" -v b="$big_s" -v bk="$big_kb" -v sk="$small_kb" 'BEGIN {
        printf "%-8s wc -w %.3f s  read %.3f s  x_wc %.2f   peak RSS 40 KB in: %d KB  20 MB in: %d KB  ratio %.2f\n",
               n, w, b, (w > 0 ? b / w : 0), sk, bk, bk / sk }'
}

echo "input: $(stat -c %s "$work/big.txt") bytes, $(wc -l <"$work/big.txt") lines; locale ${LC_ALL:-${LANG:-POSIX}}"
report ours "$miraku"
if [ -n "$other" ]; then report other "$other"; fi
