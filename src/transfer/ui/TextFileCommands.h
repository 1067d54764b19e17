#pragma once
// File, Open / Save / Save as: the input area to and from plain text files in
// the user text folder.
#include "lib/InputArea.h"
#include "platform/Platform.h"

#include <QObject>
#include <filesystem>
#include <functional>

class QAction;
class QMenu;

namespace miraku {

class TTextFileCommands : public QObject {
    Q_OBJECT
public:
    struct Host {
        IInputArea* input = nullptr;
        IDialogs* dialogs = nullptr;
        std::filesystem::path userTextFolder;
        std::function<bool()> japanese;
        std::function<Point()> messageBoxPosition;
    };
    TTextFileCommands(Host host, QObject* parent = nullptr);
    /// The input area exists only after the menus that reach it.
    void setInput(IInputArea* input) { m_host.input = input; }

    /// Connects the File menu's items; opening the menu enables Save exactly
    /// when a file name is remembered.
    void bindMenu(QMenu* fileMenu, QAction* open, QAction* save, QAction* saveAs);

    void FileOpen1Click();
    void FileSave1Click();
    void FileSaveAs1Click();
    /// The name (without folder) of the last file saved with Save as.
    const std::filesystem::path& rememberedName() const { return m_remembered; }

private:
    bool japanese() const { return m_host.japanese && m_host.japanese(); }
    MessageButton tell(MessageKind kind, const std::u16string& text);
    /// Writes the input area; a failure is told and the text stays.
    bool writeTo(const std::filesystem::path& file);

    Host m_host;
    std::filesystem::path m_remembered;
    QAction* m_save = nullptr;
};

} // namespace miraku
