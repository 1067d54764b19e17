/*
 * Exercises speech on four levels: synthesis for each voice, the WAV encoder, the SpeechPlayer
 * that pipes a WAV to an external player command, and the miraku speak command line. Le32 and
 * WavSeconds read back the header EncodeWav writes, while PeakOf and Distance measure the
 * synthesised samples. Player tests stand in a shell command for the player, so what it receives,
 * how it fails and when it is stopped can all be observed. SpeakWith blocks on a promise until the
 * player's end callback fires, then stops the player.
 */
#include "speech/Speech.h"
#include "speech/SpeechPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace miraku::speech;
using miraku::test::ReadBytes;
using miraku::test::TempDir;

namespace {

// Little-endian read, high byte first into the shift; the bytes 44 AC 00 00 give 0x0000AC44, that
// is 44100.
uint32_t Le32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

int PeakOf(const Audio& audio) {
    int peak = 0;
    // Widened to int before abs, so -32768 gives 32768 with no overflow.
    for (const int16_t s : audio.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

/// Mean absolute difference of two sounds, sample by sample, the shorter one
/// padded with silence.
double Distance(const Audio& a, const Audio& b) {
    const size_t n = std::max(a.samples.size(), b.samples.size());
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const int x = i < a.samples.size() ? a.samples[i] : 0;
        const int y = i < b.samples.size() ? b.samples[i] : 0;
        sum += std::abs(x - y);
    }
    // Two empty sounds give 0 rather than a division by zero.
    return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

/// The seconds of speech in a WAV file as EncodeWav writes it; -1 when the
/// bytes are not such a file.
double WavSeconds(const std::string& wav) {
    // Accepts only the fixed 44-byte header layout: RIFF at 0, "WAVEfmt " at 8, "data" at 36 and a
    // data size at 40 equal to the bytes that follow; the sample rate at 24 must be non-zero, as
    // it is the divisor below.
    if (wav.size() < 44 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 8) != "WAVEfmt " ||
        wav.substr(36, 4) != "data" || Le32(wav, 40) != wav.size() - 44 || Le32(wav, 24) == 0)
        return -1;
    // Two bytes per sample on one channel; 44100 data bytes at 22050 Hz make 1.0 second.
    return static_cast<double>(Le32(wav, 40)) / 2 / Le32(wav, 24);
}

} // namespace

TEST(Speech, AWordGivesAudibleSpeechOfPlausibleLength) {
    for (const Voice voice : {Voice::North, Voice::South, Voice::Central}) {
        SCOPED_TRACE(std::string(VoiceName(voice)));
        const SynthResult result = Synthesize(u"Xin chào", voice);
        ASSERT_TRUE(result) << result.error;
        EXPECT_FALSE(result.cancelled);
        EXPECT_GT(result.audio.sampleRate, 8000);
        // Two syllables: more than a blip, less than a sentence.
        EXPECT_GT(result.audio.seconds(), 0.3);
        EXPECT_LT(result.audio.seconds(), 3.0);
        EXPECT_GT(PeakOf(result.audio), 1000);
    }
}

TEST(Speech, NorthAndSouthVoicesDiffer) {
    const std::u16string text = u"Tôi là người Việt Nam";
    const SynthResult north = Synthesize(text, Voice::North);
    const SynthResult south = Synthesize(text, Voice::South);
    const SynthResult northAgain = Synthesize(text, Voice::North);
    ASSERT_TRUE(north && south && northAgain);
    // The synthesiser varies a little from run to run; the dialects differ by
    // far more than that.
    const double between = Distance(north.audio, south.audio);
    const double within = Distance(north.audio, northAgain.audio);
    // The margin scales with the run-to-run noise: if a second North run differs by 50, North and
    // South must differ by more than 250.
    EXPECT_GT(between, 3 * within + 100);
}

TEST(Speech, BlankTextAndOddCharactersAreHandled) {
    const SynthResult blank = Synthesize(u" \r\n", Voice::North);
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank.audio.samples.empty());
    // A lone surrogate, markup and a NUL never reach the synthesiser as such.
    const SynthResult odd = Synthesize(std::u16string(u"a\xD800<b>&\0c", 8), Voice::North);
    EXPECT_TRUE(odd) << odd.error;
}

TEST(Speech, ACancelledSynthesisStops) {
    // Cancellation is requested before the call starts, so the result must show a stop with no
    // samples.
    const std::atomic<bool> cancel{true};
    const SynthResult result = Synthesize(u"Một hai ba bốn năm sáu bảy tám", Voice::North, &cancel);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.audio.samples.empty());
}

TEST(Speech, WavHasAPcmHeaderAndTheSamples) {
    Audio audio{22050, {0, 1, -1, 32767, -32768}};
    const std::string wav = EncodeWav(audio);
    // 44 header bytes plus five 16-bit samples.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size field counts every byte after its own eight.
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 24), 22050u);
    // Byte rate: 22050 samples a second times two bytes each.
    EXPECT_EQ(Le32(wav, 28), 44100u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Le32(wav, 40), 10u);
    // Offset 50 is 44 + 3 * 2, the fourth sample: 32767 and then -32768, each stored
    // little-endian.
    EXPECT_EQ(wav.substr(50, 4), std::string("\xFF\x7F\x00\x80", 4));
}

namespace {

struct Ended {
    SpeechOutcome outcome;
    std::string why;
};

/// Speaks through a player command and waits for the end of the utterance.
Ended SpeakWith(std::vector<std::string> command, std::u16string text = u"Xin chào") {
    SpeechPlayer player(std::move(command));
    std::promise<Ended> ended;
    player.speak(std::move(text), Voice::North, [&](SpeechOutcome o, const std::string& why) {
        ended.set_value({o, why});
    });
    // Blocks until the player reports the end of the utterance through the callback.
    Ended result = ended.get_future().get();
    player.stop();
    return result;
}

} // namespace

TEST(SpeechPlayer, PlaysTheWavThroughThePlayersStandardInput) {
    TempDir dir;
    const fs::path out = dir / "heard.wav";
    // The shell's cat copies its standard input to the file, so the file holds exactly the bytes
    // the player was sent.
    const Ended ended = SpeakWith({"sh", "-c", "cat > '" + out.string() + "'"});
    EXPECT_EQ(ended.outcome, SpeechOutcome::Finished);
    const double seconds = WavSeconds(ReadBytes(out));
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 3.0);
}

TEST(SpeechPlayer, FailuresOfThePlayerAreReported) {
    struct Case {
        std::vector<std::string> command;
        SpeechOutcome outcome;
    } cases[] = {
        {{"/nonexistent/player"}, SpeechOutcome::NoPlayer},
        {{"sh", "-c", "exit 2"}, SpeechOutcome::NoAudioDevice},
        // A player that reads nothing and fails: the closed pipe ends nothing else.
        {{"sh", "-c", "exec 0<&-; exit 1"}, SpeechOutcome::NoAudioDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.back());
        const Ended ended = SpeakWith(c.command, std::u16string(200, u'a'));
        EXPECT_EQ(ended.outcome, c.outcome);
        EXPECT_FALSE(ended.why.empty());
    }
}

TEST(SpeechPlayer, StopEndsAPlayingUtterance) {
    // The player swallows the WAV and then sleeps, so it is still running when stop is called.
    SpeechPlayer player({"sh", "-c", "cat > /dev/null; exec sleep 60"});
    std::promise<SpeechOutcome> ended;
    player.speak(u"Xin chào", Voice::North,
                 [&](SpeechOutcome o, const std::string&) { ended.set_value(o); });
    EXPECT_TRUE(player.speaking());
    player.stop();
    EXPECT_FALSE(player.speaking());
    EXPECT_EQ(ended.get_future().get(), SpeechOutcome::Stopped);
    player.stop(); // a second stop does nothing
}

namespace {

/// Runs `miraku speak …`; the exit status.
int RunSpeak(const std::string& args) {
    const char* bin = std::getenv("MIRAKU_BIN");
    const std::string command =
        (fs::path(bin ? bin : "bin") / "miraku").string() + " speak " + args + " 2>/dev/null";
    // Standard error was discarded above; a child that did not exit normally gives -1.
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

} // namespace

TEST(CliSpeak, WritesTheSpeechAsWav) {
    TempDir dir;
    const fs::path north = dir / "north.wav";
    const fs::path south = dir / "south.wav";
    ASSERT_EQ(RunSpeak("'Cảm ơn' --wav '" + north.string() + "'"), 0);
    // Covers both the separate "--wav path" and the joined "--wav=path" forms.
    ASSERT_EQ(RunSpeak("--south 'Cảm ơn' --wav='" + south.string() + "'"), 0);
    for (const fs::path& file : {north, south}) {
        const double seconds = WavSeconds(ReadBytes(file));
        EXPECT_GT(seconds, 0.3) << file;
        EXPECT_LT(seconds, 3.0) << file;
    }
    EXPECT_NE(ReadBytes(north), ReadBytes(south));
}

TEST(CliSpeak, WrongCommandLinesAndUnwritableFilesFail) {
    TempDir dir;
    // Exit status 2 marks a wrong command line, and 1 a file that cannot be written.
    EXPECT_EQ(RunSpeak("--wav '" + (dir / "a.wav").string() + "'"), 2); // no text
    EXPECT_EQ(RunSpeak("--south --central chào --wav x.wav"), 2);
    EXPECT_EQ(RunSpeak("chào --loud"), 2);
    EXPECT_EQ(RunSpeak("chào --wav '" + (dir / "missing" / "a.wav").string() + "'"), 1);
    // The run without text must not have created the file it named.
    EXPECT_FALSE(fs::exists(dir / "a.wav"));
}
