#pragma once
// Speaking a text aloud without blocking the caller: synthesis and playback
// run on a worker thread; the audio goes to an external player that reads a
// WAV file on its standard input.
#include "speech/Speech.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace miraku::speech {

/// How one utterance ended.
enum class SpeechOutcome {
    Finished,      ///< spoken to the end
    Stopped,       ///< stopped by stop() or by a new speak()
    NoSpeech,      ///< the synthesiser or the voice is missing
    NoPlayer,      ///< the audio player program is not installed
    NoAudioDevice, ///< the player could not play (no sound device, or it failed)
};

/// The player command: `play` of SoX reading a WAV file from standard input.
std::vector<std::string> DefaultPlayerCommand();

class SpeechPlayer {
public:
    /// Called on the worker thread when an utterance ends, with its outcome
    /// and, for a failure, the reason in plain words.
    using Done = std::function<void(SpeechOutcome, const std::string&)>;

    explicit SpeechPlayer(std::vector<std::string> playerCommand = DefaultPlayerCommand());
    ~SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;

    /// Starts speaking `text`; an utterance under way is stopped first.
    /// Returns at once.
    void speak(std::u16string text, Voice voice, Done done);
    /// Stops the utterance under way (its Done reports Stopped) and waits for
    /// the worker to end; does nothing when nothing is spoken.
    void stop();
    /// True from speak() until the utterance's Done has been called.
    bool speaking() const { return m_speaking.load(); }

private:
    void run(std::u16string text, Voice voice, const Done& done);
    /// Plays a WAV through the player; the outcome and a reason.
    std::pair<SpeechOutcome, std::string> play(const std::string& wav);

    std::vector<std::string> m_command;
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_speaking{false};
    std::mutex m_childMutex;
    pid_t m_child = 0; ///< the running player process, 0 when none
};

} // namespace miraku::speech
