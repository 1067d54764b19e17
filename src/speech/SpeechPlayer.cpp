/*
 * Speaks one utterance at a time on a worker thread: synthesis, then a spawned player fed the WAV
 * through a pipe on its standard input. stop() raises m_cancel, sends SIGTERM to a running player
 * and joins the worker. run() and play() check m_cancel between steps, and m_child is shared with
 * stop() under m_childMutex. run() folds each step's result into one SpeechOutcome for the Done
 * callback.
 */
#include "speech/SpeechPlayer.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace miraku::speech {
namespace {

/// Exit status of a child whose program could not be started (as the shells use).
constexpr int kNotFound = 127;

/// Writes all bytes to a pipe; false when the reader went away.
bool WriteAll(int fd, const std::string& bytes) {
    // Loops over partial writes and retries EINTR; a zero or failed write, such as EPIPE after the
    // player exits, gives false.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/// A closed pipe must not end the program: SIGPIPE is blocked on the worker
/// thread while it writes, and a pending one is taken away afterwards.
class SigPipeGuard {
public:
    SigPipeGuard() {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
    }
    ~SigPipeGuard() {
        const timespec zero{0, 0};
        // Drains a SIGPIPE raised while blocked before restoring the mask; unblocking first would
        // deliver it.
        while (sigtimedwait(&m_set, nullptr, &zero) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigPipeGuard(const SigPipeGuard&) = delete;
    SigPipeGuard& operator=(const SigPipeGuard&) = delete;

private:
    sigset_t m_set{};
    sigset_t m_old{};
};

} // namespace

std::vector<std::string> DefaultPlayerCommand() {
    return {"play", "-q", "-t", "wav", "-"};
}

SpeechPlayer::SpeechPlayer(std::vector<std::string> playerCommand)
    : m_command(std::move(playerCommand)) {}

SpeechPlayer::~SpeechPlayer() {
    stop();
}

void SpeechPlayer::speak(std::u16string text, Voice voice, Done done) {
    // m_cancel is cleared only after the earlier worker has been joined, so that worker still sees
    // its cancel.
    stop();
    m_cancel = false;
    m_speaking = true;
    m_worker = std::thread(
        [this, text = std::move(text), voice, done = std::move(done)] { run(text, voice, done); });
}

void SpeechPlayer::stop() {
    if (!m_worker.joinable())
        return;
    // Raised before the kill, so a play() that has not spawned yet skips the spawn.
    m_cancel = true;
    {
        std::lock_guard lock(m_childMutex);
        if (m_child > 0)
            ::kill(m_child, SIGTERM);
    }
    m_worker.join();
}

void SpeechPlayer::run(std::u16string text, Voice voice, const Done& done) {
    auto finish = [&](SpeechOutcome outcome, const std::string& why) {
        m_speaking = false;
        if (done)
            done(outcome, why);
    };
    const SynthResult audio = Synthesize(text, voice, &m_cancel);
    // A cancel during synthesis reports Stopped even when partial audio came back.
    if (m_cancel)
        return finish(SpeechOutcome::Stopped, {});
    if (!audio)
        return finish(SpeechOutcome::NoSpeech, audio.error);
    // Whitespace-only text gives no samples and finishes without starting the player.
    if (audio.audio.samples.empty())
        return finish(SpeechOutcome::Finished, {});
    const auto [outcome, why] = play(EncodeWav(audio.audio));
    // A player killed by stop() exits abnormally; the cancel flag reports that as Stopped.
    finish(m_cancel ? SpeechOutcome::Stopped : outcome, why);
}

std::pair<SpeechOutcome, std::string> SpeechPlayer::play(const std::string& wav) {
    if (m_command.empty())
        return {SpeechOutcome::NoPlayer, "no audio player is set"};
    int fds[2];
    // O_CLOEXEC keeps both ends out of the player; the dup2 onto standard input makes a copy
    // without that flag, so the player still reads it.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {SpeechOutcome::NoAudioDevice, "the audio player could not be started"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& arg : m_command)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = 0;
    {
        // The pid is published under the lock, so stop() never misses it.
        std::lock_guard lock(m_childMutex);
        // Spawning and publishing the pid under the lock leaves stop() two cases: it sees the pid
        // and kills it, or its cancel prevents the spawn.
        if (!m_cancel) {
            spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
            m_child = spawned == 0 ? child : 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    // When the spawn was skipped, spawned still reads 0, so this case must be caught before the
    // success path.
    if (m_cancel && m_child == 0) {
        ::close(fds[1]);
        return {SpeechOutcome::Stopped, {}};
    }
    if (spawned != 0) {
        ::close(fds[1]);
        return {SpeechOutcome::NoPlayer,
                "the audio player \"" + m_command[0] + "\" is not installed (Debian package sox)"};
    }
    {
        SigPipeGuard guard;
        WriteAll(fds[1], wav);
        ::close(fds[1]);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard lock(m_childMutex);
        m_child = 0;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {SpeechOutcome::Finished, {}};
    // 127 is how a program that could not run may show up: as the child's exit status instead of a
    // spawn error.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotFound)
        return {SpeechOutcome::NoPlayer,
                "the audio player \"" + m_command[0] + "\" is not installed (Debian package sox)"};
    return {SpeechOutcome::NoAudioDevice, "no sound device could play the speech"};
}

} // namespace miraku::speech
