/*
 * Builds the message for a failed write. The error number is looked up in a fixed table of
 * bilingual sentences, and the system's detail text follows in parentheses.
 */
#include "lib/WriteFailure.h"

#include "lib/Caption.h"
#include "lib/Utf.h"

#include <cerrno>

namespace miraku {
namespace caption {
namespace {

/// Why a file could not be written, by the system's error number.
struct WriteFailureCause {
    int errorNumber;
    Caption text;
};

// The lookup is a linear scan that stops at the first entry with a matching number. Several
// numbers share a sentence, and any number not listed gets no sentence.
const WriteFailureCause WriteFailureCauses[] = {
    {EACCES,
     {u"ファイルまたはフォルダへの書き込み権限がありません。",
      u"You have no permission to write to the file or folder."}},
    {EPERM,
     {u"ファイルまたはフォルダが保護されています（使用中またはロック中）。",
      u"The file or folder is protected (in use or locked)."}},
    {EROFS,
     {u"書き込みできないドライブ（読み取り専用のファイルシステム）です。",
      u"The drive cannot be written to (read-only file system)."}},
    {ENOSPC, {u"ディスクの空き容量が足りません。", u"The disk is full."}},
    {EDQUOT, {u"ディスクの使用量の上限に達しました。", u"Your disk quota is used up."}},
    {EFBIG, {u"ファイルが大きすぎます。", u"The file is too large."}},
    {ETXTBSY, {u"ファイルは使用中です。", u"The file is in use."}},
    {EBUSY, {u"ファイルは使用中です。", u"The file is in use."}},
    {ENOENT, {u"保存先のフォルダがありません。", u"The folder to save in does not exist."}},
    {ENOTDIR, {u"保存先のフォルダがありません。", u"The folder to save in does not exist."}},
};

} // namespace
} // namespace caption

std::u16string WriteFailureText(int errorNumber, std::string_view detail, bool japanese) {
    std::u16string text;
    for (const caption::WriteFailureCause& cause : caption::WriteFailureCauses) {
        if (cause.errorNumber == errorNumber) {
            text = std::u16string(cause.text.get(japanese)) + u"\r\n";
            break;
        }
    }
    // Example: ENOSPC in English with the detail "No space left on device" gives "The disk is
    // full.\r\n(No space left on device)". An unlisted number gives only the parenthesised detail,
    // which is read as UTF-8.
    return text + u"(" + Utf8ToUtf16(detail) + u")";
}

} // namespace miraku
