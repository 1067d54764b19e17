#pragma once
// The training's Call: opens a word of a book for editing as soon as the Word
// Book page has that book open (the page opens it on its own time).
#include <QObject>

class QAction;
class QTimer;

namespace miraku {

class TWordBookPage;

class TWordCall : public QObject {
    Q_OBJECT
public:
    /// `modWord` is the command that opens the selected word for editing.
    TWordCall(TWordBookPage& page, QAction* modWord, QObject* parent = nullptr);

    /// Opens word `index` as soon as the open book holds `wordCount` words.
    void start(int wordCount, int index);
    /// Forgets a pending call: its word is not opened.
    void stop();

private:
    void look();

    TWordBookPage& m_page;
    QAction* m_modWord;
    QTimer* m_timer; // CallTimer
    int m_count = 0;
    int m_index = -1;
};

} // namespace miraku
