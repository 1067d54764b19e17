#pragma once
// The option column right of the input area: collapsible panels for the class
// room, transfer, phonetic, training, word-book and screen options. It scrolls
// when the open panels need more height than the window gives.
#include "app/Settings.h"
#include "controls/CaptionList.h"

#include <QScrollArea>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace miraku {

class TCollapsePanel;

class TOptionColumn : public QScrollArea {
    Q_OBJECT
public:
    TOptionColumn(Settings& settings, QWidget* parent = nullptr);

    /// Captions in the interface language; every panel but the Screen Option
    /// panel collapses.
    void applyLanguage();
    /// Ticks the boxes and radio buttons as the settings say.
    void applySettings();
    /// The class-room radio buttons show the class-room names.
    void refreshClassRadios();
    /// The Class Selection heading names the current class room.
    void refreshClassHeading();
    /// Collapses the Class Selection panel and scrolls to the top.
    void closeClassPanel();
    /// The PAD button stays down while the pad panel is open.
    void setPadButtonDown(bool down);
    void setPadButtonEnabled(bool enabled);

signals:
    /// OK of the class room panel: the settings hold the chosen class room.
    void classRoomChosen();
    /// OK of the phonetic panel: dialect, v reading and full IPA changed.
    void phoneticChanged();
    /// OK of the training panel: the memorisation mode changed.
    void memorisationChanged();
    void smallFontClicked(bool on);
    void lastVisibleClicked(bool on);
    void resetInputClicked(bool on);
    void regClearClicked(bool on);
    void padButtonClicked();
    void underStretchClicked(bool on);
    void resetUnderClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool japanese() const { return m_settings.JpLocalFlg; }
    TCollapsePanel* makePanel(const char* name, const Caption* caption);
    QCheckBox* makeCheck(const char* name, const Caption& caption, TCollapsePanel* panel);
    QLabel* makeNote(const Caption& caption, TCollapsePanel* panel);
    QPushButton* makeOkButton(TCollapsePanel* panel, const char* name);
    void buildClassPanel();
    void buildTransferPanel();
    void buildPhoneticPanel();
    void buildTrainingPanel();
    void buildWordBookPanel();
    void buildScreenPanel();
    void updateHeights();
    void ClassOKClick();
    void Button4Click();
    void Button3Click();

    Settings& m_settings;
    TCaptionList m_captions;
    QWidget* m_column = nullptr; // OptionColumn
    std::vector<TCollapsePanel*> m_panels;
    std::vector<QRadioButton*> m_classRadios;
    QCheckBox* m_slowPaste = nullptr;
    QCheckBox* m_transClear = nullptr;
    QCheckBox* m_south = nullptr;
    std::vector<QRadioButton*> m_svRadios;
    QCheckBox* m_phoneticFull = nullptr;
    QCheckBox* m_centralVoice = nullptr;
    std::vector<QRadioButton*> m_memorisation;
    QCheckBox* m_lastVisible = nullptr;
    QCheckBox* m_resetInput = nullptr;
    QCheckBox* m_regClear = nullptr;
    QCheckBox* m_smallFont = nullptr;
    QCheckBox* m_underStretch = nullptr;
    QPushButton* m_padButton = nullptr;
};

} // namespace miraku
