/*
 * Keeps each caption with the callback that shows it, so that a window can show all its texts
 * again in the other language. add() shows the text at once and stores only the caption's address,
 * so the caption must stay alive while apply() may run. Command buttons follow their action's
 * enabled state and are captioned through the same list.
 */
#include "controls/CaptionList.h"

#include "controls/QtText.h"

#include <QAction>
#include <QToolButton>

namespace miraku {

void TCaptionList::add(const Caption& caption, Setter setter, bool japanese) {
    setter(Q(caption, japanese));
    m_items.emplace_back(&caption, std::move(setter));
}

void TCaptionList::apply(bool japanese) const {
    for (const auto& [caption, setter] : m_items)
        setter(Q(*caption, japanese));
}

QToolButton* MakeCommandButton(QWidget* parent, const char* name, QAction* action) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(42, 50);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (action) {
        QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
        button->setEnabled(action->isEnabled());
        QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    }
    return button;
}

void CaptionCommandButton(TCaptionList& captions, QToolButton* button, const Caption& caption,
                          bool japanese) {
    captions.add(
        caption,
        [button](const QString& text) {
            button->setText(text);
            // A caption on two lines becomes one line for the accessible name: "Open\nfile" is
            // read as "Open file".
            button->setAccessibleName(QString(text).replace(u'\n', u' '));
        },
        japanese);
}

} // namespace miraku
