#pragma once
// The word-book dialog: creates a new word book, or changes the title, group
// and question type of the open one.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace miraku {

class TWordBookPage;

class TNewFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Create, Change };
    TNewFrm(TWordBookPage& page, Mode mode, QWidget* parent = nullptr);
    ~TNewFrm() override;

    /// Create or change, as the main button does.
    void MainBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool readDialog();
    void create();
    void change();

    TWordBookPage& m_page;
    Mode m_mode;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_group = nullptr;
    QLineEdit* m_folder = nullptr;
    std::array<QRadioButton*, 3> m_types{};
    QPushButton* m_mainButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    std::u16string m_readTitle, m_readGroup, m_readType;
};

} // namespace miraku
