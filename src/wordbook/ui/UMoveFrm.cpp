/*
 * Lets the user choose a new position for the selected word of the open book and moves it there
 * through the page's applyChange. The destination box is filled from MoveDestinations for the
 * word's number and starts with nothing chosen, so Move stays disabled until a number is picked.
 * After a move, the word list takes the focus and the moved word is selected at the number
 * MovedWordNumber gives. When applyChange returns false, the dialog stays open.
 */
#include "wordbook/ui/UMoveFrm.h"

#include "controls/QtText.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/WordList.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordItemFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraku {

TMoveFrm::TMoveFrm(TWordBookPage& page, QWidget* parent) : QDialog(parent), m_page(page) {
    const bool jp = page.japanese();
    setObjectName(QStringLiteral("MoveFrm"));
    setWindowTitle(Q(caption::MoveFrmTitle, jp));
    setFixedSize(480, 320);
    const std::optional<int> row = page.selectedRow();
    const std::vector<WordEntry>& words = page.book().words();
    WordEntry word;
    if (row) {
        word = words[static_cast<size_t>(*row)];
        // Word numbers are 1-based. m_source stays 0 when no word is selected, and MoveBtnClick
        // then closes without moving anything.
        m_source = *row + 1;
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(Q(caption::MoveGuide, jp), this));
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    grid->addWidget(new QLabel(Q(caption::MoveDestination, jp), this), 0, 0);
    auto* destinationRow = new QHBoxLayout;
    m_destination = new QComboBox(this);
    m_destination->setObjectName(QStringLiteral("DestinationBox"));
    m_destination->setMaxVisibleItems(16);
    m_destination->setMinimumWidth(80); // room for five digits and the arrow
    // The word's own number and the next one are left out, as a move there would change nothing.
    // For 5 words with the second selected, the box offers 1, 4 and 5.
    for (int d : MoveDestinations(static_cast<int>(words.size()), m_source))
        m_destination->addItem(QString::number(d));
    // Starting with no choice makes the user pick a destination before Move is enabled.
    m_destination->setCurrentIndex(-1);
    destinationRow->addWidget(m_destination);
    destinationRow->addWidget(new QLabel(Q(caption::MoveInsertNote), this), 1);
    grid->addLayout(destinationRow, 0, 1);
    AddItemRow(grid, 1, Q(caption::MoveSource, jp), QString::number(m_source), "SourceEdit", true);
    grid->addWidget(new QLabel(Q(caption::MoveItem, jp), this), 2, 0);
    AddItemRow(grid, 3, Q(caption::ItemVietnamese, jp), Q(word.Vietnamese), "VietEdit");
    AddItemRow(grid, 4, Q(caption::ItemJapanese, jp), Q(word.Japanese), "JapaneseEdit");
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_moveButton = new QPushButton(Q(caption::MoveButton, jp), this);
    m_moveButton->setObjectName(QStringLiteral("MoveBtn"));
    m_moveButton->setEnabled(false);
    auto* cancel = new QPushButton(Q(caption::CancelButton, jp), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(m_moveButton);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(m_destination, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_moveButton->setEnabled(index >= 0); });
    connect(m_moveButton, &QPushButton::clicked, this, &TMoveFrm::MoveBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMoveFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnParent(this);
}

void TMoveFrm::MoveBtnClick() {
    bool ok = false;
    const int d = m_destination->currentText().toInt(&ok);
    const int n = static_cast<int>(m_page.book().words().size());
    // Unreadable text, a number outside 1 to count + 2, or no selected word closes the dialog
    // without touching the book.
    if (!ok || d <= 0 || d > m_destination->count() + 2 || m_source < 1) {
        accept();
        return;
    }
    bool moved = false;
    if (!m_page.applyChange([&](WordBook& b) { moved = MoveWordTo(b.words(), m_source, d); }))
        return;
    // A word moved up ends at d; a word moved down ends at d - 1, because the words between close
    // its gap. Source 2 and d 5 gives number 4, which is selected as row 3.
    if (moved && MovedWordNumber(m_source, d) <= n) {
        m_page.focusWordList();
        m_page.selectWord(MovedWordNumber(m_source, d) - 1);
    }
    accept();
}

} // namespace miraku
