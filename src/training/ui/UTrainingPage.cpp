#include "training/ui/UTrainingPage.h"

namespace miraku {

TTrainingPage::TTrainingPage(TrainingOptions& options, QWidget* parent)
    : QWidget(parent), m_options(options) {
    setObjectName(QStringLiteral("TrainingPage"));
}

void TTrainingPage::applyLanguage(bool) {}

void TTrainingPage::applySettings() {}

} // namespace miraku
