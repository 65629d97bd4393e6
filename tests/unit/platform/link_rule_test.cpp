/*
 * Runs isLinkAllowed over tables of accepted and refused links, and checks the scheme that
 * linkScheme cuts from a link. The second argument of isLinkAllowed names the store's own scheme,
 * accepted next to http and https. The functions work on strings alone, so no link is opened here.
 */
#include <gtest/gtest.h>

#include "runtime/platform/link_rule.h"

namespace pebble {
namespace {

TEST(LinkRule, OnlyWebAndStoreLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/app", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Path?q=1", true},
        {"bazaar://details?id=com.example.app", true},
        {"BAZAAR://collection?slug=by_author", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"mailto:someone@example.org", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"https:example.org", false},     // no host part
        {"https:///etc/passwd", false},
        {"https://", false},
        {"bazaar:", false},
        {"", false},
        {"example.org", false},
        {"-x https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"1http://example.org", false},
        {"bazaarx://details", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isLinkAllowed(c.url, "bazaar"), c.allowed) << c.url;
}

TEST(LinkRule, TheStoreSchemeComesFromSettingsButCannotOpenLocalFiles) {
    // An empty store scheme switches store links off.
    EXPECT_FALSE(isLinkAllowed("bazaar://details?id=x", ""));
    EXPECT_TRUE(isLinkAllowed("myket://details?id=x", "myket"));
    // Naming "file" or "javascript" as the store scheme does not let such links through.
    EXPECT_FALSE(isLinkAllowed("file:///home/kid/x", "file"));
    EXPECT_FALSE(isLinkAllowed("javascript:alert(1)", "javascript"));
    // The scheme comes back in lower case, and text without one gives an empty string.
    EXPECT_EQ(linkScheme("Bazaar://details"), "bazaar");
    EXPECT_EQ(linkScheme("no scheme here"), "");
}

}  // namespace
}  // namespace pebble
