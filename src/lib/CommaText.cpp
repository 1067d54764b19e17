#include "lib/CommaText.h"

#include <algorithm>

namespace miraku {
namespace {

bool IsBlank(char16_t c) {
    return c >= 1 && c <= u' ';
}

} // namespace

std::vector<std::u16string> SplitCommaText(std::u16string_view line) {
    if (const size_t nul = line.find(u'\0'); nul != std::u16string_view::npos)
        line = line.substr(0, nul);
    std::vector<std::u16string> items;
    size_t p = 0;
    const size_t n = line.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(line[p]))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        std::u16string item;
        if (line[p] == u'"') {
            // Copy the runs between quotes whole; a doubled quote stands for one.
            ++p;
            while (p < n) {
                const size_t quote = std::min(line.find(u'"', p), n);
                item.append(line.substr(p, quote - p));
                p = quote + 1;
                if (quote == n || p == n || line[p] != u'"')
                    break;
                item += u'"';
                ++p;
            }
            p = std::min(p, n);
        } else {
            const size_t start = p;
            while (p < n && line[p] > u' ' && line[p] != u',')
                ++p;
            item.assign(line.substr(start, p - start));
        }
        items.push_back(std::move(item));
        skipBlanks();
        if (p < n && line[p] == u',') {
            if (p + 1 == n)
                items.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return items;
}

} // namespace miraku
