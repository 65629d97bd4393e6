#pragma once
// The house-ad list: one request to the maker's house-ad service, one ad chosen at random, its
// caption and link stored in the settings record, and up to three of its pictures fetched one
// after another into the temporary folder as "ads1.png" to "ads3.png".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/http.h"

namespace pebble {
class Records;
class Services;
}  // namespace pebble

namespace pebble {

// The main menu keeps the handles of its own exchange (request and downloads) so that leaving it
// can cancel them; the lesson and game menus keep none and nothing cancels theirs.
enum class AdRequester { MainMenu, OtherMenu };

extern const char* const kAdPictureNames[3];

// The list request's body, members in their fixed order with no blanks.
std::string adListRequestBody(const std::string& email, const std::string& password);

struct HouseAdChoice {
    std::string title;
    std::string url;
    std::vector<std::string> photos;  // at most three; empty unless they are to be fetched
};

// Reads an answer and chooses one ad with pick(n), which gives an index from 0 to n - 1.
// Nothing when the answer is unusable: no object, an `error`, no or an empty `ads`, or a chosen
// entry whose title or link is not text or whose link is too long. The title comes cut to a
// caption's length. Never throws.
std::optional<HouseAdChoice> chooseHouseAd(const std::string& body, const std::function<int(int n)>& pick);

// The chosen ad's caption and link go into the settings record of `records`.
void getAdsFromServer(const Services& services, Records& records, AdRequester requester = AdRequester::OtherMenu);
void getAdsFromServerListener(const Services& services, Records& records, const HttpResponse& event,
                              AdRequester requester);
// Cancels the main menu's request and downloads that are still under way.
void cancelMainMenuAdExchange(const Services& services);
// Deletes the three pictures from the temporary folder; a missing one is no error.
void deleteAdPictures(const Services& services);

}  // namespace pebble
