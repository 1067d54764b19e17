#pragma once
// Deletes the selected word of the open book after showing it.
#include <QDialog>

class QPushButton;

namespace miraku {

class TWordBookPage;

class TDelFrm : public QDialog {
    Q_OBJECT
public:
    TDelFrm(TWordBookPage& page, QWidget* parent = nullptr);

    /// Removes the word, saves and closes.
    void DelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWordBookPage& m_page;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace miraku
