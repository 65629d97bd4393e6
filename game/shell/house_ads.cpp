/*
 * Asks the ad server for its list, picks one ad from the answer, stores its caption and link in
 * the settings record and then fetches its pictures one by one. Control passes through listeners:
 * getAdsFromServer sends the request, its listener calls chooseHouseAd, and each finished download
 * starts the next. An AdExchange, when given, holds the ids under way for cancelAdExchange. The
 * listeners keep references to the services, the records and the exchange, so these must outlive
 * the requests.
 */
#include "game/shell/house_ads.h"

#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "game/shell/records.h"
#include "game/shell/server_text.h"
#include "game/shell/services.h"
#include "runtime/platform/file_system.h"
#include "runtime/core/bounded_json.h"
#include "runtime/net/http.h"
#include "runtime/platform/settings.h"
#include "runtime/runtime.h"

namespace pebble {

// Photo i is saved under name i, so the three entries match the limit of three links in
// photoLinks.
const char* const kAdPictureNames[3] = {"ads1.png", "ads2.png", "ads3.png"};

namespace {

using nlohmann::json;

// Null when the member is missing or not text; otherwise it points into the object, so it holds
// only while that object lives unchanged.
const std::string* textMember(const json& object, const char* key) {
    auto it = object.find(key);
    return (it != object.end() && it->is_string()) ? it->get_ptr<const std::string*>() : nullptr;
}

// An empty or overlong link also ends the list: a good link, an empty one and another good one
// give just the first.
std::vector<std::string> photoLinks(const json& ad) {
    std::vector<std::string> links;
    auto it = ad.find("photos");
    if (it == ad.end() || !it->is_array()) return links;
    for (const json& photo : *it) {
        // The chain stops at the first entry that is not a link.
        if (links.size() == 3 || !photo.is_string()) break;
        const std::string& link = photo.get_ref<const std::string&>();
        if (link.empty() || !linkFits(link)) break;
        links.push_back(photo.get<std::string>());
    }
    return links;
}

// Each download's listener holds a share of the chain, so the links last until the final listener
// is gone.
struct DownloadChain {
    std::vector<std::string> photos;
    AdExchange* exchange;  // the main menu's; none for another menu's
};

void downloadPhoto(const Services& services, std::shared_ptr<DownloadChain> chain, std::size_t index) {
    // Ends the recursion: with two photos, the call with index 2 does nothing.
    if (index >= chain->photos.size() || !services.files()) return;
    HttpRequest request;
    request.url = chain->photos[index];
    int id = services.http().download(request, services.files()->folderPath(Folder::Temporary), kAdPictureNames[index],
                                 [&services, chain, index](const HttpResponse& done) {
                                     if (chain->exchange) chain->exchange->erase(done.id);
                                     // A network error ends the chain; the pictures fetched so far stay.
                                     if (done.isError) return;
                                     downloadPhoto(services, chain, index + 1);
                                 });
    if (chain->exchange) chain->exchange->insert(id);
}

}  // namespace

std::string adListRequestBody(const std::string& email, const std::string& password) {
    // An ordered_json keeps the members as inserted; plain json would sort them by key.
    nlohmann::ordered_json body;
    body["version"] = "1";
    body["coin"] = 0;
    body["gem"] = 0;
    body["email"] = email;
    body["password"] = password;
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<HouseAdChoice> chooseHouseAd(const std::string& body, const std::function<int(int n)>& pick) {
    // Bounded like every decoded answer: a value nested thousands deep would overflow the stack
    // wherever it is copied or written.
    json answer = parseBoundedJson(body, {HttpRequest::kDefaultMaxAnswerBytes, kMaxJsonDepth}).value_or(json());
    if (!answer.is_object() || answer.contains("error")) return std::nullopt;
    auto ads = answer.find("ads");
    if (ads == answer.end() || !ads->is_array() || ads->empty()) return std::nullopt;
    int n = static_cast<int>(std::min<std::size_t>(ads->size(), 1u << 30));
    int index = pick(n);
    if (index < 0 || index >= n) return std::nullopt;
    const json& ad = (*ads)[static_cast<std::size_t>(index)];
    if (!ad.is_object()) return std::nullopt;
    const std::string* title = textMember(ad, "title");
    const std::string* url = textMember(ad, "url");
    if (!title || !url || !linkFits(*url)) return std::nullopt;
    // The caption is laid out, drawn and saved: a name of any length would cost all of those.
    HouseAdChoice choice{capText(*title, kMaxCaptionChars), *url, {}};
    const std::string* market = textMember(ad, "market");
    // An ad for another market keeps its caption and link but gets no pictures.
    if (market && *market == "cafebazaar") choice.photos = photoLinks(ad);
    return choice;
}

void deleteAdPictures(const Services& services) {
    if (!services.files()) return;
    for (const char* name : kAdPictureNames) services.files()->remove(Folder::Temporary, name);
}

void getAdsFromServer(const Services& services, Records& records, AdExchange* exchange) {
    const Settings& s = services.settings();
    HttpRequest request;
    request.method = "GET";
    request.url = s.adsBaseUrl + "/api/getAds";
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = adListRequestBody(s.adsEmail, s.adsPassword.reveal());
    // The account never shows in a trace or a console line.
    request.secrets = {s.adsEmail, s.adsPassword.reveal()};
    int id = services.http().request(request, [&services, &records, exchange](const HttpResponse& event) {
        if (exchange) exchange->erase(event.id);
        getAdsFromServerListener(services, records, event, exchange);
    });
    if (exchange) exchange->insert(id);
}

void getAdsFromServerListener(const Services& services, Records& records, const HttpResponse& event,
                              AdExchange* exchange) {
    if (event.isError) return;
    std::optional<HouseAdChoice> choice =
        chooseHouseAd(event.body, [&services](int n) { return services.randomInt(1, n) - 1; });
    if (!choice) return;
    // The record is loaded, changed in two members and saved whole, so that its other members are
    // kept.
    json record = records.loadSettings();
    record["adsAppName"] = choice->title;
    record["adsUrl"] = choice->url;
    records.saveSettings(record);
    if (choice->photos.empty()) return;
    // Old pictures go first: if the new ad has one photo, an earlier ad's second and third would
    // otherwise stay beside it.
    deleteAdPictures(services);
    downloadPhoto(services, std::make_shared<DownloadChain>(DownloadChain{std::move(choice->photos), exchange}), 0);
}

void cancelAdExchange(const Services& services, AdExchange& exchange) {
    // Swapping empties the caller's set before the first cancel, so a listener that erases its id
    // meanwhile cannot disturb the set this loop walks.
    std::set<int> handles;
    handles.swap(exchange);
    for (int id : handles) services.http().cancel(id);
}

}  // namespace pebble
