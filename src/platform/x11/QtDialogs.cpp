#include "platform/x11/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace miraku {
namespace {

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

std::optional<std::filesystem::path> ToPath(const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

} // namespace

MessageButton QtDialogs::messageBox(MessageKind kind, const std::u16string& text,
                                    const std::u16string& title, std::optional<Point> position) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(Q(text));
    box.setWindowTitle(title.empty() ? QApplication::applicationName() : Q(title));
    switch (kind) {
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    case MessageKind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (position)
        box.move(position->x, position->y);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::Ok:
        return MessageButton::Ok;
    default:
        return MessageButton::No;
    }
}

std::optional<std::filesystem::path> QtDialogs::openFileName(const std::u16string& title,
                                                             const std::filesystem::path& folder,
                                                             const std::u16string& filter) {
    return ToPath(QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(title),
                                               QString::fromStdString(folder.string()), Q(filter)));
}

std::optional<std::filesystem::path> QtDialogs::saveFileName(const std::u16string& title,
                                                             const std::filesystem::path& folder,
                                                             const std::u16string& filter) {
    return ToPath(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title),
                                               QString::fromStdString(folder.string()), Q(filter)));
}

} // namespace miraku
