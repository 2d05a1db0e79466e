/*
 * Decodes byte strings to code points and compares them with the expected text, valid or not.
 * Malformed input is never an error here: it yields replacement characters, and decoding carries
 * on with the next usable byte.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "support/CaseName.h"

namespace engine {
namespace {

constexpr char32_t BAD = REPLACEMENT_CHARACTER;

struct DecodeCase {
    std::string name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesOrReplaces) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// A sequence that starts well and is cut short gives one replacement, so E2 82 before "c" becomes
// one and "c" survives. Bytes that cannot belong together are replaced singly: after ED only 80 to
// 9F may follow, so ED A0 80 gives three. Some literals are split because a hex escape would
// otherwise swallow a following letter such as "b".
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    ::testing::Values(DecodeCase{"ascii", "Torte 3x", U"Torte 3x"},
                      DecodeCase{"two byte accents and times", "Caf\xC3\xA9 \xC3\x97", U"Caf\u00E9 \u00D7"},
                      DecodeCase{"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x8E\x82", U"\u20AC\U0001F382"},
                      DecodeCase{"stray continuation bytes",
                                 "a\x80\xBF"
                                 "b",
                                 {U'a', BAD, BAD, U'b'}},
                      DecodeCase{"sequence cut by ascii",
                                 "\xE2\x82"
                                 "c",
                                 {BAD, U'c'}},
                      DecodeCase{"sequence cut by end", "ok\xF0\x9F\x8E", {U'o', U'k', BAD}},
                      DecodeCase{"overlong slash", "\xC0\xAF/", {BAD, BAD, U'/'}},
                      DecodeCase{"overlong three bytes", "\xE0\x80\xAF", {BAD, BAD, BAD}},
                      DecodeCase{"surrogate", "\xED\xA0\x80x", {BAD, BAD, BAD, U'x'}},
                      DecodeCase{"above the last code point", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
                      DecodeCase{"never valid bytes", "\xF5\xFF\xFE", {BAD, BAD, BAD}},
                      DecodeCase{"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"}),
    testing::ByCaseName{});

}  // namespace
}  // namespace engine
