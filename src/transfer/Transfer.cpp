/*
 * Holds the rules a transfer follows. A mode code is split into its source and its form, and
 * desktop and start-menu titles are kept from becoming the destination. A browser window gets a
 * longer paste delay, and the font a rich transfer carries depends on its source. The text is
 * encoded for the clipboard's plain text, or wrapped in an HTML document that mirrors the RTF one.
 */
#include "transfer/Transfer.h"

#include "transfer/Encoders.h"

#include <algorithm>
#include <array>

namespace miraku {
namespace {

// Paste delays in milliseconds, chosen by PasteDelayMs. The slow-paste option outranks the browser
// delay.
constexpr int kPasteDelay = 300;
constexpr int kBrowserPasteDelay = 900;
constexpr int kSlowPasteDelay = 1200;

// RTF character set numbers for the font entry of a rich transfer.
constexpr std::uint8_t kVietnameseCharset = 163;
constexpr std::uint8_t kJapaneseCharset = 128;

/// Window classes of browsers, lower case; a class containing one is a browser.
constexpr std::array<std::u16string_view, 4> kBrowserClasses = {u"firefox", u"chromium", u"chrome",
                                                                u"microsoft-edge"};

// Lowers ASCII letters only, which is enough to match the lower-case names in kBrowserClasses.
std::u16string Lower(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

// Escapes the four characters that would otherwise end the markup or an attribute. Everything else
// is copied as it is.
void AppendHtmlEscaped(std::u16string& out, char16_t c) {
    switch (c) {
    case u'&':
        out += u"&amp;";
        break;
    case u'<':
        out += u"&lt;";
        break;
    case u'>':
        out += u"&gt;";
        break;
    case u'"':
        out += u"&quot;";
        break;
    default:
        out += c;
    }
}

} // namespace

TransferMode DecodeTransferMode(int code) {
    TransferMode mode;
    // Any code of 10 or more counts as phonetic, so 23 is phonetic too.
    mode.phonetic = code >= 10;
    // Adding 10 before the second modulo keeps negative codes in 0-9. For -3: -3 % 10 is -3, plus
    // 10 is 7, and 7 % 10 is 7.
    const int form = ((code % 10) + 10) % 10;
    // Digits 4-9 have no form of their own and fall back to Rich. For example, 7 from the trace
    // above becomes Rich.
    mode.form = form <= 3 ? static_cast<TransferForm>(form) : TransferForm::Rich;
    return mode;
}

bool IsDestinationTitle(std::u16string_view title) {
    return title != u"Program Manager" && title != u"スタート メニュー";
}

// A title containing "Microsoft Edge" is enough on its own. Otherwise the class is matched
// case-insensitively as a substring, so "MozillaWindowClass" does not match but
// "Chrome_WidgetWin_1" does.
bool IsBrowserWindow(std::u16string_view title, std::u16string_view windowClass) {
    if (title.find(u"Microsoft Edge") != std::u16string_view::npos)
        return true;
    const std::u16string lower = Lower(windowClass);
    return std::any_of(kBrowserClasses.begin(), kBrowserClasses.end(),
                       [&](auto name) { return lower.find(name) != std::u16string::npos; });
}

int PasteDelayMs(bool slowPaste, bool browser) {
    if (slowPaste)
        return kSlowPasteDelay;
    return browser ? kBrowserPasteDelay : kPasteDelay;
}

RichFont ChooseRichFont(bool phonetic, bool kana, const FontOptions& fonts) {
    if (!phonetic)
        return {kVietnameseCharset, fonts.UsrMainFont, fonts.MainFontSize};
    if (kana)
        return {kJapaneseCharset, fonts.UsrJpFont, fonts.IPAFontSize};
    // A phonetic transfer without katakana sends charset 0 with the IPA font, at the IPA size.
    return {0, fonts.UsrIPAFont, fonts.IPAFontSize};
}

std::u16string EncodeForTransfer(TransferForm form, std::u16string_view text) {
    switch (form) {
    case TransferForm::HexNcr:
        return EncodeHexNcr(text);
    case TransferForm::DecNcr:
        return EncodeDecNcr(text);
    case TransferForm::Rich:
    case TransferForm::Text:
        break;
    }
    // Rich and Text both leave the plain text unchanged. The rich form adds its RTF and HTML
    // separately.
    return std::u16string(text);
}

std::u16string BuildHtmlDocument(std::u16string_view fontName, int size, std::u16string_view text) {
    std::u16string family;
    for (const char16_t c : fontName) // quotes would end the style attribute or the name
        if (c != u'"' && c != u'\'' && c != u'<' && c != u'>' && c != u'&' && c != u';')
            family += c;
    std::u16string out = u"<html><head><meta charset=\"utf-8\"></head><body>"
                         u"<span style=\"font-family:'";
    out += family;
    out += u"'; font-size:";
    // The decimal digits of the size are ASCII, so each one widens directly to a UTF-16 unit. For
    // example, 12 becomes u"12".
    for (const char c : std::to_string(size))
        out += static_cast<char16_t>(c);
    out += u"pt; white-space:pre-wrap;\">";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR LF pair gives a single <br>, and a lone CR or LF gives one each. So "a\r\nb\rc"
            // becomes a<br>b<br>c.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"<br>";
        } else {
            AppendHtmlEscaped(out, c);
        }
    }
    out += u"</span></body></html>";
    return out;
}

} // namespace miraku
