#pragma once
// The options of sending the typed text to another program.
namespace miraku {

struct TransferOptions {
    bool AutoPasteFlg = true;
    bool SlowPasteFlg = false;
    bool TransClearFlg = false;

    bool operator==(const TransferOptions&) const = default;
};

} // namespace miraku
