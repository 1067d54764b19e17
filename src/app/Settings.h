#pragma once
// The user's preferences: built-in Start values, read once from MirakuPad.rng
// while the main window is created and written back when it closes.
#include "engine/PronunciationOptions.h"
#include "lib/FontOptions.h"
#include "lib/TextFile.h"
#include "training/TrainingOptions.h"
#include "transfer/TransferOptions.h"
#include "wordbook/WordBookOptions.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// Every persisted setting, named by its key in the settings file. The options
/// a part of the window owns come from that part's own group, so the part gets
/// only those; the rest belong to the main window.
struct Settings : FontOptions,
                  PronunciationOptions,
                  WordBookOptions,
                  TransferOptions,
                  TrainingOptions {
    int MainLeft = -1;
    int MainTop = -1;
    int MainWidth = -1;
    int MainHeight = -1;
    int PCon1Height = 256;
    bool JpLocalFlg = true;
    bool UnderStretchFlg = false;
    bool FolderCustom = true;
    bool FirstWbFlg = true;
    bool ProVisibleFlg = true;
    /// Speak in the central voice instead of the dialect's. Chosen for the
    /// session only: the settings file keeps its fixed set of keys.
    bool CentralVoiceFlg = false;
    std::array<std::u16string, 6> CRName;
    std::u16string bookAname;
    std::u16string bookGname;
    std::u16string bookSname;

    bool operator==(const Settings&) const = default;
};

/// What the Start values depend on besides constants.
struct SettingsEnvironment {
    int screenHeight = 768;         ///< small list fonts below 700
    bool hasYuGothicMedium = false; ///< a font named exactly "游ゴシック Medium"
};

/// The longest text value kept from the settings file (names of fonts, class
/// rooms and folders); longer ones are cut when read.
inline constexpr size_t kMaxSettingTextLength = 256;

/// The Start values of every setting.
Settings DefaultSettings(const SettingsEnvironment& env);

/// The value of the first line that splits into exactly two items whose first
/// is `key` (case-sensitive); empty when no line does.
std::u16string LookupSetting(const std::vector<std::u16string>& lines, std::u16string_view key);

/// Applies the lines of a settings file to `settings`: empty or missing values
/// keep the current value, integers that do not parse take their fallback,
/// flags are true exactly for "1", texts are cut at kMaxSettingTextLength.
void ApplySettingsLines(const std::vector<std::u16string>& lines, Settings& settings);

/// Reads the settings file if it exists (any encoding; see DecodeText).
void ReadSettings(const std::filesystem::path& file, Settings& settings);

/// The file's text: CR LF lines in key order, UTF-8 without byte-order mark.
std::string FormatSettings(const Settings& settings);

/// Writes the settings file atomically.
WriteResult WriteSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace miraku
