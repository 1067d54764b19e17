#pragma once
// The program's voice: speaks a text off the GUI thread, a second request
// stops it, and the end of an utterance is reported on the GUI thread.
#include "speech/SpeechPlayer.h"

#include <QObject>
#include <string>
#include <vector>

namespace miraku {

class TSpeaker : public QObject {
    Q_OBJECT
public:
    explicit TSpeaker(std::vector<std::string> playerCommand = speech::DefaultPlayerCommand(),
                      QObject* parent = nullptr);
    ~TSpeaker() override;

    /// Speaks `text`, or stops when something is being spoken.
    void toggle(const std::u16string& text, speech::Voice voice);
    /// Speaks `text`; an utterance under way is stopped first.
    void speak(const std::u16string& text, speech::Voice voice);
    void stop();
    bool speaking() const { return m_speaking; }

signals:
    void speakingChanged(bool speaking);
    /// An utterance ended; not emitted for one that was stopped.
    void ended(speech::SpeechOutcome outcome);

private:
    speech::SpeechPlayer m_player;
    bool m_speaking = false;
    unsigned m_utterance = 0; ///< tells the end of the latest utterance from older ones
};

} // namespace miraku
