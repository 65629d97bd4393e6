#pragma once
// Leaving the app and opening links in other programs. The rule of allowed links is the same in
// the window and headless; only what "opening" means differs.
#include <functional>
#include <string>

namespace pebble {

class AppControl {
public:
    // storeScheme: the store's details link or just its scheme ("bazaar"); stopLoop ends the loop.
    AppControl(std::string storeScheme, std::function<void()> stopLoop);
    virtual ~AppControl() = default;

    // Reports "link.open" and opens an allowed link; any other is refused with a console line.
    // Returns whether the link was handed on.
    bool openLink(const std::string& url);
    // Reports "app.exit" and stops the loop.
    void requestExit();

    const std::string& storeScheme() const { return storeScheme_; }

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    std::string storeScheme_;
    std::function<void()> stopLoop_;
};

// Headless: links are only reported, never opened.
class RecordingAppControl : public AppControl {
public:
    using AppControl::AppControl;

protected:
    bool launch(const std::string&) override { return true; }
};

// A run without the app's control (a test of the rules): a link is reported and opened nowhere,
// and leaving stops nothing.
class InertAppControl : public AppControl {
public:
    InertAppControl() : AppControl("", nullptr) {}

protected:
    bool launch(const std::string&) override { return false; }
};

}  // namespace pebble
