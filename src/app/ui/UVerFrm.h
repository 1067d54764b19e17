#pragma once
#include <QDialog>

namespace miraku {

/// The version dialog: program name and version in the interface language.
class TVerFrm : public QDialog {
    Q_OBJECT
public:
    TVerFrm(bool japanese, QWidget* parent = nullptr);
};

} // namespace miraku
