#include "lib/CommaText.h"

#include <algorithm>

namespace miraku {
namespace {

// U+0001 to U+0020 are blanks. A NUL is an ordinary character: it neither
// separates items nor ends the line, so nothing after it is lost.
bool IsBlank(char16_t c) {
    return c >= 1 && c <= u' ';
}

} // namespace

std::vector<std::u16string> SplitCommaText(std::u16string_view line) {
    std::vector<std::u16string> items;
    SplitCommaText(line, items);
    return items;
}

void SplitCommaText(std::u16string_view line, std::vector<std::u16string>& items) {
    SplitCommaText(line, items, static_cast<size_t>(-1));
}

bool SplitCommaText(std::u16string_view line, std::vector<std::u16string>& items, size_t maxItems) {
    items.clear();
    const size_t n = line.size();
    size_t p = 0;
    auto skipBlanks = [&] {
        while (p < n && IsBlank(line[p]))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        if (items.size() == maxItems)
            return false;
        std::u16string item;
        if (line[p] == u'"') {
            // Copy the runs between quotes whole; a doubled quote stands for one.
            ++p;
            while (p < n) {
                const size_t run = p;
                while (p < n && line[p] != u'"')
                    ++p;
                item.append(line.substr(run, p - run));
                if (p == n || ++p == n || line[p] != u'"')
                    break;
                item += u'"';
                ++p;
            }
        } else {
            const size_t start = p;
            while (p < n && !IsBlank(line[p]) && line[p] != u',')
                ++p;
            item.assign(line.substr(start, p - start));
        }
        items.push_back(std::move(item));
        skipBlanks();
        if (p < n && line[p] == u',') {
            if (p + 1 == n) {
                if (items.size() == maxItems)
                    return false;
                items.emplace_back();
            }
            ++p;
            skipBlanks();
        }
    }
    return true;
}

} // namespace miraku
