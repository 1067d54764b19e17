#pragma once
// The toolbar's transfer group: the destination lamp over the auto-paste box,
// the Send button and the mode indicator; it also fills the Transfer Mode menu.
#include "controls/CaptionList.h"

#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace miraku {

class TTransferController;

class TTransferBar : public QWidget {
    Q_OBJECT
public:
    TTransferBar(TTransferController& controller, bool japanese, QWidget* parent = nullptr);

    /// Adds the mode items to the Transfer Mode menu; the current mode is ticked.
    void fillModeMenu(QMenu* menu);
    void applyLanguage(bool japanese);
    /// Re-reads the transfer options (the auto-paste box).
    void applySettings();

private:
    void refreshIndicator();
    void refreshLamp();

    TTransferController& m_controller;
    bool m_japanese;
    TCaptionList m_captions;
    std::vector<QAction*> m_modeItems;
    QLabel* m_lamp = nullptr;
    QCheckBox* m_autoPaste = nullptr;
    QLabel* m_source = nullptr;
    QLineEdit* m_form = nullptr;
};

} // namespace miraku
