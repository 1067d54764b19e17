#pragma once
// The speech commands' captions and the messages of an utterance that could
// not be heard.
#include "lib/Caption.h"
#include "speech/SpeechPlayer.h"

namespace miraku::caption {

inline constexpr Caption Speak{u"読み上げ", u"Speak"};
inline constexpr Caption SpeakButton{u"読上\r\n^⇧S", u"Speak\r\n^⇧S"};
inline constexpr Caption CentralVoice{u"中部の声で読み上げ", u"Central voice (speech)"};
inline constexpr Caption CentralVoiceNote{u"※読み上げだけに使います。", u"•Used for speech only."};
inline constexpr Caption NothingToSpeak{u"読み上げる文字がありません。", u"Nothing to speak."};
inline constexpr Caption NoSpeechVoice{u"音声合成を使えません（espeak-ng-data が必要です）。",
                                       u"Speech is not available (espeak-ng-data is needed)."};
inline constexpr Caption NoSpeechPlayer{u"音声を再生できません（sox の play が必要です）。",
                                        u"Speech cannot be played (sox's play is needed)."};
inline constexpr Caption NoSoundDevice{u"音声を再生できません（サウンドデバイスがありません）。",
                                       u"Speech cannot be played: no sound device."};

/// The message for an utterance that ended with `outcome`; empty for one
/// that was heard or stopped.
constexpr Caption SpeechOutcomeMessage(speech::SpeechOutcome outcome) {
    switch (outcome) {
    case speech::SpeechOutcome::NoSpeech:
        return NoSpeechVoice;
    case speech::SpeechOutcome::NoPlayer:
        return NoSpeechPlayer;
    case speech::SpeechOutcome::NoAudioDevice:
        return NoSoundDevice;
    case speech::SpeechOutcome::Finished:
    case speech::SpeechOutcome::Stopped:
        break;
    }
    return {};
}

} // namespace miraku::caption
