#pragma once
// Moves the selected word of the open book to another position.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace miraku {

class TWordBookPage;

class TMoveFrm : public QDialog {
    Q_OBJECT
public:
    TMoveFrm(TWordBookPage& page, QWidget* parent = nullptr);

    /// Moves the word above the chosen destination, saves and closes.
    void MoveBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWordBookPage& m_page;
    int m_source = 0; ///< the selected word's number
    QComboBox* m_destination = nullptr;
    QPushButton* m_moveButton = nullptr;
};

} // namespace miraku
