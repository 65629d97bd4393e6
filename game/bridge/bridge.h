#pragma once
// The app's native part, `pebbleHop`: one object whose every operation returns at once.
// Where the bridge is absent (the development simulator) there is no object at all: makeBridge
// gives nullptr, and callers test the run environment before any call.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pebble {

class Bridge {
public:
    virtual ~Bridge() = default;

    // 1: the version name, 2: the version code; both as text (that reads as a number).
    virtual std::string versions(int which) = 0;
    // keyMode false (mode ""): encipher or decipher text with key; a text that does not decipher
    // gives "". keyMode true: text is the key material (empty: the bridge's own), key a
    // placeholder, and the answer is the save-file key, the same on every start; "" when the key
    // cannot be had this run (the stored material does not read), and then no save is written.
    virtual std::string secureJson(bool encipher, const std::string& text, const std::string& key,
                                   bool keyMode) = 0;
    virtual void flurryLog(const std::string& tag, const std::optional<std::string>& value) = 0;
    // value: a number, a text or null, as the caller gives it.
    virtual void pushNotification(const std::string& tag, const nlohmann::json& value) = 0;
    virtual bool checkCafeBazaarAvailable() = 0;
    // Below 10 counts as too quiet.
    virtual double getMusicVolume() = 0;
    virtual void openAppOrMarketPage(const std::optional<std::string>& packageId, const std::string& link) = 0;
    virtual void shareTextClass() = 0;
    virtual void openCafeBazaarApps() = 0;
    virtual void openCafeBazaarRate() = 0;
    virtual void openPebbleHopTelegram() = 0;
};

}  // namespace pebble
