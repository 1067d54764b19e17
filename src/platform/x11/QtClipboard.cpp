#include "platform/x11/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace miraku {

void QtClipboard::setContent(const ClipboardContent& content) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(content.text));
    if (!content.rtf.empty()) {
        const QByteArray rtf(content.rtf.data(), static_cast<qsizetype>(content.rtf.size()));
        data->setData(QStringLiteral("text/rtf"), rtf);
        data->setData(QStringLiteral("application/rtf"), rtf);
    }
    if (!content.html.empty())
        data->setHtml(QString::fromStdU16String(content.html));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

} // namespace miraku
