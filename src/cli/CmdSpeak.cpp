// `miraku speak`: Vietnamese text as speech, into a WAV file or to the speakers.
#include "cli/Commands.h"

#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "speech/Speech.h"
#include "speech/SpeechPlayer.h"

#include <future>
#include <iostream>
#include <optional>
#include <string_view>

namespace miraku::cli {
namespace {

// The exit statuses follow the tool's rule: 2 for a wrong command line and 1 when synthesis,
// writing the file or playback fails.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

constexpr std::string_view kHelp =
    "Usage: miraku speak [--south | --central] TEXT [--wav FILE]\n"
    "Speaks Vietnamese text (UTF-8) with the speech synthesiser: into a WAV file\n"
    "(16-bit mono PCM) with --wav, else through the speakers with SoX's play.\n"
    "\n"
    "Options:\n"
    "  --south        the southern voice (default: the northern voice)\n"
    "  --central      the central voice\n"
    "  --wav FILE     write the speech to FILE instead of playing it\n"
    "  -h, --help     print this help and exit\n";

int Usage() {
    std::cerr << "usage: miraku speak [--south | --central] TEXT [--wav FILE]\n"
                 "see miraku speak --help\n";
    return kUsageError;
}

struct SpeakArgs {
    std::string text;
    speech::Voice voice = speech::Voice::North;
    std::optional<std::string> wav;
};

// Accepts at most one voice flag, at most one --wav and exactly one text, in any order. Anything
// else gives nullopt, for example both --south and --central, a second text, or an unknown long
// option.
std::optional<SpeakArgs> ParseSpeakArgs(const Args& args) {
    SpeakArgs parsed;
    bool haveText = false;
    bool haveVoice = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--south" || arg == "--central") {
            if (haveVoice)
                return std::nullopt;
            parsed.voice = arg == "--south" ? speech::Voice::South : speech::Voice::Central;
            haveVoice = true;
        } else if (arg == "--wav" && i + 1 < args.size() && !parsed.wav) {
            parsed.wav = args[++i];
        } else if (arg.starts_with("--wav=") && !parsed.wav) {
            parsed.wav = arg.substr(6);
        } else if (!haveText && !(arg.starts_with("--") && arg.size() > 2)) {
            parsed.text = arg;
            haveText = true;
        } else {
            return std::nullopt;
        }
    }
    // An empty file name, as from "--wav=", is a usage error rather than a write failure.
    if (!haveText || (parsed.wav && parsed.wav->empty()))
        return std::nullopt;
    return parsed;
}

// Called only when a WAV path was given. The whole text is synthesised in memory first, and the
// file is written only after synthesis succeeds.
int WriteWav(const SpeakArgs& args) {
    const speech::SynthResult result = speech::Synthesize(Utf8ToUtf16(args.text), args.voice);
    if (!result) {
        std::cerr << "miraku speak: " << result.error << '\n';
        return kFailure;
    }
    if (const WriteResult saved = WriteFileAtomic(*args.wav, speech::EncodeWav(result.audio));
        !saved) {
        std::cerr << "miraku speak: " << saved.error << '\n';
        return kFailure;
    }
    return 0;
}

// The player reports the end through a callback, and the promise carries its outcome and message
// back here. get() blocks until the callback runs, so the command lasts as long as the speech.
int Play(const SpeakArgs& args) {
    speech::SpeechPlayer player;
    std::promise<std::pair<speech::SpeechOutcome, std::string>> ended;
    player.speak(Utf8ToUtf16(args.text), args.voice,
                 [&ended](speech::SpeechOutcome outcome, const std::string& why) {
                     ended.set_value({outcome, why});
                 });
    const auto [outcome, why] = ended.get_future().get();
    player.stop();
    if (outcome == speech::SpeechOutcome::Finished)
        return 0;
    std::cerr << "miraku speak: " << why << '\n';
    return kFailure;
}

} // namespace

int RunSpeak(const Args& args) {
    if (WantsHelp(args)) {
        std::cout << kHelp;
        return 0;
    }
    const std::optional<SpeakArgs> parsed = ParseSpeakArgs(args);
    if (!parsed)
        return Usage();
    // Whether a WAV path was given chooses between writing a file and playing through the
    // speakers.
    return parsed->wav ? WriteWav(*parsed) : Play(*parsed);
}

} // namespace miraku::cli
