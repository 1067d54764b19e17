// `miraku read`: Vietnamese text on standard input, one reading per line out.
#include "cli/Commands.h"
#include "engine/UViet.h"
#include "lib/Utf.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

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
void AppendReading(std::string_view line, const viet::ReadingOptions& options, std::string& out) {
    if (const auto reading = viet::PronounceText(Utf8ToUtf16(line), options)) {
        out += Utf16ToUtf8(reading->ipa);
        out += '\t';
        out += Utf16ToUtf8(reading->kana);
    }
    out += '\n';
}

} // namespace

int RunRead(const Args& args) {
    if (WantsHelp(args)) {
        std::cout << kHelp;
        return 0;
    }
    ReadOptions options;
    if (!ParseOptions(args, options))
        return 2;
    std::string input = ReadAll(stdin);
    if (std::ferror(stdin)) {
        std::cerr << "miraku read: cannot read standard input\n";
        return 1;
    }
    // A byte-order mark marks the encoding; it is not part of the first text.
    if (input.starts_with(kUtf8Bom))
        input.erase(0, kUtf8Bom.size());
    std::string out;
    if (options.whole) {
        AppendReading(input, options.reading, out);
    } else {
        std::string_view rest = input;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            AppendReading(line, options.reading, out);
        }
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::cerr << "miraku read: cannot write standard output\n";
        return 1;
    }
    return 0;
}

} // namespace miraku::cli
