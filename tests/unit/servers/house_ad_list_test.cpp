// What the house-ad list sends, how it chooses an ad and which of its pictures it fetches.
#include <gtest/gtest.h>

#include "game/shell/house_ads.h"

namespace pebble {
namespace {

using Photos = std::vector<std::string>;

// The generator ignores the count it is given and returns a fixed index, so a test can also hand
// out one that lies outside the list.
std::optional<HouseAdChoice> choose(const std::string& body, int index = 0) {
    return chooseHouseAd(body, [index](int) { return index; });
}

TEST(HouseAdList, RequestBodyHasItsMembersInOrderWithNoBlanks) {
    EXPECT_EQ(adListRequestBody("kids@example.org", "123"),
              R"({"version":"1","coin":0,"gem":0,"email":"kids@example.org","password":"123"})");
    // A quote inside the email must come out escaped, and an empty password is still sent as a
    // member.
    EXPECT_EQ(adListRequestBody("a\"b", ""), R"({"version":"1","coin":0,"gem":0,"email":"a\"b","password":""})");
}

TEST(HouseAdList, UnusableAnswersChooseNothing) {
    // The cases run from the outside in: text that is no JSON object, an "error" member (even null
    // refuses the answer), "ads" missing, empty or no array, entries that are no objects, and a
    // title or url that is missing or no string.
    for (const char* body : {
             "", "<html>", "[]", "null", R"("ads")",
             R"({"error":"refused","ads":[{"title":"t","url":"u"}]})",
             R"({"error":null,"ads":[{"title":"t","url":"u"}]})",
             R"({})", R"({"ads":[]})", R"({"ads":{"title":"t","url":"u"}})", R"({"ads":"x"})",
             R"({"ads":[5]})", R"({"ads":[["t","u"]]})",
             R"({"ads":[{"title":7,"url":"u"}]})", R"({"ads":[{"title":"t","url":null}]})",
             R"({"ads":[{"url":"u"}]})",
         })
        EXPECT_FALSE(choose(body)) << body;
    // An index outside the list from a broken generator chooses nothing either.
    EXPECT_FALSE(choose(R"({"ads":[{"title":"t","url":"u"}]})", 1));
    EXPECT_FALSE(choose(R"({"ads":[{"title":"t","url":"u"}]})", -1));
}

// Pictures are taken in order up to the third, or up to the first entry that is not a non-empty
// string: ["a",3,"c"] gives only "a", and ["","b"] gives none. Unless the market is exactly the
// string "cafebazaar", the list stays empty.
TEST(HouseAdList, PicturesOnlyForTheStoreAndAtMostThree) {
    struct Case {
        const char* ad;
        Photos photos;
    } cases[] = {
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":["a","b","c","d"]})", {"a", "b", "c"}},
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":["a"]})", {"a"}},
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":[]})", {}},
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":"a"})", {}},
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":["a",3,"c"]})", {"a"}},
        {R"({"title":"t","url":"u","market":"cafebazaar","photos":["","b"]})", {}},
        {R"({"title":"t","url":"u","market":"cafebazaar"})", {}},
        {R"({"title":"t","url":"u","market":"googleplay","photos":["a","b"]})", {}},
        {R"({"title":"t","url":"u","market":["cafebazaar"],"photos":["a"]})", {}},
        {R"({"title":"t","url":"u","photos":["a"]})", {}},
    };
    for (const Case& c : cases) {
        auto choice = choose(std::string(R"({"ads":[)") + c.ad + "]}");
        // Bad or unwanted pictures never cost the ad itself: in each case it is still chosen, with
        // its title and url.
        ASSERT_TRUE(choice) << c.ad;
        EXPECT_EQ(choice->title, "t");
        EXPECT_EQ(choice->url, "u");
        EXPECT_EQ(choice->photos, c.photos) << c.ad;
    }
}

TEST(HouseAdList, TheGeneratorPicksAmongAllAds) {
    const std::string body =
        R"({"ads":[{"title":"A","url":"1"},{"title":"B","url":"2"},{"title":"C","url":"3"},{"title":"D","url":"4"}]})";
    int asked = 0;
    for (int i = 0; i < 4; ++i) {
        // The generator receives the size of the list and answers with an index from 0 to one
        // less. Recording the argument shows that the whole list of four is on offer.
        auto choice = chooseHouseAd(body, [&](int n) {
            asked = n;
            return i;
        });
        ASSERT_TRUE(choice);
        EXPECT_EQ(asked, 4);
        // Index 2, for example, must give title "C" with url "3", so title and url come from the
        // same entry.
        EXPECT_EQ(choice->title, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(choice->url, std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace pebble
