/*
 * Turns UTF-16 text into 16-bit mono samples through espeak-ng, and wraps samples in a WAV file.
 * Synthesize starts the library once, registers Collect as its callback and, holding the engine's
 * lock, points g_collector at the result being built, so the library's synchronous calls append
 * straight into it. Collect also applies the cancel flag and the length cap. EncodeWav needs only
 * the samples and their rate.
 */
#include "speech/Speech.h"

#include "lib/Utf.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace miraku::speech {
namespace {

/// The synthesiser's single state: initialised once, used by one call at a time.
struct Engine {
    std::mutex mutex;
    // Set before the first attempt, so a failed start is never retried.
    bool tried = false;
    int sampleRate = 0; ///< 0 when the synthesiser could not be initialised
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

/// What one synthesis collects through the synthesiser's callback.
struct Collector {
    Audio* audio = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    size_t maxSamples = 0;
    bool cancelled = false;
};

/// The collector of the synthesis under way; set and cleared under the
/// engine's lock, which every synthesis holds.
Collector* g_collector = nullptr;

// A nonzero return stops the synthesis. With a cap of 1000, holding 900 and receiving 300 gives
// 1200, trimmed back to 1000.
int Collect(short* wav, int count, espeak_EVENT*) {
    Collector* collector = g_collector;
    if (collector == nullptr)
        return 0;
    if (collector->cancel && collector->cancel->load()) {
        collector->cancelled = true;
        return 1; // stops the synthesis
    }
    if (wav != nullptr && count > 0) {
        std::vector<int16_t>& samples = collector->audio->samples;
        samples.insert(samples.end(), wav, wav + count);
        if (samples.size() >= collector->maxSamples) {
            samples.resize(collector->maxSamples);
            return 1;
        }
    }
    return 0;
}

// Low byte first: 0x12345678 with 4 bytes appends 78 56 34 12.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string_view VoiceName(Voice voice) {
    switch (voice) {
    case Voice::South:
        return "vi-vn-x-south";
    case Voice::Central:
        return "vi-vn-x-central";
    case Voice::North:
        break;
    }
    return "vi";
}

SynthResult Synthesize(std::u16string_view text, Voice voice, const std::atomic<bool>* cancel) {
    SynthResult result;
    Engine& engine = TheEngine();
    std::lock_guard lock(engine.mutex);
    if (!engine.tried) {
        engine.tried = true;
        // A positive return is the sample rate; anything else leaves 0, which every later call
        // reports as a start failure.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        engine.sampleRate = rate > 0 ? rate : 0;
        if (engine.sampleRate > 0)
            espeak_SetSynthCallback(Collect);
    }
    if (engine.sampleRate == 0) {
        result.error = "the speech synthesiser could not start (are its voice data installed?)";
        return result;
    }
    const std::string name(VoiceName(voice));
    espeak_VOICE wanted{};
    wanted.languages = name.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        result.error = "the voice " + name + " is not installed";
        return result;
    }
    result.audio.sampleRate = engine.sampleRate;
    const std::string utf8 = Utf16ToUtf8(text);
    // Whitespace-only text succeeds with no samples but with the rate set.
    if (utf8.find_first_not_of(" \t\r\n") == std::string::npos) {
        result.ok = true;
        return result;
    }
    // The cap in samples: 600 s at 22050 Hz is 13,230,000.
    Collector collector{&result.audio, cancel, static_cast<size_t>(kMaxSeconds * engine.sampleRate),
                        false};
    g_collector = &collector;
    const espeak_ERROR status = espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    g_collector = nullptr;
    result.cancelled = collector.cancelled;
    // A cancelled synthesis still succeeds, with cancelled set and the partial audio kept.
    if (status != EE_OK && !collector.cancelled) {
        result.error = "the speech synthesiser failed";
        return result;
    }
    result.ok = true;
    return result;
}

std::string EncodeWav(const Audio& audio) {
    // Two bytes per sample after a 44-byte header: 1000 samples give a RIFF size of 36 + 2000 and
    // 2044 bytes in all.
    const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
    const uint32_t rate = static_cast<uint32_t>(audio.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4); // format chunk size
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4); // bytes per second
    PutLe(out, 2, 2);        // bytes per frame
    PutLe(out, 16, 2);       // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (const int16_t sample : audio.samples)
        PutLe(out, static_cast<uint16_t>(sample), 2);
    return out;
}

} // namespace miraku::speech
