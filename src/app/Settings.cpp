/*
 * Reads and writes the settings file as comma-separated key,value lines through one table that
 * ties each key to an accessor of a Settings field. Reading splits every line once, keeps the
 * first value seen for each key, then walks the table and converts each found value by its kind.
 * Writing walks the same table in order, so the file holds each listed key exactly once. Integers
 * that fail to parse take a per-key fallback, flags are true only for "1", and texts are written
 * quoted.
 */
#include "app/Settings.h"

#include "app/Captions.h"
#include "lib/CommaText.h"
#include "lib/Utf.h"

#include <charconv>
#include <unordered_map>
#include <variant>

namespace miraku {
namespace {

using IntRef = int& (*)(Settings&);
using FlagRef = bool& (*)(Settings&);
using TextRef = std::u16string& (*)(Settings&);

/// One line of the settings file: its key, where the value lives, and for
/// integers the value taken when the text does not parse.
struct SettingKey {
    std::string key;
    std::variant<IntRef, FlagRef, TextRef> ref;
    int fallback = 0;
};

// #name makes the key string the field's own name, so renaming a field renames its key in the
// file, and files written before the rename lose that value.
#define MIRAKU_INT(name, fb)                                                                       \
    SettingKey {                                                                                   \
#name, IntRef([](Settings& s) -> int& { return s.name; }), fb                              \
    }
#define MIRAKU_FLAG(name)                                                                          \
    SettingKey {                                                                                   \
#name, FlagRef([](Settings& s) -> bool& { return s.name; })                                \
    }
#define MIRAKU_TEXT(name)                                                                          \
    SettingKey {                                                                                   \
#name, TextRef([](Settings& s) -> std::u16string& { return s.name; })                      \
    }

// Makes the keys Lv1WidthArr0 to Lv1WidthArr5; the index is a template parameter rather than a
// capture, so the lambda still converts to the plain function pointer IntRef.
template <size_t I> SettingKey ColumnWidthKey() {
    return {"Lv1WidthArr" + std::to_string(I),
            IntRef([](Settings& s) -> int& { return s.Lv1WidthArr[I]; }), 50};
}
template <size_t I> SettingKey ClassRoomNameKey() {
    return {"CRName" + std::to_string(I),
            TextRef([](Settings& s) -> std::u16string& { return s.CRName[I]; })};
}

/// The keys in the order in which they are written.
const std::vector<SettingKey>& SettingKeys() {
    // Built once, on the first call; the order decides only the order of lines in the file,
    // because reading goes by key.
    static const std::vector<SettingKey> keys = {
        MIRAKU_INT(ClassRoom, 0),     MIRAKU_INT(CFIndex, 2),      MIRAKU_INT(SClassRoom, 0),
        MIRAKU_INT(SFIndex, 1),       MIRAKU_INT(SColumn, 3),      MIRAKU_INT(TRSmode, 1),
        MIRAKU_INT(MainFontSize, 18), MIRAKU_INT(IPAFontSize, 14), MIRAKU_INT(MainLeft, -1),
        MIRAKU_INT(MainTop, -1),      MIRAKU_INT(MainWidth, -1),   MIRAKU_INT(MainHeight, -1),
        MIRAKU_INT(PCon1Height, 256), ColumnWidthKey<0>(),         ColumnWidthKey<1>(),
        ColumnWidthKey<2>(),          ColumnWidthKey<3>(),         ColumnWidthKey<4>(),
        ColumnWidthKey<5>(),          MIRAKU_INT(svIndex, 1),      MIRAKU_FLAG(JpLocalFlg),
        MIRAKU_FLAG(UnderStretchFlg), MIRAKU_FLAG(LastVisibleFlg), MIRAKU_FLAG(ResetInputFlg),
        MIRAKU_FLAG(RegClearFlg),     MIRAKU_FLAG(KanaFlg),        MIRAKU_FLAG(AutoPasteFlg),
        MIRAKU_FLAG(EiwaFlg),         MIRAKU_FLAG(SlowPasteFlg),   MIRAKU_FLAG(TransClearFlg),
        MIRAKU_FLAG(WBMenuSFlg),      MIRAKU_FLAG(IPAFullFlg),     MIRAKU_FLAG(FolderCustom),
        MIRAKU_FLAG(FirstWbFlg),      MIRAKU_FLAG(QSmallFlg),      MIRAKU_FLAG(SmallFontFlg),
        MIRAKU_FLAG(ProVisibleFlg),   MIRAKU_FLAG(NambuFlg),       MIRAKU_TEXT(UsrMainFont),
        MIRAKU_TEXT(UsrIPAFont),      MIRAKU_TEXT(UsrJpFont),      MIRAKU_TEXT(UsrEngFont),
        ClassRoomNameKey<0>(),        ClassRoomNameKey<1>(),       ClassRoomNameKey<2>(),
        ClassRoomNameKey<3>(),        ClassRoomNameKey<4>(),       ClassRoomNameKey<5>(),
        MIRAKU_TEXT(bookAname),       MIRAKU_TEXT(bookGname),      MIRAKU_TEXT(bookSname),
    };
    return keys;
}

#undef MIRAKU_INT
#undef MIRAKU_FLAG
#undef MIRAKU_TEXT

/// The key and value of a line that splits into exactly two items.
bool SplitSettingLine(std::u16string_view line, std::u16string& key, std::u16string& value) {
    // A line counts only when it yields exactly two items; a failed split or any other count makes
    // the callers skip it.
    std::vector<std::u16string> items;
    if (!SplitCommaText(line, items, 2) || items.size() != 2)
        return false;
    key = std::move(items[0]);
    value = std::move(items[1]);
    return true;
}

// Accepts an optional leading '+' followed by whatever std::from_chars takes for an int: an
// optional '-' and decimal digits. Non-ASCII characters, trailing text, empty text and
// out-of-range numbers fail and leave out untouched; "+42" gives 42, while " 42" and "4x" fail.
bool ParseDecimal(std::u16string_view text, int& out) {
    std::string ascii;
    for (char16_t c : text) {
        if (c > 0x7F)
            return false;
        ascii += static_cast<char>(c);
    }
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    if (begin != end && *begin == '+')
        ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return false;
    out = value;
    return true;
}

struct ApplyValue {
    Settings& settings;
    const std::u16string& value;
    int fallback;
    void operator()(IntRef ref) const {
        // The fallback is the starting value, so a failed parse stores it over the current
        // setting: "abc" for MainFontSize stores 18. A missing or empty value keeps the current
        // setting instead.
        int parsed = fallback;
        ParseDecimal(value, parsed);
        ref(settings) = parsed;
    }
    // Anything other than exactly "1", such as "true" or "01", reads as false.
    void operator()(FlagRef ref) const { ref(settings) = value == u"1"; }
    void operator()(TextRef ref) const { ref(settings) = CutText(value, kMaxSettingTextLength); }
};

// Holds a non-const Settings because the accessors return mutable references, which is why
// FormatSettings formats from a copy.
struct FormatValue {
    Settings& settings;
    std::u16string operator()(IntRef ref) const {
        return AsciiToUtf16(std::to_string(ref(settings)));
    }
    std::u16string operator()(FlagRef ref) const { return ref(settings) ? u"1" : u"0"; }
    /// Quoted, with a quote inside doubled, so the value reads back whole.
    std::u16string operator()(TextRef ref) const {
        std::u16string quoted = u"\"";
        for (const char16_t c : ref(settings)) {
            quoted += c;
            // For example, the name Ab"c is written as "Ab""c".
            if (c == u'"')
                quoted += c;
        }
        return quoted + u"\"";
    }
};

} // namespace

Settings DefaultSettings(const SettingsEnvironment& env) {
    Settings s;
    // The list fonts start small on screens under 700 pixels high, the same threshold
    // InitialPlacement uses for the window height.
    s.SmallFontFlg = env.screenHeight < 700;
    if (env.hasYuGothicMedium)
        s.UsrJpFont = u"游ゴシック Medium";
    // The language flag is still at its Japanese default when these are set.
    for (size_t i = 0; i < s.CRName.size(); ++i)
        s.CRName[i] = DefaultClassRoomName(true, static_cast<int>(i));
    return s;
}

std::u16string LookupSetting(const std::vector<std::u16string>& lines, std::u16string_view key) {
    std::u16string lineKey, value;
    for (const auto& line : lines) {
        if (SplitSettingLine(line, lineKey, value) && lineKey == key)
            return value;
    }
    return {};
}

void ApplySettingsLines(const std::vector<std::u16string>& lines, Settings& settings) {
    // Each line is split once; the first line of a key wins, as with LookupSetting.
    std::unordered_map<std::u16string, std::u16string> values;
    std::u16string key, value;
    for (const auto& line : lines) {
        if (SplitSettingLine(line, key, value))
            values.try_emplace(key, value);
    }
    // Only keys in the table are applied; lines with other keys are split but then dropped.
    for (const SettingKey& entry : SettingKeys()) {
        const auto found = values.find(AsciiToUtf16(entry.key));
        if (found == values.end() || found->second.empty())
            continue;
        std::visit(ApplyValue{settings, found->second, entry.fallback}, entry.ref);
    }
}

void ReadSettings(const std::filesystem::path& file, Settings& settings) {
    const auto bytes = ReadFileBytes(file);
    // A missing or unreadable file leaves settings untouched, so the values already set by
    // DefaultSettings stay.
    if (!bytes)
        return;
    ApplySettingsLines(SplitLines(DecodeText(*bytes)), settings);
}

std::string FormatSettings(const Settings& settings) {
    Settings copy = settings;
    std::u16string text;
    for (const SettingKey& entry : SettingKeys()) {
        // Key and value are joined by a bare comma, and only text values are quoted, so each line
        // splits back into exactly two items.
        text += AsciiToUtf16(entry.key) + u",";
        text += std::visit(FormatValue{copy}, entry.ref);
        text += u"\r\n";
    }
    return Utf16ToUtf8(text);
}

WriteResult WriteSettings(const std::filesystem::path& file, const Settings& settings) {
    return WriteFileAtomic(file, FormatSettings(settings));
}

} // namespace miraku
