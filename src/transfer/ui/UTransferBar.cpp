/*
 * Builds the transfer bar: the destination lamp, the auto-paste box, the Send button and the mode
 * indicator. The bar follows the controller through its modeChanged and destinationChanged
 * signals. Every caption is registered in m_captions, so applyLanguage can switch all of them at
 * once. fillModeMenu builds the Transfer Mode menu's checkable items and ticks the current mode
 * each time the menu opens.
 */
#include "transfer/ui/UTransferBar.h"

#include "controls/QtText.h"
#include "transfer/TransferCaptions.h"
#include "transfer/ui/TransferController.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace miraku {

TTransferBar::TTransferBar(TTransferController& controller, bool japanese, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_japanese(japanese) {
    setObjectName(QStringLiteral("TransferBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    auto* lampColumn = new QVBoxLayout;
    lampColumn->setSpacing(0);
    m_lamp = new QLabel(this);
    m_lamp->setObjectName(QStringLiteral("DestLamp"));
    m_lamp->setFixedSize(24, 24);
    m_autoPaste = new QCheckBox(this);
    m_autoPaste->setObjectName(QStringLiteral("AutoPasteCheck"));
    // Each registered setter is applied now in the given language and again on every later
    // applyLanguage.
    m_captions.add(
        caption::AutoPaste,
        [this](const QString& t) {
            m_autoPaste->setText(t);
            m_autoPaste->setAccessibleName(t);
        },
        japanese);
    // clicked, not toggled: setChecked in applySettings does not emit clicked, so loading options
    // never makes the controller forget the destination.
    connect(m_autoPaste, &QCheckBox::clicked, this,
            [this](bool on) { m_controller.setAutoPaste(on); });
    lampColumn->addWidget(m_lamp, 0, Qt::AlignHCenter);
    lampColumn->addWidget(m_autoPaste);
    row->addLayout(lampColumn);

    // The button triggers the controller's F9 action, so the button and the shortcut run the same
    // TransferTxt.
    QToolButton* send = MakeCommandButton(this, "SendBtn", m_controller.sendAction());
    CaptionCommandButton(m_captions, send, caption::SendButton, japanese);
    row->addWidget(send);

    auto* modeColumn = new QVBoxLayout;
    modeColumn->setSpacing(0);
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("TransferSource"));
    QFont small = m_source->font(); // "Phonetic Symbol" fits above the box at the smallest width
    small.setPixelSize(12);
    m_source->setFont(small);
    m_form = new QLineEdit(this);
    m_form->setObjectName(QStringLiteral("TransferForm"));
    m_form->setReadOnly(true);
    // A fixed width keeps the layout steady while the form text changes.
    m_form->setFixedWidth(120);
    modeColumn->addWidget(m_source);
    modeColumn->addWidget(m_form);
    row->addLayout(modeColumn);
    // Every setMode call refreshes the indicator.
    connect(&m_controller, &TTransferController::modeChanged, this,
            &TTransferBar::refreshIndicator);
    connect(&m_controller, &TTransferController::destinationChanged, this,
            &TTransferBar::refreshLamp);
    // Shows the lamp's initial state. The indicator is filled first by applyLanguage.
    refreshLamp();
}

void TTransferBar::refreshLamp() {
    // Red while a destination is captured, white otherwise.
    const bool set = m_controller.hasDestination();
    // The "lit" property mirrors the state for lookups by property.
    m_lamp->setProperty("lit", set);
    m_lamp->setAccessibleDescription(Q(set ? caption::LampRed : caption::LampWhite, m_japanese));
    m_lamp->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray; "
                                         "border-radius: 12px;")
                              .arg(set ? QStringLiteral("red") : QStringLiteral("white")));
}

void TTransferBar::fillModeMenu(QMenu* menu) {
    for (const auto& mode : caption::TransferModes) {
        // The separator divides the Vietnamese codes 0-3 from the phonetic codes 10-13.
        if (mode.code == 10)
            menu->addSeparator();
        auto* item = new QAction(menu);
        item->setObjectName(QString::fromLatin1(mode.objectName));
        item->setCheckable(true);
        m_captions.add(
            mode.caption, [item](const QString& t) { item->setText(t); }, m_japanese);
        connect(item, &QAction::triggered, this,
                [this, code = mode.code] { m_controller.setMode(code); });
        menu->addAction(item);
        m_modeItems.push_back(item);
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // Item i was pushed in the order of TransferModes, so index i matches that entry's code.
        // Only the item equal to the current mode is ticked.
        for (size_t i = 0; i < m_modeItems.size(); ++i)
            m_modeItems[i]->setChecked(caption::TransferModes[i].code == m_controller.mode());
    });
}

void TTransferBar::applyLanguage(bool japanese) {
    m_japanese = japanese;
    m_captions.apply(japanese);
    // The lamp's accessible name is set here rather than through m_captions.
    m_lamp->setAccessibleName(Q(caption::DestinationLamp, japanese));
    refreshLamp();
    // Re-reads the auto-paste option into the box.
    applySettings();
    refreshIndicator();
}

void TTransferBar::applySettings() {
    m_autoPaste->setChecked(m_controller.options().AutoPasteFlg);
}

void TTransferBar::refreshIndicator() {
    const int mode = m_controller.mode();
    // Codes of 10 and above use the phonetic label and the cyan-on-navy colours.
    const bool phonetic = mode >= 10;
    m_source->setText(Q(caption::TransferSource[phonetic ? 1 : 0], m_japanese));
    // The units digit picks the form caption; for example, code 12 shows "NCR 10".
    m_form->setText(Q(caption::TransferForm[mode % 10], m_japanese));
    m_form->setStyleSheet(phonetic ? QStringLiteral("color: #00FFFF; background: #000080;")
                                   : QStringLiteral("color: #00FF00; background: black;"));
}

} // namespace miraku
