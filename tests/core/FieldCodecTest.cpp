/*
 * Tests the codecs that turn quotation marks and line breaks into #$22 and #$0D codes and back,
 * trimming of control characters and spaces, and splitting of comma-separated lines. Each test
 * runs a table of cases, printing the input as UTF-8 when a case fails.
 */
#include "lib/FieldCodec.h"
#include "lib/CommaText.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

using namespace miraku;

// Decoding is not the exact inverse of encoding. An existing #$22 is not escaped. A lone CR
// becomes #$0D while a lone LF is dropped. In #$2#$222 only the one complete code is replaced.
TEST(FieldCodec, QuotesAndLineBreaksEncodeAndDecode) {
    struct Case {
        // Every codec takes a view and returns a new string, so one table holds all five
        // functions.
        std::u16string (*codec)(std::u16string_view);
        std::u16string in;
        std::u16string out;
    } cases[] = {
        {EncodeQuotes, u"say \"hi\"", u"say #$22hi#$22"},
        {EncodeQuotes, u"", u""},
        {EncodeQuotes, u"#$22 stays", u"#$22 stays"},
        {DecodeQuotes, u"say #$22hi#$22", u"say \"hi\""},
        {DecodeQuotes, u"#$2#$222", u"#$2\"2"},
        {DecodeQuotes, u"#$0D", u"#$0D"},
        {EncodeLineBreaks, u"a\r\nb", u"a#$0Db"},
        {EncodeLineBreaks, u"a\rb\nc", u"a#$0Dbc"},
        {EncodeLineBreaks, u"\r\n\r\n", u"#$0D#$0D"},
        {DecodeLineBreaks, u"a#$0Db", u"a\r\nb"},
        {DecodeLineBreaks, u"a#$0db", u"a#$0db"}, // only the capital D is a code
        {DecodeLineBreaks, u"#$0D#$0D", u"\r\n\r\n"},
        {TrimText, std::u16string(u"\0 \t a b \r\n\x1F", 10), u"a b"},
        {TrimText, u" \u3000 ", u"\u3000"}, // only U+0000-U+0020 are trimmed
        {TrimText, u"   ", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.codec(c.in), c.out) << Utf16ToUtf8(c.in);
}

// The round trip holds only because every break here is CR LF; a lone CR or LF would come back
// changed.
TEST(FieldCodec, LineBreaksRoundTripThroughTheEditFields) {
    const std::u16string typed = u"one\r\ntwo\r\n\r\nthree";
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(typed)), typed);
}

// A NUL never ends an item or the line: it stays inside quoted and unquoted items, and after ", "
// the space is skipped but the NUL is kept.
TEST(FieldSplitting, NulIsOrdinaryText) {
    using Items = std::vector<std::u16string>;
    struct Case {
        std::u16string line;
        Items items;
    } cases[] = {
        {std::u16string(u"\"ab\0cd\",x", 9), {std::u16string(u"ab\0cd", 5), u"x"}},
        {std::u16string(u"a,\0b", 4), {u"a", std::u16string(u"\0b", 2)}},
        {std::u16string(u"a, \0,b", 6), {u"a", std::u16string(u"\0", 1), u"b"}},
        {std::u16string(u"\"a\"\0\"b\"", 7), {u"a", std::u16string(u"\0\"b\"", 4)}},
        {std::u16string(u"\"a\"\"\0\"", 6), {std::u16string(u"a\"\0", 3)}},
        {std::u16string(u"\0a", 2), {std::u16string(u"\0a", 2)}},
        {u"\"a\"\"\"", {u"a\""}},
        {u"\"\"\"\"", {u"\""}},
        {u"\"a\"\"b\"\"\",c", {u"a\"b\"", u"c"}},
        {u"\"a\",", {u"a", u""}},
    };
    // Starting with a stale item checks that the reusing overload replaces the vector's contents
    // rather than appending.
    Items reused = {u"left over"};
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommaText(c.line), c.items) << Utf16ToUtf8(c.line);
        SplitCommaText(c.line, reused);
        EXPECT_EQ(reused, c.items) << Utf16ToUtf8(c.line);
    }
}
