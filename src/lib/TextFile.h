#pragma once
// Reading text files whatever their encoding, and writing files atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

/// Decodes a text file's bytes: a byte-order mark selects UTF-8 or UTF-16
/// (LE/BE); otherwise valid UTF-8 is UTF-8 and anything else is CP932, so
/// files written by a Japanese Windows system read correctly.
std::u16string DecodeText(std::string_view bytes);

/// Decodes UTF-16 without a byte-order mark; an odd last byte becomes U+FFFD.
/// Lone surrogates are kept as they are.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);

/// Encodes UTF-16 code units as little-endian bytes (no byte-order mark);
/// lone surrogates are written as they are.
std::string EncodeUtf16Le(std::u16string_view text);

/// Decodes CP932 (Shift_JIS with the Windows extensions); undecodable bytes
/// become U+FFFD.
std::u16string DecodeCp932(std::string_view bytes);

/// Splits text into lines at CR LF, CR or LF. A final line break does not
/// start an extra empty line.
std::vector<std::u16string> SplitLines(std::u16string_view text);
/// The same lines as views into `text`, for readers that copy only what they keep.
std::vector<std::u16string_view> SplitLineViews(std::u16string_view text);

/// Outcome of a write; `error` says why it failed, in plain words.
struct WriteResult {
    bool ok = true;
    std::string error;
    int errorNumber = 0; ///< the system's error number of the failed step (errno)
    explicit operator bool() const { return ok; }
};

/// Writes `bytes` to `path` atomically: a temporary file in the same folder is
/// written, flushed to disk and renamed over the target. On any failure the
/// old file is left exactly as it was. A file without write permission for the
/// user is not replaced (EACCES); a symbolic link is followed and its target
/// replaced beside itself; a replaced file keeps its mode, a new one gets
/// 0666 & ~umask. Temporaries that crashed writers left beside the file are
/// removed first (see AtomicFile.h).
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

} // namespace miraku
