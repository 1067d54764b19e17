/*
 * Paints a label's text cut to its width by shownText(), which both the painting and the tooltip
 * use, while text() keeps the whole string; a cut text shows the whole as its tooltip unless a
 * tooltip was set.
 */
#include "controls/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace miraku {

TElidedLabel::TElidedLabel(Elide elide, QWidget* parent) : QLabel(parent), m_elide(elide) {}

QString TElidedLabel::shownText() const {
    const QString full = text();
    const QFontMetrics fm = fontMetrics();
    const int room = contentsRect().width() - 2 * margin();
    if (fm.horizontalAdvance(full) <= room)
        return full;
    // Only KeepLastPart looks for a "/"; a "/" at index 0, or none at all, falls back to an
    // ellipsis at the end.
    const qsizetype cut = m_elide == Elide::KeepLastPart ? full.lastIndexOf(u'/') : -1;
    if (cut > 0) {
        const QString tail = full.mid(cut);
        const int headRoom = room - fm.horizontalAdvance(tail);
        if (headRoom > fm.horizontalAdvance(QStringLiteral("……")))
            return fm.elidedText(full.left(cut), Qt::ElideRight, headRoom) + tail;
        // When the tail alone leaves no more room than the ellipsis needs, the whole text loses
        // its start instead.
        return fm.elidedText(full, Qt::ElideLeft, room);
    }
    return fm.elidedText(full, Qt::ElideRight, room);
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(r, static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

bool TElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

} // namespace miraku
