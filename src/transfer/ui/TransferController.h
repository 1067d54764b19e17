#pragma once
// Sending the typed text to another program: the transfer mode and the Send
// command (F9). The sending itself is not built yet; the command has no handler.
#include "transfer/TransferOptions.h"

#include <QObject>

class QAction;

namespace miraku {

class TTransferController : public QObject {
    Q_OBJECT
public:
    TTransferController(TransferOptions& options, QObject* parent = nullptr);

    TransferOptions& options() { return m_options; }
    /// The mode code of the Transfer Mode menu: 0-3 the Vietnamese text, 10-13
    /// its phonetic reading; the remainder by ten is the form.
    int mode() const { return m_mode; }
    void setMode(int mode);
    /// The Send command (F9, objectName TransferTxt).
    QAction* sendAction() const { return m_send; }

signals:
    void modeChanged(int mode);

private:
    TransferOptions& m_options;
    int m_mode = 0;
    QAction* m_send = nullptr;
};

} // namespace miraku
