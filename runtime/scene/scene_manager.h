#pragma once
// One current scene and at most one overlay over it. Scenes stay loaded when left, until removed;
// a removed scene is built afresh on its next entry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/stage.h"
#include "runtime/scene/scene.h"

namespace pebble {

enum class Effect { None, Fade, SlideLeft, SlideRight };
const char* effectName(Effect e);

struct SceneChange {
    Effect effect = Effect::None;
    double time = 0;  // ms
    Json params = Json::object();
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Loop& loop, Stage& stage);
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

    // Goes to a scene. A go-to asked while another runs first brings the running one to its end at
    // once; a go-to to the scene already on screen changes nothing. An unknown scene is refused.
    // Names are taken by value: the scene events that run inside may rewrite whatever the caller
    // named the target with (its own history, the name of the current scene).
    void gotoScene(std::string name, SceneChange change = {});
    void showOverlay(std::string name, SceneChange change = {}, bool modal = true);
    void hideOverlay(const SceneChange& change = {});
    // Destroys a scene at once, also the one on screen; its next entry runs create again.
    void removeScene(std::string name);

    const std::string& current() const { return current_; }
    const std::string& previous() const { return previous_; }
    const std::string& overlay() const { return overlayName_; }
    bool isLoaded(const std::string& name) const { return loaded_.count(name) != 0; }
    Scene* find(const std::string& name) const;
    Scene* overlayScene() const { return overlayScene_.get(); }
    bool changing() const { return changing_; }

    void setVariable(const std::string& name, Json value) { variables_[name] = std::move(value); }
    Json variable(const std::string& name) const;

    Scope& scope() { return scope_; }

private:
    Scene* load(const std::string& name);
    void finishChange();
    void closeOverlayNow();
    void discard(std::unique_ptr<Scene> s);

    Loop& loop_;
    Stage& stage_;
    Scope scope_;         // scene changes
    Scope overlayScope_;  // the overlay's fades
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> overlayScene_;
    std::string current_, previous_, overlayName_;
    std::map<std::string, Json> variables_;

    bool changing_ = false;
    std::string changeFrom_, changeTo_;
    SceneChange change_;
    TimerHandle changeTimer_;
    TimerHandle overlayTimer_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
};

}  // namespace pebble
