#pragma once
#include "platform/Platform.h"

class QWidget;

namespace miraku {

/// Message boxes and file dialogs with Qt's own widgets, over the active window.
class QtDialogs : public IDialogs {
public:
    MessageButton messageBox(MessageKind kind, const std::u16string& text,
                             const std::u16string& title,
                             std::optional<Point> position = std::nullopt) override;
    std::optional<std::filesystem::path> openFileName(const std::u16string& title,
                                                      const std::filesystem::path& folder,
                                                      const std::u16string& filter) override;
    std::optional<std::filesystem::path> saveFileName(const std::u16string& title,
                                                      const std::filesystem::path& folder,
                                                      const std::u16string& filter) override;
};

} // namespace miraku
