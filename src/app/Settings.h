#pragma once
// The user's preferences: built-in Start values, read once from MirakuPad.rng
// while the main window is created and written back when it closes.
#include "lib/TextFile.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// Every persisted setting, named by its key in the settings file.
struct Settings {
    int ClassRoom = 0;
    int CFIndex = 2;
    int SClassRoom = 0;
    int SFIndex = 1;
    int SColumn = 3;
    int TRSmode = 1;
    int MainFontSize = 18;
    int IPAFontSize = 14;
    int MainLeft = -1;
    int MainTop = -1;
    int MainWidth = -1;
    int MainHeight = -1;
    int PCon1Height = 256;
    std::array<int, 6> Lv1WidthArr = {150, 60, 120, 120, 150, 200};
    int svIndex = 2;
    bool JpLocalFlg = true;
    bool UnderStretchFlg = false;
    bool LastVisibleFlg = false;
    bool ResetInputFlg = true;
    bool RegClearFlg = true;
    bool KanaFlg = true;
    bool AutoPasteFlg = true;
    bool EiwaFlg = true;
    bool SlowPasteFlg = false;
    bool TransClearFlg = false;
    bool WBMenuSFlg = true;
    bool IPAFullFlg = false;
    bool FolderCustom = true;
    bool FirstWbFlg = true;
    bool QSmallFlg = false;
    bool SmallFontFlg = false;
    bool ProVisibleFlg = true;
    bool NambuFlg = false;
    std::u16string UsrMainFont = u"Segoe UI";
    std::u16string UsrIPAFont = u"Segoe UI";
    std::u16string UsrJpFont = u"メイリオ";
    std::u16string UsrEngFont = u"Segoe UI";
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

/// The Start values of every setting.
Settings DefaultSettings(const SettingsEnvironment& env);

/// The value of the first line that splits into exactly two items whose first
/// is `key` (case-sensitive); empty when no line does.
std::u16string LookupSetting(const std::vector<std::u16string>& lines, std::u16string_view key);

/// Applies the lines of a settings file to `settings`: empty or missing values
/// keep the current value, integers that do not parse take their fallback,
/// flags are true exactly for "1".
void ApplySettingsLines(const std::vector<std::u16string>& lines, Settings& settings);

/// Reads the settings file if it exists (any encoding; see DecodeText).
void ReadSettings(const std::filesystem::path& file, Settings& settings);

/// The file's text: CR LF lines in key order, UTF-8 without byte-order mark.
std::string FormatSettings(const Settings& settings);

/// Writes the settings file atomically.
WriteResult WriteSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace miraku
