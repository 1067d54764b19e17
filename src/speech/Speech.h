#pragma once
// Speaking Vietnamese: synthesis of a text into 16-bit mono samples in memory,
// and the WAV form of those samples that files and the audio player take.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace miraku::speech {

/// The voices: the two dialects of the readings, and a central voice offered
/// for listening only.
enum class Voice { North, South, Central };

/// The synthesiser's name of a voice ("vi", "vi-vn-x-south", "vi-vn-x-central").
std::string_view VoiceName(Voice voice);

/// Synthesised speech: signed 16-bit mono samples at `sampleRate`.
struct Audio {
    int sampleRate = 0;
    std::vector<int16_t> samples;
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

/// How a synthesis ended; `error` says why it failed, in plain words.
struct SynthResult {
    bool ok = false;
    bool cancelled = false; ///< stopped through the cancel flag; `audio` holds what was made
    Audio audio;
    std::string error;
    explicit operator bool() const { return ok; }
};

/// The longest speech one synthesis makes; a longer text is cut there, so a
/// huge input area cannot fill the memory.
inline constexpr double kMaxSeconds = 600.0;

/// Synthesises UTF-16 text in the given voice, in memory. Safe to call from
/// any thread (calls are serialised: the synthesiser has one state). When
/// `cancel` is given and becomes true, synthesis stops soon after. Empty text
/// gives an empty, successful result.
SynthResult Synthesize(std::u16string_view text, Voice voice,
                       const std::atomic<bool>* cancel = nullptr);

/// The audio as a RIFF WAVE file (PCM, 16-bit, mono).
std::string EncodeWav(const Audio& audio);

} // namespace miraku::speech
