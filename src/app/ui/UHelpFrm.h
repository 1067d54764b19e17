#pragma once
// The help document shown inside the program, for desktops that have no
// viewer for the printed (PDF) form: a plain read-only window on its HTML form.
#include <QDialog>
#include <filesystem>

class QTextBrowser;

namespace miraku {

class THelpFrm : public QDialog {
    Q_OBJECT
public:
    THelpFrm(const std::filesystem::path& htmlFile, bool japanese, QWidget* parent = nullptr);

private:
    QTextBrowser* m_text = nullptr;
};

} // namespace miraku
