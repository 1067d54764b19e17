/*
 * Shows the selected word of the open book (its number, Vietnamese and Japanese text) and, on
 * Delete, removes it through the page's applyChange. It then clears the selection, updates the
 * book's count in the book list and closes. The page owns the book and the selection; the dialog
 * keeps only a reference to the page and its Cancel button. When applyChange returns false, the
 * dialog stays open.
 */
#include "wordbook/ui/UDelFrm.h"

#include "controls/QtText.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordItemFields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraku {

TDelFrm::TDelFrm(TWordBookPage& page, QWidget* parent) : QDialog(parent), m_page(page) {
    const bool jp = page.japanese();
    setObjectName(QStringLiteral("DelFrm"));
    setWindowTitle(Q(caption::DelFrmTitle, jp));
    setFixedSize(474, 253);
    // With no selected word, the number stays blank and a default, empty word is shown.
    const std::optional<int> row = page.selectedRow();
    WordEntry word;
    if (row)
        word = page.book().words()[static_cast<size_t>(*row)];

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(Q(caption::DelQuestion, jp), this));
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    AddItemRow(grid, 0, Q(caption::DelNumber, jp), row ? QString::number(*row + 1) : QString(),
               "NoEdit", true);
    grid->addWidget(new QLabel(Q(caption::DelItem, jp), this), 1, 0);
    AddItemRow(grid, 2, Q(caption::ItemVietnamese, jp), Q(word.Vietnamese), "VietEdit");
    AddItemRow(grid, 3, Q(caption::ItemJapanese, jp), Q(word.Japanese), "JapaneseEdit");
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* del = new QPushButton(Q(caption::DelButton, jp), this);
    del->setObjectName(QStringLiteral("DelBtn"));
    del->setAutoDefault(false);
    m_cancelButton = new QPushButton(Q(caption::CancelButton, jp), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(del);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    connect(del, &QPushButton::clicked, this, &TDelFrm::DelBtnClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TDelFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnParent(this);
    // The focus starts on Cancel rather than Delete, so a key press alone does not delete the
    // word.
    m_cancelButton->setFocus();
}

void TDelFrm::DelBtnClick() {
    // The row is read again at click time. Without one, nothing is erased, but the words are still
    // renumbered and the change is committed.
    const std::optional<int> row = m_page.selectedRow();
    if (!m_page.applyChange([&](WordBook& b) {
            if (row)
                b.words().erase(b.words().begin() + *row);
            b.RenumberWords();
        }))
        return;
    // The deleted word's place is empty now: a word that moved up into it is
    // not selected, so a second Delete cannot take it unasked.
    m_page.clearWordSelection();
    m_page.UpdateBookCount(m_page.book().fileName());
    accept();
}

} // namespace miraku
