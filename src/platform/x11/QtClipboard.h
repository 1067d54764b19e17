#pragma once
// The system clipboard through Qt.
#include "platform/Platform.h"

namespace miraku {

/// One QMimeData per transfer: text/plain, and for the rich form the RTF
/// document as text/rtf and application/rtf (word processors differ in which
/// they take) and the same text as text/html.
class QtClipboard : public IClipboard {
public:
    void setContent(const ClipboardContent& content) override;
};

} // namespace miraku
