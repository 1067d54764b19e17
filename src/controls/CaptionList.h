#pragma once
// The texts a window keeps in the current interface language: each caption
// with the setter that shows it, run again at each language step.
#include "lib/Caption.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QToolButton;
class QWidget;

namespace miraku {

class TCaptionList {
public:
    using Setter = std::function<void(const QString&)>;

    /// Shows `caption` at once in the given language and keeps it for apply().
    void add(const Caption& caption, Setter setter, bool japanese);
    /// Shows every kept caption in the given language.
    void apply(bool japanese) const;

private:
    std::vector<std::pair<const Caption*, Setter>> m_items;
};

/// A toolbar button that runs `action` and looks disabled whenever it is.
QToolButton* MakeCommandButton(QWidget* parent, const char* name, QAction* action);
/// Captions a command button: its text may break lines; its accessible name does not.
void CaptionCommandButton(TCaptionList& captions, QToolButton* button, const Caption& caption,
                          bool japanese);

} // namespace miraku
