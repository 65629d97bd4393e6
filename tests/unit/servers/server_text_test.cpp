// Texts from the servers are bounded where they enter: cut on a character boundary with an
// ellipsis, links too long to be real ones not taken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/shell/house_ads.h"
#include "game/shell/server_text.h"
#include "game/shell/update_check.h"
#include "runtime/display/utf8.h"

namespace pebble {
namespace {

using nlohmann::json;

std::size_t characters(const std::string& s) { return pebble::characterStarts(s).size() - 1; }

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

TEST(ServerText, ALongTextIsCutOnACharacterBoundaryWithAnEllipsis) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    } cases[] = {
        {"", 5, ""},
        {"abcde", 5, "abcde"},
        {"abcdef", 5, "abcd…"},
        {"ماهی", 4, "ماهی"},
        {"ماهی‌ها", 4, "ماه…"},           // two bytes a letter, a joiner of three
        {"😀😀😀", 2, "😀…"},               // four bytes a character
        {"ab\x80\x80" "cd", 3, "ab\x80\x80…"},  // stray continuation bytes stay with the one before
        {"abc", 1, "…"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(capText(c.text, c.max), c.expected) << c.text << " " << c.max;
}

TEST(ServerText, TheCaptionAndTheNotesComeBoundedAndOverlongLinksAreNotTaken) {
    const std::string longWord = repeat("ب", 200000);  // 400 kB, no blank
    const std::string longLink = "https://example.org/" + repeat("a", kMaxLinkBytes);

    auto choose = [](const json& ad) { return chooseHouseAd(json{{"ads", {ad}}}.dump(), [](int) { return 0; }); };
    auto ad = choose({{"title", longWord}, {"url", "u"}, {"market", "cafebazaar"}, {"photos", {"a", longLink, "c"}}});
    ASSERT_TRUE(ad);
    EXPECT_EQ(characters(ad->title), kMaxCaptionChars);
    EXPECT_EQ(ad->title, capText(longWord, kMaxCaptionChars));
    EXPECT_EQ(ad->photos, (std::vector<std::string>{"a"}));  // the chain stops at the link too long to be one
    EXPECT_FALSE(choose({{"title", "t"}, {"url", longLink}}));
    EXPECT_EQ(choose({{"title", "کوتاه"}, {"url", "u"}})->title, "کوتاه");

    json record = json::object();
    auto verdict = readUpdateAnswer(json{{"name", "LastVersion"}, {"title", 9}, {"message", repeat("x", 480000)},
                                         {"pebbleHop2Link", longLink}, {"pebbleHop2PackageName", "org.example.two"}}
                                        .dump(),
                                    1, record);
    EXPECT_EQ(verdict.alert, UpdateAlert::NewVersion);
    EXPECT_EQ(characters(verdict.message), kMaxNoteChars);
    EXPECT_EQ(verdict.message.substr(verdict.message.size() - 3), "…");
    EXPECT_FALSE(record.contains("pebbleHop2Link"));
    EXPECT_FALSE(record.contains("pebbleHop2PackageName"));

    // A link that fits is taken; a package name too long is not.
    readUpdateAnswer(json{{"pebbleHop2Link", "https://example.org/two"}, {"pebbleHop2PackageName", longLink}}.dump(), 1,
                     record);
    EXPECT_EQ(record["pebbleHop2Link"], "https://example.org/two");
    EXPECT_FALSE(record.contains("pebbleHop2PackageName"));
}

}  // namespace
}  // namespace pebble
