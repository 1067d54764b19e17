#include "controls/CollapsePanel.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace miraku {

TCollapsePanel::TCollapsePanel(QWidget* parent)
    : QWidget(parent), m_heading(new QToolButton(this)), m_body(new QWidget(this)),
      m_bodyLayout(new QVBoxLayout(m_body)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_heading->setAutoRaise(false);
    m_heading->setArrowType(Qt::RightArrow);
    // A small arrow leaves the long headings room beside the column's scroll bar.
    m_heading->setIconSize(QSize(8, 8));
    QFont headingFont = m_heading->font();
    headingFont.setPixelSize(12);
    m_heading->setFont(headingFont);
    m_bodyLayout->setContentsMargins(6, 4, 6, 4);
    m_bodyLayout->setSpacing(3);
    layout->addWidget(m_heading);
    layout->addWidget(m_body);
    m_body->setVisible(false);
    connect(m_heading, &QToolButton::clicked, this, [this] { setCollapsed(!isCollapsed()); });
}

void TCollapsePanel::setTitle(const QString& title) {
    m_heading->setText(title);
    m_heading->setAccessibleName(title);
    fitHeading();
}

void TCollapsePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeading();
}

void TCollapsePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitHeading(); // a title set while hidden
}

void TCollapsePanel::fitHeading() {
    // A long heading in a narrow column (a scroll bar beside it) takes a
    // smaller font rather than losing its last characters. A hidden panel's
    // width may not be the column's yet: it is fitted when shown, and on
    // every resize; measuring at each size costs a font each.
    if (!isVisible())
        return;
    constexpr int kLargest = 12, kSmallest = 9;
    const int room = m_heading->width() - m_heading->iconSize().width() - 16;
    QFont font = m_heading->font();
    int size = kLargest;
    for (; size > kSmallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_heading->text()) <= room)
            break;
    }
    font.setPixelSize(size);
    if (font != m_heading->font())
        m_heading->setFont(font);
}

QString TCollapsePanel::title() const {
    return m_heading->text();
}

bool TCollapsePanel::isCollapsed() const {
    return m_body->isHidden();
}

void TCollapsePanel::setCollapsed(bool collapsed) {
    if (collapsed == isCollapsed())
        return;
    m_body->setVisible(!collapsed);
    m_heading->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    emit collapsedChanged(collapsed);
}

int TCollapsePanel::collapsedHeight() const {
    return m_heading->sizeHint().height();
}

} // namespace miraku
