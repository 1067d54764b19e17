// `miraku read`: Vietnamese text on standard input, one reading per line out.
#include "cli/Commands.h"
#include "engine/UViet.h"
#include "lib/Utf.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace miraku::cli {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

constexpr std::string_view kHelp =
    "Usage: miraku read [--south] [--sv N] [--whole]\n"
    "Reads Vietnamese text from standard input and prints its reading, one output\n"
    "line per input line: the IPA, a TAB and the katakana. A line that gives no\n"
    "reading prints an empty line; a trailing CR and a leading byte-order mark are\n"
    "dropped.\n"
    "\n"
    "Options:\n"
    "  --south      read in the southern dialect (default: northern)\n"
    "  --sv N       southern reading of v: 0 v-j, 1 v-y, 2 v-v (default 2)\n"
    "  --whole      read all of the input as one text\n"
    "  -h, --help   print this help and exit\n";

struct ReadOptions {
    viet::ReadingOptions reading;
    bool whole = false;
};

bool ParseSv(std::string_view text, int& sv) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '2')
        return false;
    sv = text[0] - '0';
    return true;
}

bool ParseOptions(const Args& args, ReadOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--south") {
            options.reading.dialect = viet::Dialect::South;
        } else if (arg == "--whole") {
            options.whole = true;
        } else if (arg == "--sv") {
            if (i + 1 >= args.size() || !ParseSv(args[++i], options.reading.svIndex)) {
                std::cerr << "miraku read: --sv takes 0, 1 or 2\n";
                return false;
            }
        } else if (arg.starts_with("--sv=")) {
            if (!ParseSv(arg.substr(5), options.reading.svIndex)) {
                std::cerr << "miraku read: --sv takes 0, 1 or 2\n";
                return false;
            }
        } else {
            std::cerr
                << "miraku read: unknown option '" << arg << "'\n"
                << "usage: miraku read [--south] [--sv N] [--whole]; see miraku read --help\n";
            return false;
        }
    }
    return true;
}

std::string ReadAll(std::FILE* in) {
    std::string bytes;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        bytes.append(chunk, n);
    return bytes;
}

// One output line: empty when the text reads as nothing, else IPA, TAB, kana.
// `cache`, when given, keeps the readings of words from line to line.
void AppendReading(std::string_view line, const viet::ReadingOptions& options,
                   viet::ReadingCache* cache, std::string& out) {
    const std::u16string text = Utf8ToUtf16(line);
    if (const auto reading = cache ? viet::PronounceText(text, options, *cache)
                                   : viet::PronounceText(text, options)) {
        out += Utf16ToUtf8(reading->ipa);
        out += '\t';
        out += Utf16ToUtf8(reading->kana);
    }
    out += '\n';
}

bool WriteAll(int fd, std::string& out) {
    std::string_view rest = out;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    out.clear();
    return true;
}

// Reads standard input line by line and answers each line as soon as it is
// read: what has been read is written out before the next read can wait for
// the writer, so a line typed into a pipe gets its reading at once, while a
// file is still read and written in large pieces. Memory holds one piece of
// input, one of output and the reading cache, whatever the input's size.
class LineStream {
public:
    explicit LineStream(const viet::ReadingOptions& options) : m_options(options) {}

    /// 0 on success, else the exit status, with the message written.
    int Run() {
        char chunk[1 << 16];
        for (;;) {
            if (!WriteAll(STDOUT_FILENO, m_out))
                return Fail("cannot write standard output");
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Fail("cannot read standard input");
            if (n == 0)
                break;
            m_pending.append(chunk, static_cast<std::size_t>(n));
            AnswerLines(false);
        }
        AnswerLines(true);
        return WriteAll(STDOUT_FILENO, m_out) ? 0 : Fail("cannot write standard output");
    }

private:
    static int Fail(const char* what) {
        std::cerr << "miraku read: " << what << '\n';
        return 1;
    }

    // Reads every complete line of the pending input (at the end, the last
    // line without a break too) and keeps the rest for the next piece.
    void AnswerLines(bool atEnd) {
        // A byte-order mark marks the encoding; it is not part of the first text.
        if (m_atStart) {
            if (!atEnd && m_pending.size() < kUtf8Bom.size() && kUtf8Bom.starts_with(m_pending))
                return;
            if (m_pending.starts_with(kUtf8Bom))
                m_pending.erase(0, kUtf8Bom.size());
            m_atStart = false;
        }
        std::string_view rest = m_pending;
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
            AnswerLine(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        if (atEnd && !rest.empty()) {
            AnswerLine(rest);
            rest = {};
        }
        m_pending.erase(0, m_pending.size() - rest.size());
    }

    void AnswerLine(std::string_view line) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        AppendReading(line, m_options, &m_cache, m_out);
    }

    const viet::ReadingOptions& m_options;
    viet::ReadingCache m_cache;
    std::string m_pending;
    std::string m_out;
    bool m_atStart = true;
};

} // namespace

int RunRead(const Args& args) {
    if (WantsHelp(args)) {
        std::cout << kHelp;
        return 0;
    }
    ReadOptions options;
    if (!ParseOptions(args, options))
        return 2;
    if (!options.whole)
        return LineStream(options.reading).Run();
    std::string input = ReadAll(stdin);
    if (std::ferror(stdin)) {
        std::cerr << "miraku read: cannot read standard input\n";
        return 1;
    }
    // A byte-order mark marks the encoding; it is not part of the first text.
    if (input.starts_with(kUtf8Bom))
        input.erase(0, kUtf8Bom.size());
    std::string out;
    AppendReading(input, options.reading, nullptr, out);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::cerr << "miraku read: cannot write standard output\n";
        return 1;
    }
    return 0;
}

} // namespace miraku::cli
