/*
 * Builds a zero-margin dialog that shows a local HTML help file in a read-only browser and deletes
 * itself when closed.
 */
#include "app/ui/UHelpFrm.h"

#include "app/Captions.h"
#include "controls/QtText.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace miraku {

THelpFrm::THelpFrm(const std::filesystem::path& htmlFile, bool japanese, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HelpFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q(caption::Help, japanese));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // Links to web pages open in the system browser instead of replacing the help page.
    m_text->setOpenExternalLinks(true);
    m_text->setSource(QUrl::fromLocalFile(QString::fromStdString(htmlFile.string())));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_text);
    resize(760, 640);
}

} // namespace miraku
