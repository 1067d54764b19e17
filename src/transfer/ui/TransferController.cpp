/*
 * Sends the text of the input area or the one-line area to another program. While this program is
 * in the background, a 100 ms timer watches the foreground window and captures it as the
 * destination. Pressing F9 places the text on the clipboard in the current mode's form and raises
 * the destination. A single-shot timer then waits a delay before sending the paste. bind must be
 * called first: until then the sources are null and TransferTxt returns at once.
 */
#include "transfer/ui/TransferController.h"

#include "engine/Letters.h"
#include "lib/WriteFailure.h"
#include "transfer/Encoders.h"
#include "transfer/Transfer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace miraku {
namespace {

constexpr int kWatchInterval = 100;

std::u16string U(const QString& text) {
    return text.toStdU16String();
}

} // namespace

TTransferController::TTransferController(TransferOptions& options, QObject* parent)
    : QObject(parent), m_options(options) {
    setObjectName(QStringLiteral("TransferController"));
    m_send = new QAction(this);
    m_send->setObjectName(QStringLiteral("TransferTxt"));
    m_send->setShortcut(QKeySequence(Qt::Key_F9));
    // WindowShortcut limits F9 to the window that holds the action.
    m_send->setShortcutContext(Qt::WindowShortcut);
    connect(m_send, &QAction::triggered, this, &TTransferController::TransferTxt);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("SearchTimer"));
    m_searchTimer->setInterval(kWatchInterval);
    // The watch timer is repeating. It is started and stopped only by setApplicationActive.
    connect(m_searchTimer, &QTimer::timeout, this, &TTransferController::SearchTimerTimer);
    m_pasteTimer = new QTimer(this);
    m_pasteTimer->setObjectName(QStringLiteral("PasteTimer"));
    // Single-shot, so each transfer sends at most one paste.
    m_pasteTimer->setSingleShot(true);
    connect(m_pasteTimer, &QTimer::timeout, this, &TTransferController::PasteTimerTimer);
}

void TTransferController::bind(Sources sources) {
    m_sources = std::move(sources);
    // Without a QGuiApplication there is no state signal, and the watch never starts by itself.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    setApplicationActive(state == Qt::ApplicationActive);
                });
}

void TTransferController::setMode(int mode) {
    m_mode = mode;
    emit modeChanged(mode);
}

// ---------------------------------------------------------------- destination

void TTransferController::setApplicationActive(bool active) {
    IWindows* windows = m_sources.platform.windows;
    // The watch stops while this program is in front, and also when there is no usable window
    // service. Restarting is skipped if the timer is already running, so its phase is not reset.
    if (active || !windows || !windows->available())
        m_searchTimer->stop();
    else if (!m_searchTimer->isActive())
        m_searchTimer->start();
}

void TTransferController::SearchTimerTimer() {
    IWindows* windows = m_sources.platform.windows;
    // With auto-paste off, nothing is captured even though the timer keeps running.
    if (!m_options.AutoPasteFlg || !windows)
        return;
    const std::optional<ForegroundWindow> front = windows->foreground();
    // A null id, this program's own windows and any window that is not a normal top-level one are
    // all ignored.
    if (!front || front->id == 0 || front->ownProcess || front->kind != WindowKind::Normal)
        return;
    // The title is cut to kMaxDestinationTitle before both the desktop check and storing it.
    std::u16string title = front->title.substr(0, kMaxDestinationTitle);
    // The same window seen again emits nothing, so destinationChanged fires only on a real change.
    if (!IsDestinationTitle(title) || front->id == m_destination)
        return;
    m_destination = front->id;
    m_destinationTitle = std::move(title);
    m_browser = IsBrowserWindow(m_destinationTitle, front->windowClass);
    emit destinationChanged();
}

void TTransferController::setAutoPaste(bool on) {
    m_options.AutoPasteFlg = on;
    // Turning auto-paste on does not capture anything; the next timer tick does.
    if (!on)
        forgetDestination();
}

void TTransferController::forgetDestination() {
    m_destination = 0;
    m_destinationTitle.clear();
    m_browser = false;
    emit destinationChanged();
}

// ---------------------------------------------------------------- transfer

std::pair<std::u16string, bool> TTransferController::sourceText(bool phonetic) const {
    if (phonetic) {
        QLineEdit* line = m_sources.oneLine;
        // In the one-line area, a selection is sent alone; otherwise the whole line is sent. The
        // flag tells afterTransfer which case happened.
        if (line->hasSelectedText())
            return {U(line->selectedText()), true};
        return {U(line->text()), false};
    }
    const QTextCursor cursor = m_sources.input->textCursor();
    if (cursor.hasSelection()) // paragraphs of a selection are separated by U+2029
        return {U(cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n')), true};
    // The whole text comes from toPlainText, so its line ends are already LF.
    return {U(m_sources.input->toPlainText()), false};
}

bool TTransferController::placeOnClipboard(bool phonetic, std::u16string_view text) {
    const TransferForm form = DecodeTransferMode(m_mode).form;
    ClipboardContent content;
    // For the Rich form this plain text is the text itself, placed beside the RTF and HTML.
    content.text = EncodeForTransfer(form, text);
    if (form == TransferForm::Rich) {
        // kana comes from the pronunciation options at the moment of sending.
        const RichFont font =
            ChooseRichFont(phonetic, m_sources.pronunciation->KanaFlg, *m_sources.fonts);
        // The work file is kept as the record of the last rich transfer.
        if (const WriteResult written =
                WriteWorkRtf(m_sources.systemFolder, font.charset, font.size, font.name, text);
            !written) {
            if (IDialogs* dialogs = m_sources.platform.dialogs)
                dialogs->messageBox(
                    MessageKind::Warning,
                    WriteFailureText(written.errorNumber, written.error, m_sources.japanese), {},
                    m_sources.messageBoxPosition ? std::optional(m_sources.messageBoxPosition())
                                                 : std::nullopt);
            // A failed write of the work file stops the transfer before the clipboard is touched.
            // TransferTxt then skips the paste and afterTransfer.
            return false;
        }
        content.rtf = BuildRtfDocument(font.charset, font.size, font.name, text);
        content.html = BuildHtmlDocument(font.name, font.size, text);
    }
    if (IClipboard* clipboard = m_sources.platform.clipboard)
        clipboard->setContent(content);
    return true;
}

void TTransferController::TransferTxt() {
    if (!m_sources.input || !m_sources.oneLine)
        return;
    const bool phonetic = DecodeTransferMode(m_mode).phonetic;
    auto [raw, selection] = sourceText(phonetic);
    // Emptiness is judged on the composed text, and that composed text is what gets encoded and
    // sent.
    const std::u16string text = viet::ComposeToneMarks(raw);
    if (text.empty() || !placeOnClipboard(phonetic, text))
        return;
    if (hasDestination()) {
        IWindows* windows = m_sources.platform.windows;
        // A destination that cannot be raised is forgotten, so the lamp turns white. The clipboard
        // keeps the text.
        if (windows && windows->activate(m_destination)) {
            // The delay is taken at send time from the slow-paste option and from the browser flag
            // recorded at capture.
            m_pasteTimer->setInterval(PasteDelayMs(m_options.SlowPasteFlg, m_browser));
            m_pasteTimer->start();
        } else {
            forgetDestination();
        }
    }
    // Runs whether or not a paste was scheduled.
    afterTransfer(phonetic, selection);
}

void TTransferController::afterTransfer(bool phonetic, bool selectionSent) {
    // Clearing empties both areas, whichever one was sent.
    if (m_options.TransClearFlg) {
        m_sources.input->clear();
        m_sources.oneLine->clear();
    } else if (!selectionSent) {
        if (phonetic) {
            m_sources.oneLine->setFocus();
            m_sources.oneLine->selectAll();
        } else {
            m_sources.input->setFocus();
            m_sources.input->selectAll();
        }
    }
}

void TTransferController::PasteTimerTimer() {
    // Sends the paste to whichever window is in front when the timer fires.
    m_pasteTimer->stop();
    if (IWindows* windows = m_sources.platform.windows)
        windows->sendPaste();
}

} // namespace miraku
