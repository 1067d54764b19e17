#include "app/ui/UVerFrm.h"

#include "app/DataFolders.h"
#include "controls/QtText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace miraku {

TVerFrm::TVerFrm(bool jp, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VerFrm"));
    setWindowTitle(Q(caption::VersionCaption, jp));
    setFixedSize(480, 320);
    auto* grid = new QGridLayout(this);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(100, 100);
    image->setPixmap(QApplication::windowIcon().isNull()
                         ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(100, 100)
                         : QApplication::windowIcon().pixmap(100, 100));
    grid->addWidget(image, 0, 0, 4, 1, Qt::AlignTop);
    const std::pair<const Caption*, QString> rows[] = {
        {&caption::VersionNameLabel, Q(caption::ProgramName, jp)},
        {&caption::VersionLabel,
         QString::fromLatin1(kProgramVersion.data(),
                             static_cast<qsizetype>(kProgramVersion.size()))},
    };
    int row = 0;
    for (const auto& [label, value] : rows) {
        grid->addWidget(new QLabel(Q(*label, jp), this), row++, 1);
        auto* text = new QLabel(QStringLiteral("   ") + value, this);
        text->setObjectName(row == 1 ? QStringLiteral("NameLabel")
                                     : QStringLiteral("VersionLabel"));
        grid->addWidget(text, row++, 1);
    }
    auto* close = new QPushButton(Q(caption::CloseButton, jp), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(close, row, 1, Qt::AlignRight | Qt::AlignBottom);
}

} // namespace miraku
