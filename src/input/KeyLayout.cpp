#include "input/KeyLayout.h"

namespace miraku::input {

namespace {

struct RowShape {
    int firstIndex;   // first key of the row
    int indexBase;    // subtracted from the key index to get its column
    int staggerTenth; // offset of the row in tenths of a key width
};

// The top row sits at column 0; the others start one key width plus the
// stagger further right (their first key is column 1).
constexpr std::array<RowShape, 4> kRows{{{0, 0, 0}, {13, 12, 5}, {25, 24, 7}, {37, 36, 12}}};

int RowOf(int index) {
    int row = 0;
    for (int r = 1; r < static_cast<int>(kRows.size()); ++r) {
        if (index >= kRows[static_cast<std::size_t>(r)].firstIndex) {
            row = r;
        }
    }
    return row;
}

} // namespace

KeyGrid ComputeKeyGrid(int panelWidth, int panelHeight) {
    KeyGrid g;
    g.keyWidth = static_cast<int>(panelWidth / 14.5);
    g.keyHeight = static_cast<int>(panelHeight / 4.2);
    g.marginX = (panelWidth - 13 * g.keyWidth) / 4;
    g.marginY = (panelHeight - 4 * g.keyHeight) / 2;
    g.gapX = static_cast<int>(g.keyWidth * 0.05);
    g.gapY = static_cast<int>(g.keyHeight * 0.05);
    return g;
}

KeyRect KeyRectAt(const KeyGrid& grid, int index) {
    const int row = RowOf(index);
    const RowShape& shape = kRows[static_cast<std::size_t>(row)];
    // kw div 2 is exactly 5 * kw div 10, so one rule serves every row.
    const int stagger = shape.staggerTenth * grid.keyWidth / 10;
    KeyRect r;
    r.width = grid.keyWidth;
    r.height = grid.keyHeight;
    r.left = grid.marginX + grid.gapX + stagger + grid.keyWidth * (index - shape.indexBase);
    r.top = grid.marginY + row * grid.gapY + row * grid.keyHeight;
    return r;
}

std::array<KeyRect, kKeyCount> LayoutKeys(int panelWidth, int panelHeight) {
    const KeyGrid grid = ComputeKeyGrid(panelWidth, panelHeight);
    std::array<KeyRect, kKeyCount> rects{};
    for (int i = 0; i < kKeyCount; ++i) {
        rects[static_cast<std::size_t>(i)] = KeyRectAt(grid, i);
    }
    return rects;
}

} // namespace miraku::input
