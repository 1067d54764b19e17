#pragma once
// The Training page. It holds no game yet; it owns the training options.
#include "training/TrainingOptions.h"

#include <QWidget>

namespace miraku {

class TTrainingPage : public QWidget {
    Q_OBJECT
public:
    TTrainingPage(TrainingOptions& options, QWidget* parent = nullptr);

    void applyLanguage(bool japanese);
    /// Re-reads the training options.
    void applySettings();

private:
    TrainingOptions& m_options;
};

} // namespace miraku
