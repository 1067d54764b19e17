/*
 * Carries the File menu's Open, Save and Save as commands between the input area and text files.
 * Save as stores only the chosen file's name, and Save later looks for that name inside the user
 * text folder. If the file is missing there, Save falls back to Save as. Messages go through tell,
 * which does nothing and answers No when no dialog service is set.
 */
#include "transfer/ui/TextFileCommands.h"

#include "lib/TextFile.h"
#include "lib/WriteFailure.h"
#include "transfer/TextFiles.h"
#include "transfer/TransferCaptions.h"

#include <QAction>
#include <QMenu>
#include <cerrno>
#include <cstring>

namespace miraku {
namespace {

// strerror returns text in the C locale's narrow encoding, so it is decoded as local 8-bit rather
// than as UTF-8.
std::u16string FromLocal(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()))
        .toStdU16String();
}

} // namespace

TTextFileCommands::TTextFileCommands(Host host, QObject* parent)
    : QObject(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("TextFileCommands"));
}

void TTextFileCommands::bindMenu(QMenu* fileMenu, QAction* open, QAction* save, QAction* saveAs) {
    m_save = save;
    connect(open, &QAction::triggered, this, &TTextFileCommands::FileOpen1Click);
    connect(save, &QAction::triggered, this, &TTextFileCommands::FileSave1Click);
    connect(saveAs, &QAction::triggered, this, &TTextFileCommands::FileSaveAs1Click);
    // The Save item is re-evaluated each time the menu opens, because m_remembered changes only
    // through Save as.
    connect(fileMenu, &QMenu::aboutToShow, this,
            [this] { m_save->setEnabled(!m_remembered.empty()); });
}

MessageButton TTextFileCommands::tell(MessageKind kind, const std::u16string& text) {
    // Answering No without dialogs means FileSave1Click's overwrite question never leads to a
    // write.
    if (!m_host.dialogs)
        return MessageButton::No;
    return m_host.dialogs->messageBox(
        kind, text, {},
        m_host.messageBoxPosition ? std::optional(m_host.messageBoxPosition()) : std::nullopt);
}

void TTextFileCommands::FileOpen1Click() {
    if (!m_host.dialogs || !m_host.input)
        return;
    const auto file = m_host.dialogs->openFileName(
        std::u16string(caption::OpenTextTitle.get(japanese())), m_host.userTextFolder, {});
    if (!file)
        return;
    std::error_code ec;
    // If the size cannot be read, ec is set and the check is skipped. The read below then reports
    // the failure itself.
    if (const auto size = std::filesystem::file_size(*file, ec);
        !ec && size > kMaxOpenedTextBytes) {
        tell(MessageKind::Warning,
             std::u16string(caption::FileTooLarge.get(japanese())) + file->u16string());
        return;
    }
    // errno is cleared so that a read failing without setting it shows no stale reason line.
    errno = 0;
    const std::optional<std::string> bytes = ReadFileBytes(*file);
    if (!bytes) {
        const int error = errno;
        std::u16string text(caption::CannotReadFile.get(japanese()));
        text += file->u16string();
        if (error != 0) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely on u"\n" + string.
            text += u'\n';
            text += FromLocal(std::strerror(error));
        }
        tell(MessageKind::Warning, text);
        return;
    }
    // The opened text replaces the whole input area, with the caret at its start.
    m_host.input->setText(DecodeOpenedText(*bytes), IInputArea::Caret::Start);
}

bool TTextFileCommands::writeTo(const std::filesystem::path& file) {
    const WriteResult written = WriteFileAtomic(file, EncodeSavedText(m_host.input->text()));
    if (written)
        return true;
    std::u16string text(caption::CannotSaveFile.get(japanese()));
    text += file.u16string() + u"\n";
    text += WriteFailureText(written.errorNumber, written.error, japanese());
    tell(MessageKind::Warning, text);
    return false;
}

void TTextFileCommands::FileSaveAs1Click() {
    if (!m_host.input)
        return;
    // Unlike Save, Save as warns about blank text instead of returning silently.
    if (IsBlankText(m_host.input->text())) {
        tell(MessageKind::Warning, std::u16string(caption::NoDataToSave.get(japanese())));
        return;
    }
    if (!m_host.dialogs)
        return;
    // The dialog opens on the last remembered name, if any, inside the user text folder.
    const std::filesystem::path start =
        m_remembered.empty() ? m_host.userTextFolder : m_host.userTextFolder / m_remembered;
    auto file =
        m_host.dialogs->saveFileName(std::u16string(caption::SaveTextTitle.get(japanese())), start,
                                     std::u16string(caption::SaveTextFilter.get(japanese())));
    if (!file)
        return;
    // A name without an extension gets ".txt", so "notes" is saved as "notes.txt". A name such as
    // "notes.md" is kept as it is.
    if (!file->has_extension())
        file->replace_extension(".txt");
    // The name is remembered before writing, so it stays remembered even if the write fails.
    m_remembered = file->filename();
    writeTo(*file);
}

void TTextFileCommands::FileSave1Click() {
    if (!m_host.input || IsBlankText(m_host.input->text()))
        return;
    // With no remembered name, Save behaves as Save as.
    if (m_remembered.empty()) {
        FileSaveAs1Click();
        return;
    }
    const std::filesystem::path target = m_host.userTextFolder / m_remembered;
    std::error_code ec;
    // A missing file, or one whose existence cannot be checked, sends the user to Save as instead
    // of being recreated silently.
    if (!std::filesystem::exists(target, ec)) {
        FileSaveAs1Click();
        return;
    }
    if (tell(MessageKind::Question, std::u16string(caption::OverwriteFile.get(japanese()))) ==
        MessageButton::Yes)
        writeTo(target);
}

} // namespace miraku
