#include "training/ui/WordCall.h"

#include "wordbook/ui/UWordBookPage.h"

#include <QAction>
#include <QTimer>

namespace miraku {

TWordCall::TWordCall(TWordBookPage& page, QAction* modWord, QObject* parent)
    : QObject(parent), m_page(page), m_modWord(modWord), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("CallTimer"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TWordCall::look);
}

void TWordCall::start(int wordCount, int index) {
    m_count = wordCount;
    m_index = index;
    m_timer->start();
}

void TWordCall::stop() {
    m_timer->stop();
}

void TWordCall::look() {
    // Waits until the word list holds the called book, then opens the word.
    const WordBook& book = m_page.book();
    if (m_count <= 0 || m_index < 0 || !book.isOpen() ||
        static_cast<int>(book.words().size()) != m_count)
        return;
    m_timer->stop();
    m_page.selectWord(m_index); // selects it like a click on the word list
    if (m_modWord->isEnabled())
        m_modWord->trigger();
}

} // namespace miraku
