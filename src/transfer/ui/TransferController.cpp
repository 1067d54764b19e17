#include "transfer/ui/TransferController.h"

#include <QAction>

namespace miraku {

TTransferController::TTransferController(TransferOptions& options, QObject* parent)
    : QObject(parent), m_options(options) {
    setObjectName(QStringLiteral("TransferController"));
    m_send = new QAction(this);
    m_send->setObjectName(QStringLiteral("TransferTxt"));
    m_send->setShortcut(QKeySequence(Qt::Key_F9));
    m_send->setShortcutContext(Qt::WindowShortcut);
}

void TTransferController::setMode(int mode) {
    m_mode = mode;
    emit modeChanged(mode);
}

} // namespace miraku
