/*
 * Wraps SpeechPlayer for the GUI thread. Each speak() takes a new utterance number, and the
 * player's Done, called on the worker thread, is relayed by a queued call. That call only acts if
 * its number is still the latest and speaking is still on.
 */
#include "speech/ui/Speaker.h"

#include <QMetaObject>
#include <QPointer>

namespace miraku {

TSpeaker::TSpeaker(std::vector<std::string> playerCommand, QObject* parent)
    : QObject(parent), m_player(std::move(playerCommand)) {
    setObjectName(QStringLiteral("Speaker"));
}

TSpeaker::~TSpeaker() {
    m_player.stop();
}

void TSpeaker::toggle(const std::u16string& text, speech::Voice voice) {
    if (m_speaking)
        stop();
    else
        speak(text, voice);
}

void TSpeaker::speak(const std::u16string& text, speech::Voice voice) {
    // Numbered before the player stops the earlier utterance, so that utterance's Stopped end
    // arrives with a stale number and is dropped.
    const unsigned utterance = ++m_utterance;
    QPointer<TSpeaker> self(this);
    m_player.speak(text, voice,
                   [self, utterance](speech::SpeechOutcome outcome, const std::string&) {
                       // Called on the worker thread: the GUI thread learns of it by a queued call.
                       QMetaObject::invokeMethod(
                           self.data(),
                           [self, utterance, outcome] {
                               if (!self || utterance != self->m_utterance || !self->m_speaking)
                                   return;
                               self->m_speaking = false;
                               emit self->speakingChanged(false);
                               if (outcome != speech::SpeechOutcome::Stopped)
                                   emit self->ended(outcome);
                           },
                           Qt::QueuedConnection);
                   });
    // Restarting while already speaking emits no false/true pair.
    if (!m_speaking) {
        m_speaking = true;
        emit speakingChanged(true);
    }
}

void TSpeaker::stop() {
    ++m_utterance; // the stopped utterance's end is not reported
    m_player.stop();
    if (m_speaking) {
        m_speaking = false;
        emit speakingChanged(false);
    }
}

} // namespace miraku
