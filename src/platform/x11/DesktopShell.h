#pragma once
#include "platform/Platform.h"

namespace miraku {

/// Opens documents with the desktop's default program.
class DesktopShell : public IShell {
public:
    bool openDocument(const std::filesystem::path& file) override;
};

} // namespace miraku
