/*
 * Builds the version dialog: a fixed 480 by 320 window with the program picture on the left, the
 * captioned program name and version on the right, and a Close button at the bottom right. All
 * texts come through Q from captions, in Japanese or English as the constructor's flag chooses.
 * The picture is the application's window icon when one has been set; otherwise ProgramPicture
 * draws a stand-alone replacement at the same 100 by 100 size that the image label is fixed to, so
 * the layout is the same either way.
 */
#include "app/ui/UVerFrm.h"

#include "app/Captions.h"
#include "app/DataFolders.h"
#include "controls/QtText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraku {
namespace {

/// The program's picture: a pad key showing a Vietnamese letter with its tone.
QPixmap ProgramPicture() {
    // The window icon set at startup takes precedence; the drawing below runs only when that icon
    // is null.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon().pixmap(100, 100);
    QPixmap picture(100, 100);
    // A transparent fill lets the corners outside the rounded key show the dialog's background.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath key;
    key.addRoundedRect(QRectF(4, 4, 92, 92), 14, 14);
    p.fillPath(key, QColor(0xFF, 0xB6, 0xC1));
    p.setPen(QPen(QColor(0x80, 0x40, 0x50), 2));
    p.drawPath(key);
    QFont font = p.font();
    font.setPixelSize(58);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x30, 0xA0));
    // The text box spans 0 to 96 vertically while the key spans 4 to 96, so the letter's centre
    // (48) sits two pixels above the key's centre (50).
    p.drawText(QRectF(4, 0, 92, 96), Qt::AlignCenter, QStringLiteral("ệ"));
    return picture;
}

} // namespace

TVerFrm::TVerFrm(bool jp, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VerFrm"));
    // A fixed single-border dialog: a title and a close box, nothing to resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Q(caption::VersionCaption, jp));
    setFixedSize(480, 320);

    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(100, 100);
    image->setPixmap(ProgramPicture());
    row->addWidget(image, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Each row pairs a caption shown as a small label with its value. The version text is built
    // from kProgramVersion's bytes read as Latin-1.
    const std::pair<const Caption*, QString> rows[] = {
        {&caption::VersionNameLabel, Q(caption::ProgramName, jp)},
        {&caption::VersionLabel,
         QString::fromLatin1(kProgramVersion.data(),
                             static_cast<qsizetype>(kProgramVersion.size()))},
    };
    for (const auto& [label, value] : rows) {
        texts->addWidget(new QLabel(Q(*label, jp), this));
        auto* text = new QLabel(value, this);
        // The object name is chosen by comparing the row's caption pointer, so the two value
        // labels can be told apart by name.
        text->setObjectName(label == &caption::VersionNameLabel ? QStringLiteral("NameLabel")
                                                                : QStringLiteral("VersionLabel"));
        text->setIndent(24);
        QFont bigger = text->font();
        bigger.setPixelSize(20);
        text->setFont(bigger);
        // The values are selectable so the user can copy the name or version.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(text);
        texts->addSpacing(14);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto* close = new QPushButton(Q(caption::CloseButton, jp), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // As the default button, Close also answers Enter, and accepting simply closes the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 24, 24, 16);
    page->addLayout(row, 1);
    page->addLayout(buttons);
}

} // namespace miraku
