#pragma once
// The house-ad list: one request to the maker's house-ad service, one ad chosen at random, its
// caption and link stored in the settings record, and up to three of its pictures fetched one
// after another into the temporary folder as "ads1.png" to "ads3.png".
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/net/http.h"

namespace pebble {
class Records;
class Services;
}  // namespace pebble

namespace pebble {

// The list request and the downloads of one exchange that are still under way, by their ids. The
// main menu keeps its own (`MenuMemory::mainMenuAdExchange`) so that leaving it can cancel them;
// the lesson and game menus keep none and nothing cancels theirs.
using AdExchange = std::set<int>;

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
// `exchange`: where the main menu keeps its own; none for another menu's.
void getAdsFromServer(const Services& services, Records& records, AdExchange* exchange = nullptr);
void getAdsFromServerListener(const Services& services, Records& records, const HttpResponse& event,
                              AdExchange* exchange);
// Cancels the exchange's request and downloads that are still under way.
void cancelAdExchange(const Services& services, AdExchange& exchange);
// Deletes the three pictures from the temporary folder; a missing one is no error.
void deleteAdPictures(const Services& services);

}  // namespace pebble
